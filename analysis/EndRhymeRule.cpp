/*
 * Compares two lines by the last-word data their analyses already hold, trying equal words and
 * shared keys first and matching pronunciations for a near rhyme only when those fail.
 */
#include "EndRhymeRule.h"

#include "RhymeFinder.h"

#include <algorithm>

namespace {

// The pronunciations of a line's last word: all of them, or the one entry
// of a line made without them.
std::vector<const Word*> EntriesOf(const LineAnalysis& line) {
    if (!line.lastWordEntries.empty()) return line.lastWordEntries;
    if (line.lastWordEntry) return {line.lastWordEntry};
    return {};
}

}  // namespace

bool EndRhymeRule::Rhymes(const LineAnalysis& a, const LineAnalysis& b) {
    // Two lines without a last word would otherwise compare as equal and rhyme.
    if (a.lastWord.empty() || b.lastWord.empty()) return false;
    if (a.lastWord == b.lastWord) return true;
    // Words the dictionary lacks have an empty key, so two of them must not match on it.
    if (!a.rhymeKey.empty() && a.rhymeKey == b.rhymeKey) return true;
    for (const std::string& key : a.rhymeKeys)
        if (std::find(b.rhymeKeys.begin(), b.rhymeKeys.end(), key) != b.rhymeKeys.end()) return true;
    return false;
}

RhymeMatch::Result EndRhymeRule::Match(const LineAnalysis& a, const LineAnalysis& b) {
    return RhymeMatch::Best(EntriesOf(a), EntriesOf(b));
}

bool EndRhymeRule::RhymesOrNearly(const LineAnalysis& a, const LineAnalysis& b) {
    if (Rhymes(a, b)) return true;
    if (!a.lastWordEntry || !b.lastWordEntry) return false;
    return Match(a, b).kind != RhymeKind::None;
}
