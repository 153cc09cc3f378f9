#include "RowIndex.h"

#include <algorithm>
#include <cctype>

#include "Character.h"

void RowIndex::Clear() {
    mRows.clear();
    mWidest = 0;
    mWidestKnown = true;
    mKnown = 0;
    mTailFrom = 0;
    mTailDelta = 0;
    mComplete = false;
    mTailComplete = false;
    mAwaitingLayout = false;
    mFirstMayChange = false;
    mpFirst = nullptr;
}

void RowIndex::DropTail() {
    Shrink(mKnown);
    mTailFrom = mKnown;
    mTailDelta = 0;
    mTailComplete = false;
}

void RowIndex::Changed(const Character* before, int delta) {
    // Two edits without a layout between them: nothing after them is sure.
    if (mAwaitingLayout) DropTail();
    mAwaitingLayout = true;
    if (!before) mFirstMayChange = true;
    // Wrapping moves whole words: the word that holds `before` may move to a
    // row of its own. A removal lays out from the row above the edit, whose
    // first word may go up into the row above that.
    const Character* start = before;
    while (start && start->mpPrev && !isspace(static_cast<unsigned char>(start->mpPrev->mChar))) start = start->mpPrev;
    int row = start ? start->mLine - 2 : 0;
    if (row < 0) row = 0;
    const bool hasTail = mTailFrom < static_cast<int>(mRows.size());
    if (row >= mKnown) {
        if (hasTail) {
            mTailDelta += delta;
        } else {
            Shrink(mKnown);
            mTailFrom = mKnown;
        }
        mComplete = false;
        return;
    }
    if (!hasTail) {
        // The known rows from the edit on become the tail; the layout's
        // stop then tells how many of them stay.
        Shrink(mKnown);
        mTailFrom = row;
        mTailDelta = delta;
        mTailComplete = mComplete;
    } else {
        mTailDelta += delta;
    }
    mKnown = row;
    mComplete = false;
}

void RowIndex::RelaidUntil(const Character* stop) {
    if (!mAwaitingLayout) {
        Clear();
        return;
    }
    mAwaitingLayout = false;
    if (!stop) {
        DropTail();
        return;
    }
    // Rows after the stop's row hold the same nodes in the same rows.
    const int from = stop->mLine + 1;
    if (from > mTailFrom) mTailFrom = from;
    if (mTailFrom >= static_cast<int>(mRows.size())) DropTail();
}

void RowIndex::Follow(Character* first) {
    // After an edit at the start the known rows were already given up.
    if (first != mpFirst && !mFirstMayChange) Clear();
    mFirstMayChange = false;
    mpFirst = first;
}

void RowIndex::JoinTail() {
    for (size_t i = static_cast<size_t>(mTailFrom); i < mRows.size(); i++) mRows[i].position += mTailDelta;
    mKnown = static_cast<int>(mRows.size());
    mTailFrom = mKnown;
    mTailDelta = 0;
    mComplete = mTailComplete;
    mTailComplete = false;
}

void RowIndex::ReadThrough(Character* first, int row) {
    Follow(first);
    if (mAwaitingLayout) {  // asked in the middle of an edit: read the list as it is
        mAwaitingLayout = false;
        DropTail();
    }
    if (mComplete || (row >= 0 && row < mKnown)) return;
    Character* c = first;
    int pos = 0;
    if (mKnown > 0) {
        const Row& last = mRows[static_cast<size_t>(mKnown - 1)];
        c = last.first;
        pos = last.position;
        for (; c && c->mLine == mKnown - 1; c = c->mpNext) pos++;
    }
    while (c) {
        if (mKnown == mTailFrom && mTailFrom < static_cast<int>(mRows.size())) {
            if (mRows[static_cast<size_t>(mTailFrom)].first != c) {
                DropTail();  // never expected: read on rather than trust it
                continue;
            }
            JoinTail();
            if (mComplete || (row >= 0 && row < mKnown)) return;
            const Row& last = mRows[static_cast<size_t>(mKnown - 1)];
            c = last.first;
            pos = last.position;
            for (; c && c->mLine == mKnown - 1; c = c->mpNext) pos++;
            continue;
        }
        Row r{c, pos, 0};
        const int line = c->mLine;
        for (; c && c->mLine == line; c = c->mpNext, pos++) r.right = std::max(r.right, c->mX + c->mWidth);
        Put(mKnown, r);
        mKnown++;
        if (row >= 0 && row < mKnown && c) return;
    }
    DropTail();
    mComplete = true;
}

void RowIndex::ReadToPosition(Character* first, int pos) {
    ReadThrough(first, 0);
    while (!mComplete && (mKnown == 0 || mRows[static_cast<size_t>(mKnown - 1)].position <= pos))
        ReadThrough(first, mKnown);
}

int RowIndex::RowCount(Character* first) {
    ReadThrough(first, -1);
    return mKnown;
}

Character* RowIndex::RowStart(Character* first, int row) {
    if (row < 0) return nullptr;
    ReadThrough(first, row);
    return row < mKnown ? mRows[static_cast<size_t>(row)].first : nullptr;
}

int RowIndex::RowPosition(Character* first, int row) {
    if (row < 0) return -1;
    ReadThrough(first, row);
    return row < mKnown ? mRows[static_cast<size_t>(row)].position : -1;
}

Character* RowIndex::NodeAt(Character* first, int pos) {
    if (pos < 0 || !first) return nullptr;
    ReadToPosition(first, pos);
    if (mKnown == 0) return nullptr;
    // The last known row that starts at or before pos.
    auto it = std::upper_bound(mRows.begin(), mRows.begin() + mKnown, pos,
                               [](int p, const Row& r) { return p < r.position; });
    const Row& r = *(it - 1);
    Character* c = r.first;
    for (int i = r.position; c && i < pos; i++) c = c->mpNext;
    return c;
}

int RowIndex::PositionOf(Character* first, Character* c) {
    if (!c || !first) return -1;
    const int row = c->mLine;
    if (row >= 0) {
        ReadThrough(first, row);
        if (row < mKnown) {
            const Row& r = mRows[static_cast<size_t>(row)];
            int pos = r.position;
            for (Character* k = r.first; k && k->mLine == row; k = k->mpNext, pos++)
                if (k == c) return pos;
        }
    }
    // A node whose row is not its place in this list (not in it at all, or
    // not laid out yet): look for it the long way.
    int pos = 0;
    for (Character* k = first; k; k = k->mpNext, pos++)
        if (k == c) return pos;
    return -1;
}

Character* RowIndex::Last(Character* first) {
    ReadThrough(first, -1);
    if (mKnown == 0) return nullptr;
    Character* c = mRows[static_cast<size_t>(mKnown - 1)].first;
    while (c->mpNext) c = c->mpNext;
    return c;
}

int RowIndex::Widest(Character* first) {
    ReadThrough(first, -1);
    if (!mWidestKnown) {
        mWidest = 0;
        for (const Row& r : mRows) mWidest = std::max(mWidest, r.right);
        mWidestKnown = true;
    }
    return mWidest;
}

// A row as wide as the widest that leaves or narrows makes the widest
// unknown until asked; any other change is folded in at once.
void RowIndex::Put(int i, const Row& r) {
    const size_t at = static_cast<size_t>(i);
    if (at < mRows.size()) {
        if (mRows[at].right == mWidest && r.right < mWidest) mWidestKnown = false;
        mRows[at] = r;
    } else {
        mRows.push_back(r);
    }
    mWidest = std::max(mWidest, r.right);
}

void RowIndex::Shrink(int rows) {
    for (size_t i = static_cast<size_t>(rows); i < mRows.size(); i++)
        if (mRows[i].right == mWidest) mWidestKnown = false;
    mRows.resize(static_cast<size_t>(rows));
}

bool RowIndex::Matches(Character* first) const {
    if (first != mpFirst && !mFirstMayChange) return true;  // another list: the next query starts anew
    std::vector<Row> walked;
    int pos = 0;
    for (Character* c = first; c;) {
        Row r{c, pos, 0};
        const int line = c->mLine;
        if (line != static_cast<int>(walked.size())) return false;  // rows are numbered one after another
        for (; c && c->mLine == line; c = c->mpNext, pos++) r.right = std::max(r.right, c->mX + c->mWidth);
        walked.push_back(r);
    }
    auto same = [](const Row& a, const Row& b, int delta) {
        return a.first == b.first && a.position + delta == b.position && a.right == b.right;
    };
    if (mKnown > static_cast<int>(walked.size())) return false;
    for (int i = 0; i < mKnown; i++)
        if (!same(mRows[static_cast<size_t>(i)], walked[static_cast<size_t>(i)], 0)) return false;
    if (mComplete && mKnown != static_cast<int>(walked.size())) return false;
    if (mAwaitingLayout) return true;  // the tail is settled by the layout's stop
    for (size_t i = static_cast<size_t>(mTailFrom); i < mRows.size(); i++)
        if (i >= walked.size() || !same(mRows[i], walked[i], mTailDelta)) return false;
    if (mTailComplete && mRows.size() != walked.size()) return false;
    return true;
}
