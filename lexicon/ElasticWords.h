// ElasticWords: words that singers sing with a syllable more or less than
// their listed count ("every" 2 or 3, "hour" 1 or 2, "heaven" 1 or 2). Read
// from data/elastic.txt, which tools/gen_elastic.py makes: comment lines
// start with '#'; every other line is "word shortest longest syllable", the
// last field the syllable (from 0) of the longest form that the shortest
// drops. The user's word list adds its own: a syllable written in capitals
// in a division ("ev.ER.y") is one the word may drop (see UserWordList).
#ifndef QUORVA_ELASTICWORDS_H
#define QUORVA_ELASTICWORDS_H

#include "ListVersion.h"

#include <string>
#include <unordered_map>

class ElasticWords {
public:
    struct Range {
        int shortest = 0;
        int longest = 0;
        int syllable = -1;  // of the longest form, the one the shortest drops
    };

    // What one divided word may count when sung.
    struct Sung {
        int shortest;
        int longest;
        int elastic;  // the syllable of the division that comes and goes; -1 when none
    };

    // data/elastic.txt in the program's data folder (DataFolder).
    static std::string DefaultPath();

    // Reads the file (a regular file within WholeFile's limit); a missing or
    // unreadable file leaves the table empty and returns false with the
    // reason. Damaged lines are skipped, and told by Damage.
    bool Load(const std::string& path, std::string& error);

    // The damaged lines of the last Load (ListDamage); "" when none.
    const std::string& Damage() const { return mDamage; }

    // The user's entry of a word: `syllable` of its `count` syllables may be
    // dropped, or none (-1). It takes precedence over the shipped table.
    void SetUserWord(const std::string& word, int count, int syllable);

    // The sung range of `word` (letters, any case) divided into `count`
    // syllables: the table's range when `count` is one of its two ends, for
    // a plural also the singular's ("flowers"); else count to count.
    Sung Of(const char* word, int count) const;

    int Size() const { return static_cast<int>(mWords.size()); }
    // Changes whenever an entry does (ListVersion).
    unsigned long Version() const { return mVersion.Value(); }

private:
    const Range* Find(const std::string& lower) const;

    std::unordered_map<std::string, Range> mWords;
    std::unordered_map<std::string, Range> mUserWords;  // shortest == longest: not elastic
    ListVersion mVersion;
    std::string mDamage;
};

#endif
