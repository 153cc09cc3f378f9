// PhraseRhymes: two common words whose phones, run together, rhyme with a
// word from its stressed vowel on: orange, door hinge; poet, know it. The
// first word's rhyming tail is the start of the word's tail; the second word
// sings the rest, from its first vowel on, with the same consonants (a weak
// AH or IH of the word may be any AH or IH), after an onset that is the
// consonants left over between the two vowels, or an H when the first word
// took them all. Only common ordinary words of the frequency list take part.
#ifndef QUORVA_PHRASERHYMES_H
#define QUORVA_PHRASERHYMES_H

#include "RhymeDictionary.h"

#include <string>
#include <unordered_map>
#include <vector>

class WordFrequencies;

class PhraseRhymes {
public:
    struct Phrase {
        int first;  // entries of the dictionary
        int second;
        int rank;  // the rarer word's frequency rank
    };

    // The most frequent words that may be part of a phrase.
    static constexpr int kCommonRank = 25000;

    PhraseRhymes(const RhymeDictionary& dictionary, const WordFrequencies& frequencies);

    // True when `word`'s tail has two vowels or more: a phrase needs them.
    static bool CanHavePhrases(const Word& word);

    // Up to `limit` phrases for `word`, the most common first.
    std::vector<Phrase> Find(const Word& word, size_t limit) const;

private:
    struct Second {
        int index;
        std::string onset;  // its consonants before the first vowel, one byte a phone
    };
    const RhymeDictionary& mDictionary;
    const WordFrequencies& mFrequencies;
    std::unordered_map<std::string, std::vector<int>> mByTail;       // first words by rhyming tail
    std::unordered_map<std::string, std::vector<Second>> mByVowels;  // second words by phones from the first vowel
};

#endif
