#include "ElasticCurrentLines.h"

#include "PairComparison.h"

// The current lines are divided as the user types: the division's trace,
// when asked for, is printed for them.
ElasticCurrentLines::ElasticCurrentLines(SyllableDictionary& syllables) : mAnalyzer(syllables, nullptr) {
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

void ElasticCurrentLines::Update(const char* original, const char* parody) {
    mPair.Clear();
    LineAnalysis& o = mLines[0];
    LineAnalysis& p = mLines[1];
    o = mAnalyzer.Analyze(original ? original : "");
    p = mAnalyzer.Analyze(parody ? parody : "");
    mRed[0] = PairComparison::RedSyllables(o, p, true);
    mRed[1] = PairComparison::RedSyllables(p, o, false);
    mElastic = mOn && (o.shortest != o.longest || p.shortest != p.longest);
    if (mElastic) mPair.Set(o, p);
}

const std::vector<SungPair::Syllable>* ElasticCurrentLines::Line(bool original, int syllables) const {
    if (!mOn || !mElastic) return nullptr;
    const std::vector<SungPair::Syllable>& line = mPair.Line(original);
    return static_cast<int>(line.size()) == syllables ? &line : nullptr;
}
