/*
 * Folds the edits a reader has not seen into one span. mVersion minus mOldest stays equal to the
 * number of edits held, so a version converts directly to an index.
 */
#include "ChangeLog.h"

void ChangeLog::Edited(int line, int removedBreaks, int addedBreaks) {
    mEdits.push_back(Edit{line, removedBreaks, addedBreaks});
    mVersion++;
    if (mEdits.size() > kCapacity) {
        mEdits.pop_front();
        mOldest++;
    }
}

// The changes before it say nothing more than this one.
void ChangeLog::All() {
    mEdits.clear();
    mVersion++;
    mOldest = mVersion;
}

ChangedLines::Span ChangeLog::Since(unsigned long seen) const {
    if (seen < mOldest || seen > mVersion) return ChangedLines::Span{true, 0, -1, 0};
    ChangedLines lines(false);
    // With mOldest 10 and seen 12, folding starts at index 2, the edit that made version 13.
    for (std::size_t i = seen - mOldest; i < mEdits.size(); i++)
        lines.Edited(mEdits[i].line, mEdits[i].removedBreaks, mEdits[i].addedBreaks);
    return lines.Take();
}

ChangedLines::Span ChangeLog::Take(unsigned long& seen) const {
    const ChangedLines::Span span = Since(seen);
    seen = mVersion;
    return span;
}
