// UndoStyle: a change of font, size, colours or style bits over a range.
// Holds a detached copy of the range as it was before the change; undoing
// and redoing exchange the styling of the range with the copy.
#ifndef QUORVA_UNDOSTYLE_H
#define QUORVA_UNDOSTYLE_H

#include "Undo.h"

class UndoStyle : public Undo {
public:
    Character* mpFirst;   // first node of the owned copy
    Character* mpLast;    // last node of the copy
    Character* mpBefore;  // text node before the range, null at the start

    UndoStyle(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before);
    ~UndoStyle() override;

    void PerformUndo() override;
    void PerformRedo() override;
};

#endif
