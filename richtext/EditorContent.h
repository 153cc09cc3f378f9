// EditorContent: one editor's document state, swapped out and back in as a
// whole. It owns nothing; whoever swaps keeps the chains and stacks alive.
#ifndef QUORVA_EDITORCONTENT_H
#define QUORVA_EDITORCONTENT_H

class UndoStack;
class Character;

struct EditorContent {
    UndoStack* mpUndoStack = nullptr;
    UndoStack* mpRedoStack = nullptr;  // null: the document keeps no redo list
    Character* mpFirstChar = nullptr;
    Character* mpCurrentChar = nullptr;
    int mSelectStart = -1;
    int mSelectEnd = -1;
};

#endif
