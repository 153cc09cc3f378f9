// The text size of the panes: steps, limits, and the lengths that grow with it.
#include "TextSize.h"

#include <gtest/gtest.h>

namespace {

TEST(TextSize, StepsBetweenTheLimitsAndBackToTheDefault) {
    TextSize size;
    EXPECT_EQ(16, size.Size());
    EXPECT_EQ(0, size.Change());
    EXPECT_FALSE(size.Reset()) << "already the default";
    EXPECT_TRUE(size.Larger());
    EXPECT_EQ(18, size.Size());
    EXPECT_EQ(2, size.Change());
    // Larger and Smaller return false once the limit is reached, which is what ends these loops.
    while (size.Larger()) {}
    EXPECT_EQ(TextSize::kLargest, size.Size());
    EXPECT_FALSE(size.Larger());
    while (size.Smaller()) {}
    EXPECT_EQ(TextSize::kSmallest, size.Size());
    EXPECT_FALSE(size.Smaller());
    EXPECT_TRUE(size.Reset());
    EXPECT_EQ(TextSize::kDefault, size.Size());
}

TEST(TextSize, SizesFromASettingsFileAreKeptWithinTheLimits) {
    struct Case {
        int stored, used;
    } cases[] = {{16, 16}, {17, 17}, {7, 8}, {-5, 8}, {41, 40}, {100000, 40}, {8, 8}, {40, 40}};
    // 7 is raised to 8 and 41 lowered to 40, while 17 stays, though steps of 2 from 16 never reach
    // it.
    for (const Case& c : cases) EXPECT_EQ(c.used, TextSize(c.stored).Size()) << c.stored;
}

TEST(TextSize, RowsAndTheBandGrowWithTheText) {
    struct Case {
        int size, lineHeight, band, box;
    } cases[] = {{16, 20, 16, 14}, {8, 10, 8, 7}, {24, 30, 24, 21}, {32, 40, 32, 28}, {18, 23, 18, 16}};
    // Lengths grow by size / 16 and are rounded to whole pixels: at 18 the row is 20 * 18 / 16 =
    // 22.5, so 23, and the box 14 * 18 / 16 = 15.75, so 16.
    for (const Case& c : cases) {
        TextSize size(c.size);
        EXPECT_EQ(c.lineHeight, size.LineHeight()) << c.size;
        EXPECT_EQ(c.lineHeight, size.TopMargin()) << c.size;
        EXPECT_EQ(c.band, size.Scaled(16)) << c.size;
        EXPECT_EQ(c.box, size.Scaled(14)) << c.size;
    }
}

}  // namespace
