// PairComparison: how a parody line fits its original line: the difference
// of their syllable counts, whether their sung ranges meet, and the syllables
// the styling marks red, that is where one line stresses a syllable of a
// longer word and the other leaves it unstressed, or where one line has a
// syllable the other lacks. Weighing every syllable (kWeights), a syllable
// is red where one line's is surely strong and the other's surely weak
// (SyllableWeight), the parody weighed as sung to the original (LineBeat).
// Lines with elastic words are compared as SungAlignment sings them.
#ifndef QUORVA_PAIRCOMPARISON_H
#define QUORVA_PAIRCOMPARISON_H

#include "LineAnalysis.h"
#include "SungAlignment.h"

#include <string>
#include <vector>

class PairComparison {
public:
    // What the syllables are compared by: the stress marks of longer words
    // only, or every syllable's weight (the setting "Weigh one-syllable words").
    enum class By { kStress, kWeights };

    int countDifference = 0;   // parody syllables minus original syllables
    bool fits = true;          // the lines' ranges of sung counts meet
    std::vector<int> clashes;  // sung syllable positions from 0, ascending

    static PairComparison Compare(const LineAnalysis& original, const LineAnalysis& parody, By by = By::kStress);

    // The red mismatch of one syllable against the other line's syllable.
    static bool StressClash(AccentType mine, AccentType theirs);

    // For each syllable of `mine`, whether it is red against `theirs`: its
    // stress clashes with the syllable sung at its place, or none is.
    static std::vector<bool> RedSyllables(const LineAnalysis& mine, const LineAnalysis& theirs, bool mineIsOriginal,
                                          By by = By::kStress);

    // The parody's weights as sung to the original: its either syllables
    // take the original's weight at their place, its beat settles the rest
    // (LineBeat). Empty when the parody was not weighed.
    static std::string SungWeights(const LineAnalysis& original, const LineAnalysis& parody);

    // The line as SungAlignment reads it; it points into `line`.
    static SungAlignment::Line SungLine(const LineAnalysis& line);
};

#endif
