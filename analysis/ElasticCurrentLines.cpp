#include "ElasticCurrentLines.h"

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
    mElastic = false;
    if (!mOn) return;
    const LineAnalysis o = mAnalyzer.Analyze(original ? original : "");
    const LineAnalysis p = mAnalyzer.Analyze(parody ? parody : "");
    mElastic = o.shortest != o.longest || p.shortest != p.longest;
    if (mElastic) mPair.Set(o, p);
}

const std::vector<SungPair::Syllable>* ElasticCurrentLines::Line(bool original, int syllables) const {
    if (!mOn || !mElastic) return nullptr;
    const std::vector<SungPair::Syllable>& line = mPair.Line(original);
    return static_cast<int>(line.size()) == syllables ? &line : nullptr;
}
