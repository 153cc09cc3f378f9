#include "UndoInsert.h"

#include "Fl_RichTextEditor.h"
#include "UndoDelete.h"

UndoInsert::UndoInsert(Fl_RichTextEditor* editor, Character* first, Character* last, Character* before,
                       UndoDelete* replaced)
    : Undo(editor), mpFirst(first), mpLast(last), mpBefore(before), mpUndoDelete(replaced)
{
}

UndoInsert::~UndoInsert()
{
    delete mpUndoDelete;
}

void UndoInsert::PerformUndo()
{
    Fl_RichTextEditor* editor = mpEditor;
    if (mpFirst && mpLast) editor->Fl_RichTextDisplay::DeleteText(mpFirst, mpLast);
    if (mpUndoDelete) {
        mpUndoDelete->PerformUndo();
    } else {
        editor->MoveTextCursor(mpBefore);
        editor->DeselectText();
    }
    mpFirst = mpLast = mpBefore = nullptr;
}
