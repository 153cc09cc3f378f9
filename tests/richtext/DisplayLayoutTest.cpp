#include "DisplayFixture.h"

using DisplayLayoutTest = DisplayTest;

TEST_F(DisplayLayoutTest, EmptyDisplayHasOneRow) {
    mDisplay->ResizeText();
    EXPECT_EQ(mDisplay->mTotalLines, 1);
}
