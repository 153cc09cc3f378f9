/*
 * Takes one inserted run of nodes out of the text and puts it back, with mUndone telling which
 * side owns it; undo detaches the run before a replaced selection returns, and redo goes the other
 * way round.
 */
#include "UndoInsert.h"

#include "Fl_RichTextEditor.h"
#include "UndoDelete.h"

UndoInsert::UndoInsert(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before,
                       UndoDelete* replaced)
    : Undo(editor), mpFirst(first), mpLast(last), mpBefore(before), mpUndoDelete(replaced), mUndone(false) {}

UndoInsert::~UndoInsert() {
    // While the run is in the text, its nodes belong to the text, so only an undone run is
    // destroyed.
    if (mUndone) DestroyChain(mpFirst, mpLast);
    delete mpUndoDelete;
}

void UndoInsert::PerformUndo() {
    if (mUndone) return;
    Fl_RichTextEditor* editor = mpEditor;
    DetachChain(mpFirst, mpLast);
    mUndone = true;
    if (mpUndoDelete) {
        mpUndoDelete->PerformUndo();
    } else {
        editor->MoveTextCursor(mpBefore);
        editor->DeselectText();
    }
}

// As the insertion left it: the replaced selection gone, the run in its
// place and the cursor after it.
void UndoInsert::PerformRedo() {
    if (!mUndone) return;
    Fl_RichTextEditor* editor = mpEditor;
    if (mpUndoDelete) mpUndoDelete->PerformRedo();
    editor->DeselectText();
    if (mpFirst && mpLast) editor->InsertCharacters(mpBefore, mpFirst, mpLast);
    mUndone = false;
    editor->MoveTextCursor(mpLast ? mpLast : mpBefore);
    editor->SetTextCursor(true);
}
