// Paired displays: shared row count and top row, row highlighting across
// the pair, and draw callbacks.
#include "DisplayFixture.h"

#include <FL/fl_draw.H>

#include <string>
#include <vector>

class DisplayPairTest : public DisplayTest {
protected:
    void Pair() {
        mDisplay->SetPair(mOther);
        mOther->SetPair(mDisplay);
    }
    static void Lines(Fl_RichTextDisplay* d, int n) {
        for (int i = 0; i < n; i++) d->AddText(i + 1 < n ? "line\n" : "line");
    }
};

TEST_F(DisplayPairTest, RowCountsAndTopRowsAreShared) {
    Lines(mDisplay, 5);
    Lines(mOther, 12);
    Pair();
    EXPECT_EQ(mDisplay->mTotalLines, 12);
    EXPECT_EQ(mOther->mTotalLines, 12);
    EXPECT_EQ(mDisplay->mTopLine, mOther->mTopLine);
    mDisplay->mTopLine = 0;
    mDisplay->UpdateVertScrollbarValues();
    EXPECT_EQ(mOther->mTopLine, 0);
    EXPECT_EQ(mOther->mVertScrollbar.value(), 0);
    // The longer pane wins also when the shorter one updates.
    mOther->UpdateVertScrollbarValues();
    EXPECT_EQ(mDisplay->mTotalLines, 12);
}

TEST_F(DisplayPairTest, ThirtyLinesAndAnEmptyPaneScrollTogether) {
    Lines(mDisplay, 30);
    Pair();
    mOther->ResyncPair();
    EXPECT_EQ(mDisplay->mTotalLines, 30);
    EXPECT_EQ(mOther->mTotalLines, 30);
    EXPECT_EQ(mOther->mTopLine, mDisplay->mTopLine);

    // The wheel over either pane.
    mDisplay->mTopLine = 0;
    mDisplay->UpdateVertScrollbarValues();
    Fl::e_x = 500;
    Fl::e_y = 100;
    Fl::e_dy = 2;
    mOther->handle(FL_MOUSEWHEEL);
    EXPECT_EQ(mOther->mTopLine, 6);  // three rows a notch
    EXPECT_EQ(mDisplay->mTopLine, 6);
    Fl::e_x = 100;
    Fl::e_dy = 1;
    mDisplay->handle(FL_MOUSEWHEEL);
    EXPECT_EQ(mDisplay->mTopLine, 9);
    EXPECT_EQ(mOther->mTopLine, 9);
    EXPECT_EQ(mOther->mVertScrollbar.value(), 9);

    // The scroll bar of either pane.
    mOther->mVertScrollbar.value(9);
    mOther->mVertScrollbar.do_callback();
    EXPECT_EQ(mDisplay->mTopLine, 9);
    EXPECT_EQ(mDisplay->mVertScrollbar.value(), 9);

    // Typing in the long pane scrolls both to its cursor.
    mDisplay->AddText("\nmore");
    EXPECT_EQ(mDisplay->mTopLine, 30 - 13 + 1);
    EXPECT_EQ(mOther->mTopLine, mDisplay->mTopLine);
    EXPECT_EQ(mOther->mTotalLines, 31);
}

TEST_F(DisplayPairTest, RowHighlightFollowsTheCursorAcrossThePair) {
    Lines(mDisplay, 10);
    Lines(mOther, 10);
    Pair();
    mDisplay->mHasCursor = mOther->mHasCursor = true;
    mDisplay->SetRowHighlighting(true);
    mOther->SetRowHighlighting(true);
    mOther->mCursorPlacement = 2;

    mDisplay->mpCurrentChar = mDisplay->GetChar(7 * 5 + 2);  // inside line 7
    mDisplay->ResyncRowHighlighting();
    EXPECT_EQ(mOther->mCursorPlacement, 0);
    EXPECT_EQ(mOther->mpCurrentChar, mOther->GetChar(7 * 5));
    EXPECT_EQ(mOther->GetCursorLine(), 7);

    // A pair without row 9... stays where it was.
    mOther->DeleteText(5 * 5 - 1, 1000);  // five lines left
    Character* before = mOther->mpCurrentChar = mOther->GetChar(3);
    mDisplay->mpCurrentChar = mDisplay->GetChar(9 * 5 + 1);
    mDisplay->ResyncRowHighlighting();
    EXPECT_EQ(mOther->mpCurrentChar, before);

    // Without highlighting nothing moves.
    mDisplay->SetRowHighlighting(false);
    mDisplay->mpCurrentChar = mDisplay->GetChar(1);
    mDisplay->ResyncRowHighlighting();
    EXPECT_EQ(mOther->mpCurrentChar, before);
}

TEST_F(DisplayPairTest, AnEmptyRowOfThePairIsReachedThroughThePreviousNewline) {
    mDisplay->AddText("a\nb\nc\nd");
    mOther->AddText("x\n\n\ny");  // x0 \n1 \n2 \n3 y4: rows 1 and 2 are empty
    Pair();
    mDisplay->mHasCursor = mOther->mHasCursor = true;
    mDisplay->SetRowHighlighting(true);
    struct {
        int current;  // in mDisplay
        int pairCurrent;
        int pairRow;
    } cases[] = {{2, 1, 1}, {3, 2, 2}, {4, 2, 2}, {6, 4, 3}, {-1, 0, 0}, {1, 1, 1}};
    for (auto& k : cases) {
        mDisplay->mpCurrentChar = mDisplay->GetChar(k.current);
        mDisplay->ResyncRowHighlighting();
        EXPECT_EQ(mOther->GetCharPos(mOther->mpCurrentChar), k.pairCurrent) << k.current;
        EXPECT_EQ(mOther->GetCursorLine(), k.pairRow) << k.current;
    }
}

TEST_F(DisplayPairTest, HighlightedRowIsDrawnOnTheCursorRow) {
    mDisplay->color(FL_WHITE);
    mDisplay->AddText("one\ntwo\nthree");
    mDisplay->mHasCursor = true;
    mDisplay->SetRowHighlighting(true);
    mDisplay->mpCurrentChar = mDisplay->GetChar(5);  // the w of two
    auto img = Snapshot("row-highlight");
    EXPECT_EQ(Pixel(img, 300, 30), Rgb(FL_CYAN));  // row 1: 24..43
    EXPECT_EQ(Pixel(img, 300, 24), Rgb(FL_CYAN));
    EXPECT_EQ(Pixel(img, 300, 23), Rgb(FL_WHITE));
    EXPECT_EQ(Pixel(img, 300, 44), Rgb(FL_WHITE));
    // At the end of the last row with placement 0 the row counts as blank.
    mDisplay->mpCurrentChar = mDisplay->GetChar(12);
    img = Snapshot("row-highlight-blank");
    EXPECT_EQ(Pixel(img, 300, 50), Rgb(FL_WHITE));
    // A display without a cursor has no cursor row.
    mDisplay->mpCurrentChar = mDisplay->GetChar(5);
    mDisplay->mHasCursor = false;
    img = Snapshot("row-highlight-no-cursor");
    EXPECT_EQ(Pixel(img, 300, 30), Rgb(FL_WHITE));
}

TEST_F(DisplayPairTest, CursorIsABlackLineOnItsRow) {
    mDisplay->color(FL_WHITE);
    mDisplay->AddText("ab\ncd");
    mDisplay->mHasCursor = true;
    mDisplay->mShowCursor = true;
    mDisplay->mpCurrentChar = mDisplay->GetChar(3);
    Character* c = mDisplay->mpCurrentChar;
    int cx = c->mX + c->mWidth;
    auto img = Snapshot("cursor");
    // Above the glyphs of row 1: the line runs from 4 below its baseline up a row.
    unsigned left = Pixel(img, cx - 1, 26), right = Pixel(img, cx, 26);
    EXPECT_TRUE(left == 0 || right == 0) << std::hex << left << " " << right;
    EXPECT_EQ(Pixel(img, cx + 3, 26), Rgb(FL_WHITE));
    EXPECT_TRUE(Pixel(img, cx - 1, 43) == 0 || Pixel(img, cx, 43) == 0);
    EXPECT_EQ(Pixel(img, cx, 45), Rgb(FL_WHITE));
    mDisplay->mShowCursor = false;
    img = Snapshot("no-cursor");
    EXPECT_EQ(Pixel(img, cx, 26), Rgb(FL_WHITE));
}

namespace {

std::vector<std::string> gCalls;

void FirstCallback(Fl_RichTextDisplay*, void* data) {
    gCalls.push_back(std::string("first:") + static_cast<const char*>(data));
}

void SecondCallback(Fl_RichTextDisplay* d, void*) {
    gCalls.push_back("second");
    fl_color(FL_RED);  // paints over text and cursor
    fl_rectf(d->x(), d->y(), 50, 30);
}

}  // namespace

TEST_F(DisplayPairTest, DrawCallbacksRunInOrderOnEveryDrawAndOverTheText) {
    gCalls.clear();
    static char one[] = "1", two[] = "2";
    mDisplay->AddText("text");
    mDisplay->mHasCursor = mDisplay->mShowCursor = true;
    mDisplay->AddDrawCallback(FirstCallback, one);
    mDisplay->AddDrawCallback(SecondCallback, nullptr);
    mDisplay->AddDrawCallback(FirstCallback, two);
    auto img = Snapshot("callbacks");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first:1", "second", "first:2"}));
    EXPECT_EQ(Pixel(img, 20, 15), Rgb(FL_RED));
    // The text clip holds: nothing reaches the scroll bar strip.
    mDisplay->RemoveDrawCallback(FirstCallback);
    gCalls.clear();
    Snapshot("callbacks-after-remove");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"second", "first:2"}));
    mDisplay->RemoveDrawCallback(FirstCallback);
    mDisplay->RemoveDrawCallback(FirstCallback);  // none left: nothing happens
    mDisplay->RemoveDrawCallback(SecondCallback);
    gCalls.clear();
    Snapshot("callbacks-none");
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(mDisplay->mDrawCallbacks.mCount, 0);
    EXPECT_EQ(mDisplay->mDrawCallbackData.mCount, 0);
}
