// UndoStack: a bounded stack of undo records. When full, pushing drops
// (and destroys) the oldest record. The stack owns the records it holds.
// It also keeps a save point: the state of the text when it was last saved
// (each record names the text it leaves), so that undoing or redoing back
// to the saved text is known as such.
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
    Undo* Pop();  // the caller owns the result; null when empty
    Undo* Peek();
    // Destroys every record: the text was changed without them, so it is a
    // text no record names, and not the saved one.
    void Clear();

    // The text as it is now: named by the newest record, or, with none, by
    // the text before the oldest.
    unsigned long State();
    void MarkSaved();  // the text as it is now is the saved one
    bool IsSaved();    // the text is the saved one again

private:
    unsigned long mBaseState;   // the text before the oldest record held
    unsigned long mSavedState;  // the text as last saved
};

#endif
