// ElasticCurrentLines: the current lines of both panes, analysed (the same
// division the gutter gives the line) and compared: the syllables the
// window styles and numbers, which of them are red, and, for lines with
// elastic words, how the two are sung against each other (SungPair). With
// the setting off it lays out nothing and the lines are styled as they are
// written. Weighing (the setting "Weigh one-syllable words"), every syllable
// has a weight and red compares weights; off, the lines are compared by the
// stress of longer words alone.
#ifndef QUORVA_ELASTICCURRENTLINES_H
#define QUORVA_ELASTICCURRENTLINES_H

#include "LineAnalyzer.h"
#include "SungPair.h"

#include <string>
#include <vector>

class RhymeDictionary;
class SyllableDictionary;

class ElasticCurrentLines {
public:
    // `stresses` (may be null) gives longer words their secondary stress.
    explicit ElasticCurrentLines(SyllableDictionary& syllables, RhymeDictionary* stresses = nullptr);

    void SetOn(bool on);
    bool On() const { return mOn; }

    void SetWeighing(bool on);
    bool Weighing() const { return mWeighing; }

    // Both current lines (null: none) as they are now.
    void Update(const char* original, const char* parody);

    // One current line as last updated; no syllables for none.
    const LineAnalysis& Analysis(bool original) const { return mLines[original ? 0 : 1]; }
    // For each syllable of that line, whether it clashes with the other
    // line (PairComparison::RedSyllables).
    const std::vector<bool>& Red(bool original) const { return mRed[original ? 0 : 1]; }

    // Each syllable's weight (SyllableWeight letters), the parody's as sung
    // to the original; empty when not weighing.
    const std::string& Weights(bool original) const { return mWeights[original ? 0 : 1]; }

    // The layout of one line, when it has `syllables` syllables as the
    // window divided it; null when off, or when neither line has an elastic
    // word (then nothing differs from the plain styling).
    const std::vector<SungPair::Syllable>* Line(bool original, int syllables) const;

private:
    LineAnalyzer mAnalyzer;
    LineAnalysis mLines[2];  // original, parody
    std::vector<bool> mRed[2];
    std::string mWeights[2];
    SungPair mPair;
    bool mOn = true;
    bool mElastic = false;  // either line has an elastic syllable
    bool mWeighing = true;
};

#endif
