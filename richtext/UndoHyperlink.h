// UndoHyperlink: a change of the hyperlinks of a range.
// Holds a detached copy of the range, links and styling, as it was before;
// undoing and redoing exchange the range with the copy.
#ifndef QUORVA_UNDOHYPERLINK_H
#define QUORVA_UNDOHYPERLINK_H

#include "Undo.h"

class UndoHyperlink : public Undo {
public:
    Character* mpFirst;   // first node of the owned copy
    Character* mpLast;    // last node of the copy
    Character* mpBefore;  // text node before the range, null at the start

    UndoHyperlink(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before);
    ~UndoHyperlink() override;

    void PerformUndo() override;
    void PerformRedo() override;
};

#endif
