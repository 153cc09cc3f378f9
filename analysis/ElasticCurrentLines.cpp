/*
 * Analyses the two current lines and keeps the results, which the getters read until the next
 * Update. The setters pass their switch on to the analyzer but analyse nothing themselves, so
 * turning a setting on shows only after another Update.
 */
#include "ElasticCurrentLines.h"

#include "PairComparison.h"

// The current lines are divided as the user types: the division's trace,
// when asked for, is printed for them.
ElasticCurrentLines::ElasticCurrentLines(SyllableDictionary& syllables, RhymeDictionary* stresses)
    : mAnalyzer(syllables, stresses) {
    mAnalyzer.SetQuiet(false);
}

void ElasticCurrentLines::SetOn(bool on) {
    mOn = on;
    mAnalyzer.SetElastic(on);
    if (!on) {
        mPair.Clear();
        mElastic = false;
    }
}

void ElasticCurrentLines::SetWeighing(bool on) {
    mWeighing = on;
    mAnalyzer.SetWeighing(on);
    mWeights[0].clear();
    mWeights[1].clear();
}

void ElasticCurrentLines::Update(const char* original, const char* parody) {
    mPair.Clear();
    LineAnalysis& o = mLines[0];
    LineAnalysis& p = mLines[1];
    o = mAnalyzer.Analyze(original ? original : "");
    p = mAnalyzer.Analyze(parody ? parody : "");
    const PairComparison::By by = mWeighing ? PairComparison::By::kWeights : PairComparison::By::kStress;
    mRed[0] = PairComparison::RedSyllables(o, p, true, by);
    mRed[1] = PairComparison::RedSyllables(p, o, false, by);
    mWeights[0] = mWeighing ? o.weights : std::string();
    mWeights[1] = mWeighing ? PairComparison::SungWeights(o, p) : std::string();
    // One elastic word in either line is enough: three syllables that may be sung as two give
    // shortest 2 and longest 3.
    mElastic = mOn && (o.shortest != o.longest || p.shortest != p.longest);
    if (mElastic) mPair.Set(o, p, by);
}

const std::vector<SungPair::Syllable>* ElasticCurrentLines::Line(bool original, int syllables) const {
    if (!mOn || !mElastic) return nullptr;
    const std::vector<SungPair::Syllable>& line = mPair.Line(original);
    // With a different count, the layout's entries would not match the window's syllables one to
    // one, so the caller gets null.
    return static_cast<int>(line.size()) == syllables ? &line : nullptr;
}
