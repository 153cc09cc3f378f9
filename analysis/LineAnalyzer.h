// LineAnalyzer: divides one line into syllables with the syllable list (the
// same division the current line is styled with), finds its last word and
// that word's rhyme key in the pronouncing dictionary, and lists the words
// neither list holds. Counts the lines it has divided.
#ifndef QUORVA_LINEANALYZER_H
#define QUORVA_LINEANALYZER_H

#include "LineAnalysis.h"
#include "WordAnalysisMemo.h"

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

    // With elastic syllables off (the setting), every line counts one way:
    // shortest and longest are its count and no syllable is elastic.
    void SetElastic(bool on) { mElastic = on; }
    bool Elastic() const { return mElastic; }

    // Weighing (the default), each syllable gets its weight (wordWeights,
    // weights); else those stay empty and the line costs what it did
    // before weights.
    void SetWeighing(bool on) { mWeighing = on; }
    bool Weighing() const { return mWeighing; }

    // Quiet (the default), the division prints no trace while it analyses;
    // else it prints as the syllable dictionary is set to (the current lines).
    void SetQuiet(bool quiet) { mQuiet = quiet; }

private:
    // Divides the token text[start .. start + length - 1] into the result.
    void AddToken(int start, int length, LineAnalysis& result);
    // The same for a token WordAnalysisMemo takes, through the memo.
    void AddRememberedToken(int start, int length, LineAnalysis& result);
    // The last word's rhyme key, entries and their keys.
    void AddRhyming(LineAnalysis& result);
    // Appends what the token's words give its syllables from `first` on
    // (WordWeight letters).
    void AddWordWeights(int start, int length, size_t first, LineAnalysis& result);
    WordAnalysisMemo::Sources Sources() const;
    bool Tracing() const;  // the division prints its trace: nothing is taken from the memo
    // Adds the shortest and longest counts of the token's `added` syllables
    // (from syllable `first` of the line) and marks its elastic syllable.
    void AddSungRange(int start, int length, int first, int added, DivisionStep step, LineAnalysis& result);

    SyllableDictionary& mSyllables;
    RhymeDictionary* mpRhymes;
    long mDivided = 0;
    bool mElastic = true;
    bool mQuiet = true;
    bool mWeighing = true;
    WordAnalysisMemo mMemo;
};

#endif
