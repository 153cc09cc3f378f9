/*
 * Undoes and redoes a link change by the same exchange of styling and links with a detached copy,
 * which the record owns in either state.
 */
#include "UndoHyperlink.h"

UndoHyperlink::UndoHyperlink(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before)
    : Undo(editor), mpFirst(first), mpLast(last), mpBefore(before) {}

UndoHyperlink::~UndoHyperlink() { DestroyChain(mpFirst, mpLast); }

void UndoHyperlink::PerformUndo() { SwapStyling(mpFirst, mpLast, mpBefore, true); }

void UndoHyperlink::PerformRedo() { SwapStyling(mpFirst, mpLast, mpBefore, true); }
