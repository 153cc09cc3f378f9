#include "EndRhymeRule.h"

bool EndRhymeRule::Rhymes(const LineAnalysis& a, const LineAnalysis& b) {
    if (a.lastWord.empty() || b.lastWord.empty()) return false;
    if (a.lastWord == b.lastWord) return true;
    return !a.rhymeKey.empty() && a.rhymeKey == b.rhymeKey;
}
