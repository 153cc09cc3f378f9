// UndoStyle: a change of font, size, colours or style bits over a range,
// or of its hyperlinks. Holds a detached copy of the range as it was before
// the change; undoing and redoing exchange the styling of the range (with
// the links, for a change of links) with the copy.
#ifndef QUORVA_UNDOSTYLE_H
#define QUORVA_UNDOSTYLE_H

#include "Undo.h"

class UndoStyle : public Undo {
public:
    Character* mpFirst;   // first node of the owned copy
    Character* mpLast;    // last node of the copy
    Character* mpBefore;  // text node before the range, null at the start
    bool mWithLinks;      // the hyperlinks are exchanged too

    UndoStyle(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before, bool withLinks);
    ~UndoStyle() override;

    void PerformUndo() override;
    void PerformRedo() override;
};

#endif
