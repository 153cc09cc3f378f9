// How the window follows its two editors: focus, edits, cursor moves, row
// synchronisation and the context menu.
#include "AppTestSupport.h"

#include <FL/Fl.H>

namespace {

using CoordinationTest = AppTest;

TEST_F(CoordinationTest, FocusMovesTheActiveEditorAndDropsTheOldSelection) {
    Load("happy day\n", "sunny\n");
    EXPECT_EQ(w->mpOriginalEditor, w->mpActiveEditor);
    w->mpOriginalEditor->SelectText(0, 4);
    // FL_Button + 1 is FLTK's key code for the left mouse button, so the focus event below looks
    // as if a click had brought it.
    Fl::e_keysym = FL_Button + 1;
    w->mpParodyEditor->handle(FL_FOCUS);
    EXPECT_EQ(w->mpParodyEditor, w->mpActiveEditor);
    EXPECT_FALSE(w->mpOriginalEditor->IsTextSelected());
}

TEST_F(CoordinationTest, CutFromTheContextMenuMarksTheDocumentChanged) {
    Load("happy day\n", "");
    // The end position is included: 0 to 5 is six characters, "happy " with its blank, which
    // leaves "day".
    w->mpOriginalEditor->SelectText(0, 5);
    // The command travels as a number inside the user data pointer; 1 cuts, and null does nothing,
    // as the last call shows.
    MainAppWindow::popup_cb(w->mpOriginalEditor, reinterpret_cast<void*>(1L));
    EXPECT_EQ("day\n", Text(w->mpOriginalEditor));
    EXPECT_TRUE(w->mFileChanged);
    Fl::focus(w->mpParodyEditor);
    // Source 1 is the clipboard, where the cut put its text; 0 would be the mouse selection.
    Fl::paste(*w->mpParodyEditor, 1);
    EXPECT_EQ("happy ", Text(w->mpParodyEditor));

    MainAppWindow::popup_cb(nullptr, reinterpret_cast<void*>(1L));  // nothing happens
    MainAppWindow::popup_cb(w->mpOriginalEditor, nullptr);
    EXPECT_EQ("day\n", Text(w->mpOriginalEditor));
}

TEST_F(CoordinationTest, MovingWithinARowDoesNotRestyleMovingToAnotherDoes) {
    Load("happy day\nsunny\n", "");
    // "happy day" and its newline fill positions 0 to 9, so the second row starts at 10 and both
    // 11 and 12 lie in it.
    PlaceCursor(w->mpOriginalEditor, 11);  // second row
    EXPECT_EQ(10, w->mOriginalLine.mLineStart);
    // Colour a character of the styled row by hand: a restyle would redo it.
    w->mpOriginalEditor->SetBackColor(10, 10, FL_RED);
    PlaceCursor(w->mpOriginalEditor, 12);
    EXPECT_EQ(FL_RED, w->mpOriginalEditor->GetChar(10)->mBackColor);
    PlaceCursor(w->mpOriginalEditor, 2);
    EXPECT_EQ(0, w->mOriginalLine.mLineStart);
    EXPECT_EQ(w->mpOriginalEditor->color(), w->mpOriginalEditor->GetChar(10)->mBackColor);
}

TEST_F(CoordinationTest, RowSynchronizationSwitch) {
    Load("a\nb\nc\nd\n", "1\n2\n3\n4\n");
    // Setting the value from code does not run the callback, so it is called by hand, as a click
    // would do.
    w->mpRowSyncButton->value(0);
    w->mpRowSyncButton->do_callback();
    EXPECT_FALSE(w->mRowHighlighting);
    EXPECT_FALSE(w->mpParodyEditor->mRowHighlighting);
    // Each row takes two characters, so position 4 starts the third row, number 2 counted from
    // zero. The parody editor must reach it when the switch goes on, with no further cursor move.
    PlaceCursor(w->mpOriginalEditor, 4);  // row 2
    w->mpRowSyncButton->value(1);
    w->mpRowSyncButton->do_callback();
    EXPECT_TRUE(w->mpOriginalEditor->mRowHighlighting);
    EXPECT_EQ(2, w->mpParodyEditor->GetCursorLine());
}

}  // namespace
