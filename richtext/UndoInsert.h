// UndoInsert: an insertion of a run of new nodes, with the record of the
// selection it replaced, if any.
#ifndef QUORVA_UNDOINSERT_H
#define QUORVA_UNDOINSERT_H

#include "Undo.h"

class UndoDelete;

class UndoInsert : public Undo {
public:
    Character* mpFirst;         // first inserted node (belongs to the text)
    Character* mpLast;          // last inserted node
    Character* mpBefore;        // node the run follows, null at the start
    UndoDelete* mpUndoDelete;   // replaced selection, owned, or null

    UndoInsert(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before,
               UndoDelete* replaced);
    ~UndoInsert() override;

    void PerformUndo() override;
};

#endif
