// Which bytes of a lyric make an apostrophe.
#include <gtest/gtest.h>

#include "Apostrophe.h"

namespace {

TEST(ApostropheTest, StraightAndCurlyApostrophes) {
    EXPECT_EQ(1, Apostrophe::LengthAt("'t"));
    EXPECT_EQ(3, Apostrophe::LengthAt("\xE2\x80\x99t"));    // U+2019
    EXPECT_EQ(3, Apostrophe::LengthAt("\xE2\x80\x98tis"));  // U+2018
    EXPECT_EQ(0, Apostrophe::LengthAt("\xE2\x80\x9C"));     // a double quote is none
    EXPECT_EQ(0, Apostrophe::LengthAt("\xE2\x80"));         // cut short
    EXPECT_EQ(0, Apostrophe::LengthAt("t"));
    EXPECT_EQ(0, Apostrophe::LengthAt(""));
    EXPECT_EQ(0, Apostrophe::LengthAt(nullptr));
}

}  // namespace
