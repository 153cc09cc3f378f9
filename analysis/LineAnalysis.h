// LineAnalysis: what the song analysis knows about one line of a pane.
#ifndef QUORVA_LINEANALYSIS_H
#define QUORVA_LINEANALYSIS_H

#include "SyllableDictionary.h"

class Word;

#include <string>
#include <utility>
#include <vector>

struct LineAnalysis {
    std::string text;              // the line without its newline
    bool blank = true;             // nothing but blanks and punctuation
    int syllables = 0;             // syllable count
    int words = 0;                 // tokens that hold a letter or a digit
    int shortest = 0;              // the fewest syllables it may be sung with (elastic words squeezed)
    int longest = 0;               // the most (stretched); both equal `syllables` without elastic words
    std::vector<int> droppable;    // elastic syllables the line may drop (merged with a neighbour), ascending
    std::vector<int> stretchable;  // elastic syllables the line may sing as two, ascending

    // True when the two lines may be sung to the same number of notes.
    static bool RangesMeet(const LineAnalysis& a, const LineAnalysis& b) {
        return a.shortest <= b.longest && b.shortest <= a.longest;
    }
    std::vector<int> starts;                   // byte of the text each syllable starts at; one before
                                               // its word (SyllableDictionary::StartsBeforeItsWord) when
                                               // the division could not place it
    std::vector<AccentType> accents;           // stress mark of each syllable
    std::string stress;                        // one letter a syllable: 'u' unstressed, 'S' stressed syllable
                                               // of a longer word, 's' stressed one-syllable word
    std::string wordWeights;                   // what each syllable's word gives it (WordWeight letters)
    std::string weights;                       // each syllable's weight, the line heard alone (LineBeat;
                                               // SyllableWeight letters 'S', 'w', 'x')
    std::string lastWord;                      // lower case, apostrophes inside kept; empty when none
    std::string rhymeKey;                      // phones from the last word's stressed vowel on, "AA R";
                                               // empty when the pronouncing dictionary lacks the word
                                               // and every spelling it may stand for (RhymeSpelling)
    const Word* lastWordEntry = nullptr;       // its pronouncing-dictionary entry; null when it lacks the word
    std::vector<const Word*> lastWordEntries;  // that entry and its alternates (every pronunciation)
    std::vector<std::string> rhymeKeys;        // RhymeMatch::Keys of them; empty when the dictionary lacks the word
    std::vector<std::string> unknown;          // words found in neither word list, as written
    std::vector<std::pair<int, int>> unknownSpans;  // where each unknown word's token lies: start, length
};

#endif
