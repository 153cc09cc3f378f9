// Checks a display's row index against a walk of its whole text: what the
// index holds after an edit, and every answer it gives (the node at each
// position, each node's position, each row's start, the last node and the
// widest row).
#ifndef QUORVA_TESTS_ROWINDEXCHECK_H
#define QUORVA_TESTS_ROWINDEXCHECK_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Fl_RichTextDisplay.h"

inline ::testing::AssertionResult RowIndexAgrees(Fl_RichTextDisplay* d) {
    if (!d->mRows.Matches(d->mpFirstChar)) return ::testing::AssertionFailure() << "the index kept a wrong row";
    int widest = 0;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) widest = std::max(widest, c->mX + c->mWidth);
    // Asked first, the widest reads the rows the edit left unknown itself.
    if (d->GetCharMaxX() != widest) return ::testing::AssertionFailure() << "GetCharMaxX first";
    int pos = 0, row = -1;
    Character* last = nullptr;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext, pos++) {
        if (d->GetChar(pos) != c) return ::testing::AssertionFailure() << "GetChar(" << pos << ")";
        if (d->GetCharPos(c) != pos) return ::testing::AssertionFailure() << "GetCharPos of node " << pos;
        if (c->mLine != row) {
            row = c->mLine;
            if (d->GetRowStart(row) != c) return ::testing::AssertionFailure() << "GetRowStart(" << row << ")";
            if (d->GetRowPosition(row) != pos) return ::testing::AssertionFailure() << "GetRowPosition(" << row << ")";
        }
        last = c;
    }
    if (d->GetChar(pos) != nullptr) return ::testing::AssertionFailure() << "a node past the end";
    if (d->GetRowStart(row + 1) != nullptr) return ::testing::AssertionFailure() << "a row past the end";
    if (d->LastChar() != last) return ::testing::AssertionFailure() << "LastChar";
    if (d->GetCharMaxX() != widest) return ::testing::AssertionFailure() << "GetCharMaxX";
    if (!d->mRows.Matches(d->mpFirstChar)) return ::testing::AssertionFailure() << "the index read a wrong row";
    return ::testing::AssertionSuccess();
}

#endif
