/*
 * Moves one chain of nodes between the text and this record, with mUndone telling which of them
 * holds it. Both directions check the flag and then flip it, so a repeated call does nothing.
 */
#include "UndoDelete.h"

#include "Character.h"
#include "Fl_RichTextEditor.h"

UndoDelete::UndoDelete(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before)
    : Undo(editor), mpFirst(first), mpLast(last), mpBefore(before), mDelType(DEL_SELECTION), mUndone(false) {}

UndoDelete::~UndoDelete() {
    // Once undone, the nodes belong to the text again and must outlive the record.
    if (!mUndone) DestroyChain(mpFirst, mpLast);
}

void UndoDelete::PerformUndo() {
    if (!mpFirst || !mpLast || mUndone) return;
    Fl_RichTextEditor* editor = mpEditor;
    editor->InsertCharacters(mpBefore, mpFirst, mpLast);
    if (mpFirst == mpLast) {
        editor->DeselectText();
    } else {
        editor->Fl_RichTextDisplay::SelectText(mpFirst, mpLast);
        editor->SetTextCursor(false);
    }
    // Backspace removed the character before the cursor, so the cursor returns behind it; the
    // other kinds put it in front of the restored range.
    if (mDelType == DEL_BACKSPACE) editor->MoveTextCursor(mpLast);
    else editor->MoveTextCursor(mpFirst->mpPrev);
    mUndone = true;
}

// The cursor stands where the deletion left it: after the node before.
void UndoDelete::PerformRedo() {
    if (!mpFirst || !mpLast || !mUndone) return;
    Fl_RichTextEditor* editor = mpEditor;
    editor->DeselectText();
    DetachChain(mpFirst, mpLast);
    editor->MoveTextCursor(mpBefore);
    editor->SetTextCursor(true);
    mUndone = false;
}
