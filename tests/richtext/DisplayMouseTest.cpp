// Mouse handling driven through handle: clicks, double and triple clicks,
// drags, Shift-click, the wheel, and what reaches the selection buffer.
#include "DisplayFixture.h"

using DisplayMouseTest = DisplayTest;

// pos is the place between nodes nearest to the pixel, given as the node behind it, so the right
// half of node 3 answers 4. past is set where the pixel lies beyond a row's end or outside the
// rows.
struct PixelCase {
    const char* where;
    int x, y;
    int pos;
    bool past;
};

TEST_F(DisplayMouseTest, PixelToPosition) {
    bool past = true;
    EXPECT_EQ(mDisplay->ConvertPixelToCharPos(50, 10, past), 0);  // empty text
    Add("ab\ncd\nef");                                            // a0 b1 \n2 c3 d4 \n5 e6 f7
    const PixelCase cases[] = {
        {"left of the middle of a row's first node", MidX(3, -1), RowY(1), 3, false},
        {"right of the middle of a row's first node", MidX(3, 1), RowY(1), 4, false},
        {"right of the row's end", 300, RowY(1), 5, true},
        {"below the last row", 30, RowY(9), 7, true},
        {"right of the text's last node", 300, RowY(2), 8, true},
        {"on the margin of the first row", 0, RowY(0), 0, false},
        {"above the first row", 30, -25, -1, true},
    };
    for (const PixelCase& k : cases) {
        // past still holds the previous case's answer, so the call has to write it each time,
        // false as well as true.
        int pos = mDisplay->ConvertPixelToCharPos(k.x, k.y, past);
        EXPECT_EQ(pos, k.pos) << k.where;
        EXPECT_EQ(past, k.past) << k.where;
    }
}

// The current node is the one before the cursor, so a click at position 5, on the right half of d,
// makes node 4 current. With mHasCursor set, the press also clears the selection, shows the cursor
// and takes the focus.
TEST_F(DisplayMouseTest, ClickPutsTheCursorAndClearsTheSelection) {
    mDisplay->mHasCursor = true;
    Add("ab\ncd\nef");
    mDisplay->SelectText(0, 3);
    Mouse(FL_PUSH, MidX(4, 1), RowY(1));
    EXPECT_FALSE(mDisplay->IsTextSelected());
    EXPECT_EQ(mDisplay->mpCurrentChar, At(4));  // the cursor stands after d
    EXPECT_TRUE(mDisplay->mShowCursor);
    EXPECT_EQ(Fl::focus(), mDisplay);
    EXPECT_EQ(Mouse(FL_RELEASE, MidX(4, 1), RowY(1)), 1);
    // A plain click selects nothing, so nothing is delivered from the selection buffer.
    EXPECT_EQ(Pasted(0), "");

    Click(MidX(0, -1), RowY(0));
    EXPECT_EQ(mDisplay->mpCurrentChar, nullptr);  // before the first node
    Click(350, RowY(1));
    EXPECT_EQ(mDisplay->mpCurrentChar, At(4));  // right of the row: before its newline
    // Both this pixel and the one right of row 1 lie past an end, but the results differ: there
    // the cursor stays before the newline, here it stands after the last node itself.
    Click(30, RowY(10));
    EXPECT_EQ(mDisplay->mpCurrentChar, At(7));  // below the text: after the last node
}

TEST_F(DisplayMouseTest, ClickWithoutACursorOnlyClearsTheSelection) {
    Add("abc");
    mDisplay->mpCurrentChar = At(2);
    mDisplay->SelectText(0, 1);
    // The click is on the right half of c and would make c current if the display had a cursor.
    // SelectText had moved the current node to b, the end of its range, and there it stays.
    Click(MidX(2, 1), RowY(0));
    EXPECT_FALSE(mDisplay->IsTextSelected());
    EXPECT_EQ(mDisplay->mpCurrentChar, At(1));  // left by SelectText, not moved by the click
    EXPECT_FALSE(mDisplay->mShowCursor);
}

TEST_F(DisplayMouseTest, RightButtonChangesNothing) {
    mDisplay->mHasCursor = true;
    Add("abc");
    mDisplay->SelectText(0, 1);
    // The events are reported as handled, although neither the selection nor the drag state is
    // meant to react to button 3.
    EXPECT_EQ(Mouse(FL_PUSH, MidX(2, 1), RowY(0), 0, 0, 3), 1);
    EXPECT_EQ(Mouse(FL_DRAG, MidX(2, 1), RowY(0), 0, 0, 3), 1);
    EXPECT_EQ(mDisplay->mSelectStart, 0);
    EXPECT_EQ(mDisplay->mSelectEnd, 1);
}

// An end smaller than its start stands for an empty range.
struct WordClickCase {
    int pos;
    int start, end;
};

// The word starts after the white space before it but ends at the last letter, so the apostrophe
// counts differently on each side. From a the range is "can", 2 to 4; from t it is the whole
// "can't", 2 to 6. On the space at 1 the start moves forward to 2 and the end back to 0, which
// selects nothing.
TEST_F(DisplayMouseTest, DoubleClickSelectsAWord) {
    Add("x can't y");  // x0 _1 c2 a3 n4 '5 t6 _7 y8
    const WordClickCase cases[] = {{3, 2, 4}, {6, 2, 6}, {1, 2, 0}, {8, 8, 8}};
    for (const WordClickCase& k : cases) {
        Mouse(FL_PUSH, MidX(k.pos, -1), RowY(0), 0);
        Mouse(FL_RELEASE, MidX(k.pos, -1), RowY(0), 0);
        // FLTK counts extra clicks: 0 for a single press, 1 for the second press of a double
        // click.
        Mouse(FL_PUSH, MidX(k.pos, -1), RowY(0), 1);
        EXPECT_EQ(mDisplay->mSelectStart, k.start) << k.pos;
        EXPECT_EQ(mDisplay->mSelectEnd, k.end) << k.pos;
        EXPECT_EQ(mDisplay->mDragAnchor, k.start) << k.pos;
        Mouse(FL_RELEASE, MidX(k.pos, -1), RowY(0), 1);
        // A reversed range is skipped, since its length would be negative and substr would take it
        // as a huge count.
        if (k.start <= k.end) {
            EXPECT_EQ(Pasted(0), std::string("x can't y").substr(k.start, k.end - k.start + 1));
        }
        mDisplay->SelectText(-1, -1);
    }
    // Right of the text's end the position is past the end: nothing is selected.
    Mouse(FL_PUSH, 350, RowY(0), 1);
    EXPECT_EQ(mDisplay->mSelectStart, -1);
    EXPECT_EQ(mDisplay->mDragAnchor, -1);
}

// The press with two extra clicks leaves the selection alone; the row is selected when the button
// comes up. The range includes the row's newline, node 5, and the drag state returns to 0.
TEST_F(DisplayMouseTest, TripleClickSelectsTheRowOnRelease) {
    Add("ab\ncd\nef");
    Mouse(FL_PUSH, MidX(4, -1), RowY(1), 2);
    EXPECT_FALSE(mDisplay->IsTextSelected());
    Mouse(FL_RELEASE, MidX(4, -1), RowY(1), 2);
    EXPECT_EQ(mDisplay->mSelectStart, 3);
    EXPECT_EQ(mDisplay->mSelectEnd, 5);
    EXPECT_EQ(Pasted(0), "cd\n");
    EXPECT_EQ(mDisplay->mDragState, 0);
}

// Position 10 is one behind the ten digits and stands for a pixel right of the text.
struct DragCase {
    int from, to;
    int start, end;
};

// The anchor is a place between nodes, and the node at the pointer is included. Dragging from 3 to
// 7 therefore takes 3 to 7, but dragging back from 7 to 3 stops at 6, because node 7 lies behind
// the anchor. The current node follows the pointer in both directions.
TEST_F(DisplayMouseTest, DragSelectsFromTheAnchor) {
    mDisplay->mHasCursor = true;
    Add("0123456789");
    // Past the end the drag stops at the last node.
    const DragCase cases[] = {{3, 7, 3, 7}, {7, 3, 3, 6}, {5, 5, 5, 5}, {0, 10, 0, 9}};
    for (const DragCase& k : cases) {
        int fromX = k.from < 10 ? MidX(k.from, -1) : 350;
        int toX = k.to < 10 ? MidX(k.to, -1) : 350;
        Mouse(FL_PUSH, fromX, RowY(0));
        // isClick is false because a drag that FLTK still counts as a click doesn't start a
        // selection. The halfway stop shows that the range is worked out again from the anchor on
        // each move.
        Mouse(FL_DRAG, (fromX + toX) / 2, RowY(0), 0, 0, 1, false);
        Mouse(FL_DRAG, toX, RowY(0), 0, 0, 1, false);
        EXPECT_EQ(mDisplay->mSelectStart, k.start) << k.from << "->" << k.to;
        EXPECT_EQ(mDisplay->mSelectEnd, k.end) << k.from << "->" << k.to;
        EXPECT_EQ(mDisplay->mpCurrentChar, At(k.to < 10 ? k.to : 9));
        EXPECT_FALSE(mDisplay->mShowCursor);
        Mouse(FL_RELEASE, toX, RowY(0), 0, 0, 1, false);
        EXPECT_EQ(Pasted(0), std::string("0123456789").substr(k.start, k.end - k.start + 1));
        mDisplay->SelectText(-1, -1);  // the next press must not fall inside
    }
}

// The plain click sets the anchor at 2, and the Shift presses leave it there. So the second one,
// at 0, selects 0 to 1 on the other side of the anchor instead of extending 2 to 6.
TEST_F(DisplayMouseTest, ShiftClickExtendsFromTheLastPress) {
    Add("0123456789");
    Click(MidX(2, -1), RowY(0));
    // The press is taken, so that FLTK sends the release here.
    EXPECT_EQ(Mouse(FL_PUSH, MidX(6, -1), RowY(0), 0, FL_SHIFT), 1);
    EXPECT_EQ(mDisplay->mSelectStart, 2);
    EXPECT_EQ(mDisplay->mSelectEnd, 6);
    Mouse(FL_RELEASE, MidX(6, -1), RowY(0), 0, FL_SHIFT);
    EXPECT_EQ(Pasted(0), "23456");
    Mouse(FL_PUSH, MidX(0, -1), RowY(0), 0, FL_SHIFT);
    EXPECT_EQ(mDisplay->mSelectStart, 0);
    EXPECT_EQ(mDisplay->mSelectEnd, 1);
}

// A press inside the selection is held back: it sets mDragState to -1 and leaves the selection as
// it is. Clearing it and placing the cursor wait for the release, which makes node 4 current even
// though the pointer is on its left half.
TEST_F(DisplayMouseTest, PressInsideTheSelectionAndReleaseClearsIt) {
    mDisplay->mHasCursor = true;
    Add("0123456789");
    mDisplay->SelectText(2, 8);
    Mouse(FL_PUSH, MidX(4, -1), RowY(0));
    EXPECT_EQ(mDisplay->mDragState, -1);
    EXPECT_TRUE(mDisplay->IsTextSelected());
    Mouse(FL_DRAG, MidX(4, 1), RowY(0));  // still a click: nothing starts
    Mouse(FL_RELEASE, MidX(4, -1), RowY(0));
    EXPECT_FALSE(mDisplay->IsTextSelected());
    EXPECT_EQ(mDisplay->mpCurrentChar, At(4));
    EXPECT_TRUE(mDisplay->mShowCursor);
}

TEST_F(DisplayMouseTest, EventsOutsideTheTextAreaGoToTheScrollBars) {
    for (int i = 0; i < 40; i++) Add("row\n");
    mDisplay->mTopLine = 0;
    // Adding the rows had scrolled to the end. mTopLine was then set directly, so the scroll bar
    // has to be brought into line before its arrow is used.
    mDisplay->UpdateVertScrollbarValues();
    // A press on the vertical scroll bar's lower arrow scrolls by a row.
    int ax = mDisplay->mVertScrollbar.x() + 10;
    int ay = mDisplay->mVertScrollbar.y() + mDisplay->mVertScrollbar.h() - 5;
    Mouse(FL_PUSH, ax, ay);
    // The release also ends FLTK's repeat timer for a held scroll bar arrow.
    Mouse(FL_RELEASE, ax, ay);
    Fl::check();
    EXPECT_EQ(mDisplay->mTopLine, 1);
    // Forty rows of four nodes make 160, so the last added node is still the current one.
    EXPECT_EQ(mDisplay->mpCurrentChar, At(159));  // the text is not touched
}

// A notch is worth three rows: 3 notches lead from 0 to 9, and -1 back to 6. A step of -50 would
// lead far above the text and is clamped to row 0. A wheel event without vertical movement is not
// handled.
TEST_F(DisplayMouseTest, WheelScrollsThreeRowsANotch) {
    for (int i = 0; i < 40; i++) Add("row\n");
    mDisplay->mTopLine = 0;
    mDisplay->UpdateVertScrollbarValues();
    Fl::e_dy = 3;
    Fl::e_x = 100;
    Fl::e_y = 100;
    EXPECT_EQ(mDisplay->handle(FL_MOUSEWHEEL), 1);
    EXPECT_EQ(mDisplay->mTopLine, 9);
    Fl::e_dy = -1;
    mDisplay->handle(FL_MOUSEWHEEL);
    EXPECT_EQ(mDisplay->mTopLine, 6);
    Fl::e_dy = 0;
    EXPECT_EQ(mDisplay->handle(FL_MOUSEWHEEL), 0);
    Fl::e_dy = -50;
    mDisplay->handle(FL_MOUSEWHEEL);
    EXPECT_EQ(mDisplay->mTopLine, 0);
}

TEST_F(DisplayMouseTest, MouseOverTheTextAnswersWithACursorShape) {
    Add("abc");
    Fl::e_x = MidX(1, 0);
    Fl::e_y = RowY(0);
    EXPECT_EQ(mDisplay->handle(FL_MOVE), 1);
    // FLTK sends FL_MOVE to a widget that has accepted FL_ENTER, so this answer matters as much as
    // the one above.
    EXPECT_EQ(mDisplay->handle(FL_ENTER), 1);
    EXPECT_EQ(mDisplay->SetMouseCursor(FL_KEYDOWN), 1);
    mDisplay->deactivate();
    EXPECT_EQ(mDisplay->SetMouseCursor(FL_MOVE), 0);
}

TEST_F(DisplayMouseTest, ShiftClickSelectionReachesTheSelectionBufferThroughFltk) {
    Add("0123456789");
    mWindow->redraw();
    Fl::check();
    // Real events through FLTK's dispatch: press, release, Shift press, release.
    auto send = [this](int event, int x, int state) {
        Fl::e_x = x;
        Fl::e_y = RowY(0);
        Fl::e_x_root = x + mWindow->x();
        Fl::e_y_root = RowY(0) + mWindow->y();
        Fl::e_keysym = FL_Button + 1;
        Fl::e_clicks = 0;
        Fl::e_is_click = 0;
        Fl::e_state = state | (event == FL_PUSH ? FL_BUTTON1 : 0);
        Fl::handle(event, mWindow.get());
    };
    send(FL_PUSH, MidX(1, -1), 0);
    send(FL_RELEASE, MidX(1, -1), 0);
    send(FL_PUSH, MidX(4, -1), FL_SHIFT);
    send(FL_RELEASE, MidX(4, -1), FL_SHIFT);
    EXPECT_EQ(mDisplay->mSelectStart, 1);
    EXPECT_EQ(mDisplay->mSelectEnd, 4);
    EXPECT_EQ(Pasted(0), "1234");
}

TEST_F(DisplayMouseTest, LosingTheFocusRedrawsTheSelection) {
    Add("abc");
    mDisplay->SelectText(0, 2);
    Fl::focus(mDisplay);
    Fl::flush();
    // Drops the damage left by focusing and selecting, so that any damage seen at the end comes
    // from the loss of focus.
    mDisplay->clear_damage();
    Fl::focus(mOther);  // FLTK sends FL_UNFOCUS to the display
    EXPECT_NE(mDisplay->damage(), 0);
}

TEST_F(DisplayMouseTest, SelectionDragGoesOnOutsideTheTextArea) {
    Add("ab\ncd\nef");
    Mouse(FL_PUSH, MidX(1, -1), RowY(0));
    Fl::pushed(mDisplay);                      // FLTK makes the display the pushed widget
    // Row 330 is below the 300 pixel high display, yet the drag goes on and selects to the last
    // node.
    Mouse(FL_DRAG, 200, 330, 0, 0, 1, false);  // below the display
    EXPECT_EQ(mDisplay->mSelectStart, 1);
    EXPECT_EQ(mDisplay->mSelectEnd, 7);            // the last node
    Mouse(FL_DRAG, 390, RowY(1), 0, 0, 1, false);  // over the vertical scroll bar
    EXPECT_EQ(mDisplay->mSelectEnd, 5);            // row 1's newline
    Mouse(FL_RELEASE, 390, RowY(1), 0, 0, 1, false);
    EXPECT_EQ(Pasted(0), "b\ncd\n");
    // The pushed widget is global in FLTK and would otherwise carry over into the next test.
    Fl::pushed(nullptr);
}
