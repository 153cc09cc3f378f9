// NumeralDivision: the syllables of a numeral token ("99", "24/7", "1999"),
// counted in the words it is sung as (NumberWords) and divided by the
// syllable list, so that each spoken word keeps the list's stress (taken
// from the pronouncing dictionary). A numeral has fewer characters than
// syllables, so its syllable starts are spread evenly over its characters;
// several syllables may start on the same one.
#ifndef QUORVA_NUMERALDIVISION_H
#define QUORVA_NUMERALDIVISION_H

#include "SyllableDictionary.h"

#include <string>
#include <vector>

class NumeralDivision {
public:
    explicit NumeralDivision(SyllableDictionary& dictionary) : mDictionary(dictionary) {}

    // When line[offset .. offset + length - 1] is a numeral, adds its
    // syllables to positions and accents from `count` on (as the line
    // division does, at most MAX_LINE_SYLLABLES in all) and returns true;
    // otherwise adds nothing and returns false.
    bool Divide(const char* line, int offset, int length, int* positions, int& count, AccentType* accents);

private:
    // The stress marks of one spoken word, a syllable each, appended.
    void MarkWord(const std::string& word, std::vector<AccentType>& marks);

    SyllableDictionary& mDictionary;
};

#endif
