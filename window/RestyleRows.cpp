#include "RestyleRows.h"

void RestyleRows::Styled(int row, const ChangeLog& changes) {
    const ChangedLines::Span pending = changes.Take(mSeen);
    // Styled nodes the pending edits brought in sit on rows the next edits may move anywhere.
    if (pending.all || pending.first <= pending.last) mAll = true;
    mRow = row;
}

bool RestyleRows::Rows(const ChangeLog& changes, int& first, int& last, int& moved) {
    const ChangedLines::Span edits = changes.Take(mSeen);
    const bool all = mAll || edits.all;
    first = edits.first;
    last = edits.last;
    moved = -1;
    if (mRow >= 0) {
        // Rows above the edits kept their numbers, rows below moved by the rows
        // gained; rows among them are within first..last.
        if (first > last || mRow < first) moved = mRow;
        else if (mRow > last - edits.added) moved = mRow + edits.added;
    }
    mAll = false;
    mRow = -1;
    return !all;
}
