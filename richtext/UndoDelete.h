// UndoDelete: a deletion. Holds the removed nodes as a detached chain that
// keeps its old outer links; undoing splices the very same nodes back, and
// redoing takes them out again.
#ifndef QUORVA_UNDODELETE_H
#define QUORVA_UNDODELETE_H

#include "Undo.h"

class UndoDelete : public Undo {
public:
    enum DelType {
        DEL_SELECTION = 0,  // a block: selection, cut, word
        DEL_BACKSPACE = 2,  // one character before the cursor
        DEL_DELETE = 3      // one character after the cursor
    };

    Character* mpFirst;   // head of the removed chain, owned while not undone
    Character* mpLast;    // end of the chain
    Character* mpBefore;  // text node before the range, null at the start
    DelType mDelType;
    bool mUndone;  // the chain is back in the text

    UndoDelete(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before);
    ~UndoDelete() override;

    void PerformUndo() override;
    void PerformRedo() override;
};

#endif
