// UndoInsert: an insertion of a run of new nodes, with the record of the
// selection it replaced, if any. Undoing takes the run out of the text and
// keeps it, so that redoing can put the very same nodes back.
#ifndef QUORVA_UNDOINSERT_H
#define QUORVA_UNDOINSERT_H

#include "Undo.h"

class UndoDelete;

class UndoInsert : public Undo {
public:
    Character* mpFirst;        // first inserted node (belongs to the text unless undone)
    Character* mpLast;         // last inserted node
    Character* mpBefore;       // node the run follows, null at the start
    UndoDelete* mpUndoDelete;  // replaced selection, owned, or null
    bool mUndone;              // the run is out of the text and owned here

    UndoInsert(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before, UndoDelete* replaced);
    ~UndoInsert() override;

    void PerformUndo() override;
    void PerformRedo() override;
};

#endif
