/*
 * Keeps each pane's spans by line text, so SetLines calls the checker for unseen texts alone.
 * mLines holds pointers into mKnown, which stay valid while entries are added because
 * unordered_map never moves its elements.
 */
#include "SpellingMarks.h"

namespace {

const SpellingMarks::Spans kNone;

// Line texts no longer in a pane are dropped once the memory holds this many.
const size_t kMaxRemembered = 20000;

}  // namespace

void SpellingMarks::SetLines(int pane, const std::vector<std::string>& lines) {
    if (pane < 0 || pane > 1) return;
    std::unordered_map<std::string, Spans>& known = mKnown[pane];
    if (known.size() > kMaxRemembered + lines.size()) {
        // The pointers go before the entries they point to; for 50 lines this happens above 20050
        // known texts.
        mLines[pane].clear();
        known.clear();
    }
    mLines[pane].clear();
    mLines[pane].reserve(lines.size());
    for (const std::string& line : lines) {
        auto found = known.find(line);
        if (found == known.end()) {
            found = known.emplace(line, mChecker.Check(line)).first;
            ++mCheckedLines;
        }
        mLines[pane].push_back(&found->second);
    }
}

void SpellingMarks::Forget() {
    for (int pane = 0; pane < 2; ++pane) {
        mLines[pane].clear();
        mKnown[pane].clear();
    }
}

const SpellingMarks::Spans& SpellingMarks::Line(int pane, int index) const {
    if (pane < 0 || pane > 1 || index < 0 || index >= static_cast<int>(mLines[pane].size())) return kNone;
    return *mLines[pane][static_cast<size_t>(index)];
}
