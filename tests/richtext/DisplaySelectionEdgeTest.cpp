// Mouse selection at the edges: drags that leave the text area above the
// first row, Shift-click after a click inside the selection, and ranges
// that select nothing, which must neither be drawn nor catch a click.
#include "DisplayFixture.h"

using DisplaySelectionEdgeTest = DisplayTest;

// A drag up out of the display while row 0 is showing selected from
// position -1: drawn, but not a selection for Copy, Cut or Delete.
TEST_F(DisplaySelectionEdgeTest, DragAboveTheFirstRowSelectsFromTheStart) {
    mDisplay->mHasCursor = true;
    Add("0123456789");
    const int aboveY[] = {-5, -25, -80};
    for (int y : aboveY) {
        Mouse(FL_PUSH, MidX(4, -1), RowY(0));
        Fl::pushed(mDisplay);  // FLTK makes the display the pushed widget
        Mouse(FL_DRAG, MidX(2, 0), y, 0, 0, 1, false);
        EXPECT_TRUE(mDisplay->IsTextSelected()) << y;
        EXPECT_EQ(mDisplay->mSelectStart, 0) << y;
        EXPECT_EQ(mDisplay->mSelectEnd, 3) << y;
        EXPECT_EQ(mDisplay->mpCurrentChar, At(0)) << y;
        Mouse(FL_RELEASE, MidX(2, 0), y, 0, 0, 1, false);
        Fl::pushed(nullptr);
        EXPECT_EQ(Pasted(0), "0123") << y;
        mDisplay->CopySelectedToClipboard();
        EXPECT_EQ(Pasted(1), "0123") << y;
        mDisplay->SelectText(-1, -1);
    }
}

// Past the text's end the drag stopped at a position with no character:
// the cursor went to the start, and Right or Shift+Left acted from there.
TEST_F(DisplaySelectionEdgeTest, DragPastTheEndStopsAtTheLastCharacter) {
    mDisplay->mHasCursor = true;
    Add("0123456789");
    const struct {
        int fromX, fromY, toX, toY;
        int start, end;
    } cases[] = {
        {MidX(4, -1), RowY(0), 350, RowY(0), 4, 9},  // right of the last character
        {MidX(4, -1), RowY(0), 30, RowY(5), 4, 9},   // below the last row
        {350, RowY(0), 380, RowY(0), -1, -1},        // from the end to past it: nothing
        {350, RowY(0), 30, RowY(4), -1, -1},         // from the end to below it: nothing
    };
    for (const auto& k : cases) {
        Mouse(FL_PUSH, k.fromX, k.fromY);
        Fl::pushed(mDisplay);
        Mouse(FL_DRAG, k.toX, k.toY, 0, 0, 1, false);
        EXPECT_EQ(mDisplay->mSelectStart, k.start) << k.toX << "," << k.toY;
        EXPECT_EQ(mDisplay->mSelectEnd, k.end) << k.toX << "," << k.toY;
        EXPECT_EQ(mDisplay->mpCurrentChar, At(9)) << "the cursor stays at the end";
        Mouse(FL_RELEASE, k.toX, k.toY, 0, 0, 1, false);
        Fl::pushed(nullptr);
        mDisplay->SelectText(-1, -1);
    }
}

// A Shift-click before any press extended from -1: drawn, never selected.
TEST_F(DisplaySelectionEdgeTest, ShiftClickBeforeAnyPressExtendsFromTheCursor) {
    mDisplay->mHasCursor = true;
    Add("0123456789");
    mDisplay->mpCurrentChar = At(2);  // the cursor after 2, placed by keys
    ASSERT_EQ(mDisplay->mDragAnchor, -1);
    Mouse(FL_PUSH, MidX(6, -1), RowY(0), 0, FL_SHIFT);
    Mouse(FL_RELEASE, MidX(6, -1), RowY(0), 0, FL_SHIFT);
    EXPECT_EQ(mDisplay->mSelectStart, 3);
    EXPECT_EQ(mDisplay->mSelectEnd, 6);
    EXPECT_EQ(Pasted(0), "3456");
}

// Rows above the view are rounded down: two rows above the top row is the
// row two above it, not one.
TEST_F(DisplaySelectionEdgeTest, RowsAboveTheViewAreCountedDown) {
    for (int i = 0; i < 30; i++) Add("row\n");
    mDisplay->mTopLine = 10;
    const struct { int y, row; } cases[] = {{0, 10}, {19, 10}, {-1, 9}, {-20, 9}, {-21, 8}, {-40, 8}, {-41, 7}};
    for (const auto& k : cases) EXPECT_EQ(mDisplay->GetRowAt(mDisplay->y() + k.y), k.row) << k.y;
    bool past = false;
    // The first node of row 8 is at position 8 * 4.
    EXPECT_EQ(mDisplay->ConvertPixelToCharPos(MidX(0, -1), mDisplay->y() - 30, past), 32);
}

// The click inside the selection left the drag-and-drop armed, so the next
// Shift-click was taken for the start of a drag and did nothing.
TEST_F(DisplaySelectionEdgeTest, ShiftClickAfterAClickInsideTheSelectionExtends) {
    mDisplay->mHasCursor = true;
    Add("0123456789");
    mDisplay->SelectText(2, 8);
    Click(MidX(4, -1), RowY(0));
    ASSERT_FALSE(mDisplay->IsTextSelected());
    EXPECT_EQ(mDisplay->mDragState, 0);
    Mouse(FL_PUSH, MidX(7, -1), RowY(0), 0, FL_SHIFT);
    Mouse(FL_RELEASE, MidX(7, -1), RowY(0), 0, FL_SHIFT);
    EXPECT_TRUE(mDisplay->IsTextSelected());
    EXPECT_EQ(mDisplay->mSelectStart, 4);
    EXPECT_EQ(mDisplay->mSelectEnd, 7);
    EXPECT_EQ(Pasted(0), "4567");
}

// A pair with a negative start selects nothing: a click inside its numbers
// places the cursor instead of arming a drag, and it is not drawn.
TEST_F(DisplaySelectionEdgeTest, RangeThatSelectsNothingIsNeitherDrawnNorDragged) {
    mDisplay->mHasCursor = true;
    Add("wwwwwwwwww");
    const int x = MidX(1, 0);
    const int y = mDisplay->y() + mDisplay->mTopMargin + 2;  // row 0's box, below the glyphs
    const unsigned selection = 0xAAC8FF;                     // the display has no focus
    mDisplay->mSelectStart = 0;
    mDisplay->mSelectEnd = 4;
    EXPECT_EQ(Pixel(Snapshot("real-selection"), x, y), selection) << "the probe sees a real selection";

    mDisplay->mSelectStart = -1;
    EXPECT_NE(Pixel(Snapshot("negative-start"), x, y), selection);

    Mouse(FL_PUSH, MidX(3, -1), RowY(0));
    EXPECT_EQ(mDisplay->mDragState, 0);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(2));
    Mouse(FL_RELEASE, MidX(3, -1), RowY(0));
    EXPECT_EQ(mDisplay->mpCurrentChar, At(2));
    EXPECT_FALSE(mDisplay->IsTextSelected());
}
