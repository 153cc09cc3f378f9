// WordAnalysisMemo: what LineAnalyzer worked out for single words, kept by
// their spelling, as a song uses the same few hundred words again and again:
//   - for a token of letters only, what it adds to its line (syllables and
//     their stress, its sung range, whether the lists know it); such a token
//     is divided alone, whatever stands beside it, unlike initials
//     ("J. R.") and numerals;
//   - for a line's last word, its rhyme key, entries and rhyme keys.
// The weights its syllables get from the word are kept with them.
// What it keeps holds while the lists it came from are unchanged: UseSources
// forgets everything when a list's version (ListVersion) or the elastic
// setting differs from the last call's. Bounded: each table starts afresh
// when full, so no text makes it grow without end.
#ifndef QUORVA_WORDANALYSISMEMO_H
#define QUORVA_WORDANALYSISMEMO_H

#include "SyllableDictionary.h"

#include <string>
#include <unordered_map>
#include <vector>

class Word;

class WordAnalysisMemo {
public:
    static constexpr size_t kCapacity = 1 << 14;  // words a table keeps

    struct Divided {
        std::vector<int> starts;  // from the token's first byte; -1 for a start the division could not place
        std::vector<AccentType> accents;
        std::string wordWeights;  // WordWeight letters, one a syllable
        int shortest = 0;
        int longest = 0;
        int elastic = -1;        // the token's elastic syllable, or -1
        bool droppable = false;  // that syllable may be dropped (else sung as two)
        bool unknown = false;    // neither list holds the word
    };

    struct Rhyming {
        std::string rhymeKey;
        const Word* entry = nullptr;
        std::vector<const Word*> entries;
        std::vector<std::string> keys;
    };

    struct Sources {
        unsigned long syllables = 0, elastic = 0, rhymes = 0;
        bool elasticOn = true;
        bool weighing = true;  // the words' weights are worked out
        bool operator==(const Sources& o) const {
            return syllables == o.syllables && elastic == o.elastic && rhymes == o.rhymes && elasticOn == o.elasticOn &&
                   weighing == o.weighing;
        }
    };

    // True for a token of letters only that is divided alone: every token
    // of two letters or more, and a lone vowel ("a", "I"; a lone consonant
    // may be an initial).
    static bool TakesToken(const char* token, int length);

    void UseSources(const Sources& sources);

    const Divided* FindDivided(const std::string& token) const { return Find(mDivided, token); }
    void RememberDivided(const std::string& token, Divided divided) { Remember(mDivided, token, std::move(divided)); }
    const Rhyming* FindRhyming(const std::string& word) const { return Find(mRhyming, word); }
    void RememberRhyming(const std::string& word, Rhyming rhyming) { Remember(mRhyming, word, std::move(rhyming)); }

private:
    template <class Value>
    static const Value* Find(const std::unordered_map<std::string, Value>& table, const std::string& key) {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    }
    template <class Value>
    static void Remember(std::unordered_map<std::string, Value>& table, const std::string& key, Value value) {
        if (table.size() >= kCapacity) table.clear();
        table.emplace(key, std::move(value));
    }

    Sources mSources;
    std::unordered_map<std::string, Divided> mDivided;
    std::unordered_map<std::string, Rhyming> mRhyming;
};

#endif
