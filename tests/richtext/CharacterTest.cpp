#include "DisplayFixture.h"

using CharacterTest = DisplayTest;

TEST_F(CharacterTest, FirstNodeAndNodeAfterNewline) {
    Add("ab\ncd");
    EXPECT_EQ(At(0)->mX, 10);
    EXPECT_EQ(At(0)->mY, 20);
    EXPECT_EQ(At(0)->mLine, 0);
    EXPECT_EQ(At(3)->mX, 10);
    EXPECT_EQ(At(3)->mY, 40);
    EXPECT_EQ(At(3)->mLine, 1);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(4));
}
