// LineAnalyzer: divides one line into syllables with the syllable list (the
// same division the current line is styled with), finds its last word and
// that word's rhyme key in the pronouncing dictionary, and lists the words
// neither list holds. Counts the lines it has divided.
#ifndef QUORVA_LINEANALYZER_H
#define QUORVA_LINEANALYZER_H

#include "LineAnalysis.h"

class RhymeDictionary;
class SyllableDictionary;

class LineAnalyzer {
public:
    // The dictionaries outlive the analyzer; `rhymes` may be null (no keys).
    LineAnalyzer(SyllableDictionary& syllables, RhymeDictionary* rhymes);

    LineAnalysis Analyze(const std::string& line);

    // The rhyme key of one word, or "" when the pronouncing dictionary lacks it.
    std::string RhymeKeyOf(const std::string& word) const;

    long DividedLines() const { return mDivided; }

private:
    // Divides the token text[start .. start + length - 1] into the result.
    void AddToken(int start, int length, LineAnalysis& result);

    SyllableDictionary& mSyllables;
    RhymeDictionary* mpRhymes;
    long mDivided = 0;
};

#endif
