#include "UndoDelete.h"

#include "Character.h"
#include "Fl_RichTextEditor.h"

UndoDelete::UndoDelete(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before)
    : Undo(editor), mpFirst(first), mpLast(last), mpBefore(before), mDelType(DEL_SELECTION)
{
}

UndoDelete::~UndoDelete()
{
    DestroyChain(mpFirst, mpLast);
}

void UndoDelete::PerformUndo()
{
    if (!mpFirst || !mpLast) return;
    Fl_RichTextEditor* editor = mpEditor;
    editor->InsertCharacters(mpBefore, mpFirst, mpLast);
    if (mpFirst == mpLast) {
        editor->DeselectText();
    } else {
        editor->Fl_RichTextDisplay::SelectText(mpFirst, mpLast);
        editor->SetTextCursor(false);
    }
    if (mDelType == DEL_BACKSPACE)
        editor->MoveTextCursor(mpLast);
    else
        editor->MoveTextCursor(mpFirst->mpPrev);
    mpFirst = mpLast = mpBefore = nullptr;
}
