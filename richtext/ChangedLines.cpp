#include "ChangedLines.h"

#include <algorithm>

void ChangedLines::Edited(int line, int removedBreaks, int addedBreaks) {
    mAdded += addedBreaks - removedBreaks;
    const int end = line + addedBreaks;  // the edit's last line afterwards
    if (mFirst > mLast) {
        mFirst = line;
        mLast = end;
        return;
    }
    // Lines below the edit move with it; lines inside it end up in it.
    mLast = mLast > line + removedBreaks ? mLast + addedBreaks - removedBreaks : end;
    mFirst = std::min(mFirst, line);
}

ChangedLines::Span ChangedLines::Take() {
    Span span{mAll, mFirst, mLast, mAdded};
    mAll = false;
    mFirst = 0;
    mLast = -1;
    mAdded = 0;
    return span;
}
