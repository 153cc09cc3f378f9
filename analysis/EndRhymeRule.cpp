#include "EndRhymeRule.h"

#include "RhymeFinder.h"

bool EndRhymeRule::Rhymes(const LineAnalysis& a, const LineAnalysis& b) {
    if (a.lastWord.empty() || b.lastWord.empty()) return false;
    if (a.lastWord == b.lastWord) return true;
    return !a.rhymeKey.empty() && a.rhymeKey == b.rhymeKey;
}

bool EndRhymeRule::RhymesOrNearly(const LineAnalysis& a, const LineAnalysis& b) {
    if (Rhymes(a, b)) return true;
    if (!a.lastWordEntry || !b.lastWordEntry) return false;
    return RhymeFinder::Relation(*a.lastWordEntry, *b.lastWordEntry) != RhymeType::None;
}
