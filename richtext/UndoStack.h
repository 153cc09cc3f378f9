// UndoStack: a bounded stack of undo records. When full, pushing drops
// (and destroys) the oldest record. The stack owns the records it holds.
#ifndef QUORVA_UNDOSTACK_H
#define QUORVA_UNDOSTACK_H

class Undo;

class UndoStack {
public:
    int mCapacity;   // most records held
    int mCount;      // records held
    Undo** mpItems;  // oldest at 0, newest at mCount - 1

    explicit UndoStack(int capacity);
    ~UndoStack();

    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    void Push(Undo* record);
    Undo* Pop();    // the caller owns the result; null when empty
    Undo* Peek();
};

#endif
