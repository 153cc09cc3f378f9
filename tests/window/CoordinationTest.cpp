// How the window follows its two editors: focus, edits, cursor moves, row
// synchronisation and the context menu.
#include "AppTestSupport.h"

#include <FL/Fl.H>

namespace {

using CoordinationTest = AppTest;

TEST_F(CoordinationTest, FocusMovesTheActiveEditorAndDropsTheOldSelection) {
    Load("happy day\n", "sunny\n");
    EXPECT_EQ(w->OriginalEditor(), w->mpActiveEditor);
    w->OriginalEditor()->SelectText(0, 4);
    Fl::e_keysym = FL_Button + 1;
    w->ParodyEditor()->handle(FL_FOCUS);
    EXPECT_EQ(w->ParodyEditor(), w->mpActiveEditor);
    EXPECT_FALSE(w->OriginalEditor()->IsTextSelected());
}

TEST_F(CoordinationTest, CutFromTheContextMenuMarksTheDocumentChanged) {
    Load("happy day\n", "");
    w->OriginalEditor()->SelectText(0, 5);
    MainAppWindow::popup_cb(w->OriginalEditor(), reinterpret_cast<void*>(1L));
    EXPECT_EQ("day\n", Text(w->OriginalEditor()));
    EXPECT_TRUE(w->Doc().Changed());
    Fl::focus(w->ParodyEditor());
    Fl::paste(*w->ParodyEditor(), 1);
    EXPECT_EQ("happy ", Text(w->ParodyEditor()));

    MainAppWindow::popup_cb(nullptr, reinterpret_cast<void*>(1L));  // nothing happens
    MainAppWindow::popup_cb(w->OriginalEditor(), nullptr);
    EXPECT_EQ("day\n", Text(w->OriginalEditor()));
}

TEST_F(CoordinationTest, MovingWithinARowDoesNotRestyleMovingToAnotherDoes) {
    Load("happy day\nsunny\n", "");
    PlaceCursor(w->OriginalEditor(), 11);  // second row
    EXPECT_EQ(10, w->mOriginalLine.mLineStart);
    // Colour a character of the styled row by hand: a restyle would redo it.
    w->OriginalEditor()->SetBackColor(10, 10, FL_RED);
    PlaceCursor(w->OriginalEditor(), 12);
    EXPECT_EQ(FL_RED, w->OriginalEditor()->GetChar(10)->mBackColor);
    PlaceCursor(w->OriginalEditor(), 2);
    EXPECT_EQ(0, w->mOriginalLine.mLineStart);
    EXPECT_EQ(w->OriginalEditor()->color(), w->OriginalEditor()->GetChar(10)->mBackColor);
}

TEST_F(CoordinationTest, RowSynchronizationSwitch) {
    Load("a\nb\nc\nd\n", "1\n2\n3\n4\n");
    w->mpRowSyncButton->value(0);
    w->mpRowSyncButton->do_callback();
    EXPECT_FALSE(w->mRowHighlighting);
    EXPECT_FALSE(w->ParodyEditor()->mRowHighlighting);
    PlaceCursor(w->OriginalEditor(), 4);  // row 2
    w->mpRowSyncButton->value(1);
    w->mpRowSyncButton->do_callback();
    EXPECT_TRUE(w->OriginalEditor()->mRowHighlighting);
    EXPECT_EQ(2, w->ParodyEditor()->GetCursorLine());
}

}  // namespace

namespace {

// Runs inside the context menu's own loop: moves to the first item that
// can be picked and picks it, as the keyboard would.
void PickFirstActiveItem(void* seen) {
    Fl_Window* menu = Fl::grab();
    *static_cast<bool*>(seen) = menu != nullptr;
    for (int key : {FL_Down, FL_Enter}) {
        Fl::e_keysym = key;
        Fl::e_state = 0;
        Fl::handle(FL_KEYBOARD, menu ? menu : Fl::first_window());
    }
}

void OpenContextMenu(MainAppWindow* w, Fl_RichTextEditor* editor, bool& seen) {
    w->show();
    while (!w->visible()) Fl::wait(0.05);
    Fl::e_x = editor->x() + 100;
    Fl::e_y = editor->y() + 50;
    Fl::e_keysym = FL_Button + 3;
    Fl::add_timeout(0.3, PickFirstActiveItem, &seen);
    editor->handle(FL_RELEASE);  // the right button's release opens the menu
}

using ContextMenuTest = AppTest;

// With nothing selected Cut and Copy cannot be picked: the first item the
// keyboard reaches is Paste.
TEST_F(ContextMenuTest, WithoutASelectionOnlyPasteCanBePicked) {
    Load("one\n", "two\n");
    Fl::copy("pasted ", 7, 1);
    w->ParodyEditor()->MoveTextCursor(static_cast<Character*>(nullptr));
    bool seen = false;
    OpenContextMenu(w, w->ParodyEditor(), seen);
    ASSERT_TRUE(seen);
    EXPECT_EQ("pasted two\n", Text(w->ParodyEditor()));
    EXPECT_EQ(w->OriginalEditor(), w->mpActiveEditor);  // a right click does not make it active
}

TEST_F(ContextMenuTest, WithASelectionCutComesFirst) {
    Load("one two\n", "");
    w->OriginalEditor()->SelectText(0, 3);
    bool seen = false;
    OpenContextMenu(w, w->OriginalEditor(), seen);
    ASSERT_TRUE(seen);
    EXPECT_EQ("two\n", Text(w->OriginalEditor()));
    EXPECT_TRUE(w->Doc().Changed());
}

}  // namespace
