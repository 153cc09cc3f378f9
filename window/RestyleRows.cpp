#include "RestyleRows.h"

void RestyleRows::Styled(int row, const ChangedLines::Span& pending) {
    // Styled nodes the pending edits brought in sit on rows the next edits may move anywhere.
    if (pending.all || pending.first <= pending.last) mAll = true;
    mRow = row;
}

bool RestyleRows::Rows(const ChangedLines::Span& edits, int& first, int& last, int& moved) {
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
