// RowIndex: where each display row of a Character list starts, as a cache
// of the list, so that a position's row, a row's first node and the node at
// a position are found by a binary search or from the nearest row start
// instead of a walk from the first node. It also keeps each row's right
// edge (the widest row is kept as rows change) and finds the last node from the last row.
//
// The list stays the truth: the index reads the rows the layout wrote into
// the nodes (Character::mLine). An edit tells the index before the list
// changes (Changed, with the node before the edit point) and after the
// layout settled (RelaidUntil, with the first node the layout left where it
// was): the rows before the edit are kept, the rows after that node keep
// their first nodes and only move in position, and the rows between are
// read again from the list when a query reaches them. Anything else that
// changes the list calls Clear.
#ifndef QUORVA_ROWINDEX_H
#define QUORVA_ROWINDEX_H

#include <vector>

class Character;

class RowIndex {
public:
    // The whole list may have changed (loaded, relaid out from the start).
    void Clear();
    // Before an edit after `before` (null: at the start) that adds `delta`
    // nodes (negative: removes). Rows from two above `before`'s are read again.
    void Changed(const Character* before, int delta);
    // After the layout of the edit: `stop` is the first node whose place did
    // not change (null: the layout went on to the end of the list).
    void RelaidUntil(const Character* stop);

    // Queries on the list starting at `first`.
    int RowCount(Character* first);                  // 0 for an empty list
    Character* RowStart(Character* first, int row);  // null past the last row
    int RowPosition(Character* first, int row);      // position of the row's first node; -1 past the last row
    Character* NodeAt(Character* first, int pos);    // null when pos holds no node
    int PositionOf(Character* first, Character* c);  // -1 when c is not in the list
    Character* Last(Character* first);
    int Widest(Character* first);  // widest mX + mWidth of any node

    // Whether what the index holds now agrees with a walk of the whole list
    // (a check for tests; reads nothing new into the index).
    bool Matches(Character* first) const;

private:
    struct Row {
        Character* first;  // the row's first node
        int position;      // its position in the list
        int right;         // widest mX + mWidth in the row
    };

    // A list other than the one read before starts the index anew.
    void Follow(Character* first);
    // Reads rows from the list until `row` is known (-1: all) or the list ends.
    void ReadThrough(Character* first, int row);
    // Reads until the row holding `pos` is known (or the list ends).
    void ReadToPosition(Character* first, int pos);
    void JoinTail();
    void DropTail();
    // Row `i` written (at the end: added); the rows from `rows` on dropped.
    void Put(int i, const Row& r);
    void Shrink(int rows);

    std::vector<Row> mRows;
    int mKnown = 0;     // rows 0..mKnown-1 are right
    int mTailFrom = 0;  // rows mTailFrom.. are right once moved by mTailDelta; mRows.size() = none
    int mTailDelta = 0;
    bool mComplete = false;              // the known rows reach the end of the list
    bool mTailComplete = false;          // the tail reaches the end of the list
    const Character* mpFirst = nullptr;  // the list read
    bool mAwaitingLayout = false;
    bool mFirstMayChange = false;  // an edit at the start: the list's first node may be another
    int mWidest = 0;               // widest right edge of all rows in mRows, when known
    bool mWidestKnown = true;
};

#endif
