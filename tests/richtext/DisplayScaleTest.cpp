// A display shown larger or smaller as a whole: every character measured and
// drawn at its size plus the change, rows of the given height, while the
// sizes the text stores stay as they were.
#include "DisplayFixture.h"

#include <FL/fl_draw.H>

namespace {

TEST_F(DisplayTest, TextScaleMeasuresAndPlacesEveryCharacterAtTheChangedSize) {
    mDisplay->SetWordWrap(false);
    Add("mm\nmmm");
    const int plainWidth = At(0)->mWidth;
    mDisplay->SetTextScale(8, 30, 30);
    fl_font(FL_HELVETICA, 24);
    EXPECT_EQ(static_cast<int>(fl_width("m", 1)), At(0)->mWidth);
    EXPECT_GT(At(0)->mWidth, plainWidth);
    EXPECT_EQ(16, At(0)->mSize) << "the stored size is kept";
    EXPECT_EQ(24, At(0)->ShownSize());
    EXPECT_EQ(30, At(0)->mY) << "first baseline at the top margin";
    EXPECT_EQ(60, At(3)->mY) << "second row one row height lower";
    EXPECT_EQ(At(0)->mX + At(0)->mWidth, At(1)->mX);
    EXPECT_EQ(2, mDisplay->mTotalLines);

    // Text added later is shown at the changed size too.
    mDisplay->mpCurrentChar = At(5);
    Add("m");
    EXPECT_EQ(At(0)->mWidth, At(6)->mWidth);

    mDisplay->SetTextScale(0, 20, 20);
    EXPECT_EQ(plainWidth, At(0)->mWidth);
    EXPECT_EQ(40, At(3)->mY);
}

TEST_F(DisplayTest, TextScaleWrapsTheRowsAgain) {
    mDisplay->SetWordWrap(true);
    std::string words;
    for (int i = 0; i < 12; i++) words += "wide ";
    Add(words.c_str());
    const int rows = mDisplay->mTotalLines;
    mDisplay->SetTextScale(16, 40, 40);
    EXPECT_GT(mDisplay->mTotalLines, rows);
    EXPECT_EQ(mDisplay->mpFirstChar->GetLastChar()->mLine + 1, mDisplay->mTotalLines);
    for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext) EXPECT_LE(c->mX + c->mWidth, 400);
}

}  // namespace
