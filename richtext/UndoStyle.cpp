#include "UndoStyle.h"

UndoStyle::UndoStyle(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before)
    : Undo(editor), mpFirst(first), mpLast(last), mpBefore(before) {}

UndoStyle::~UndoStyle() { DestroyChain(mpFirst, mpLast); }

void UndoStyle::PerformUndo() { SwapStyling(mpFirst, mpLast, mpBefore, false); }

void UndoStyle::PerformRedo() { SwapStyling(mpFirst, mpLast, mpBefore, false); }
