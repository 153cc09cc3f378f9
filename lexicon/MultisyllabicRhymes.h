// MultisyllabicRhymes: entries whose last two or three syllables rhyme with
// a word's, vowel for vowel with the same stress, the consonants from the
// first of those vowels on the same or of one family (RhymeMatch::
// MultisyllabicMatch): ordinary, dictionary, visionary. Each entry's last
// two vowels are summed up in a small key, so a search reads one array and
// compares phones only where the key matches.
#ifndef QUORVA_MULTISYLLABICRHYMES_H
#define QUORVA_MULTISYLLABICRHYMES_H

#include "RhymeDictionary.h"

#include <cstdint>
#include <vector>

class MultisyllabicRhymes {
public:
    struct Match {
        int index;      // entry of the dictionary
        int syllables;  // 2 or 3
    };

    explicit MultisyllabicRhymes(const RhymeDictionary& dictionary);

    // Every entry that rhymes with `word` on its last two or three
    // syllables, the word's own entries included, in file order.
    std::vector<Match> Find(const Word& word) const;

private:
    const RhymeDictionary& mDictionary;
    std::vector<uint32_t> mLastTwo;  // key of each entry's last two vowels and their stress; 0 with fewer
};

#endif
