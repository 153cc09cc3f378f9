/*
 * Undoes and redoes with the same exchange: each call swaps the range's styling with the copy's,
 * so undo and redo must alternate.
 */
#include "UndoStyle.h"

UndoStyle::UndoStyle(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before, bool withLinks)
    : Undo(editor), mpFirst(first), mpLast(last), mpBefore(before), mWithLinks(withLinks) {}

UndoStyle::~UndoStyle() { DestroyChain(mpFirst, mpLast); }

void UndoStyle::PerformUndo() { SwapStyling(mpFirst, mpLast, mpBefore, mWithLinks); }

void UndoStyle::PerformRedo() { SwapStyling(mpFirst, mpLast, mpBefore, mWithLinks); }
