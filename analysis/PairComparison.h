// PairComparison: how a parody line fits its original line: the difference
// of their syllable counts and the syllables the styling marks red, that is
// where one line stresses a syllable of a longer word and the other leaves it
// unstressed, or where one line has a syllable the other lacks.
#ifndef QUORVA_PAIRCOMPARISON_H
#define QUORVA_PAIRCOMPARISON_H

#include "LineAnalysis.h"

#include <vector>

class PairComparison {
public:
    int countDifference = 0;       // parody syllables minus original syllables
    std::vector<int> clashes;      // syllable positions from 0, ascending

    static PairComparison Compare(const LineAnalysis& original, const LineAnalysis& parody);

    // The red mismatch of one syllable against the other line's syllable.
    static bool StressClash(AccentType mine, AccentType theirs);
};

#endif
