/*
 * Checks how a time signature becomes a bar length, a counted beat and a strength for each place
 * in the bar. Every case builds its own Meter from a top and a bottom number, so the tests share
 * no state. Lengths and offsets are in quarter notes whatever the bottom number is: the second
 * eighth of a 6/8 bar lies at 0.5.
 */
#include "Meter.h"

#include <gtest/gtest.h>

namespace {

struct StrengthCase {
    int top, bottom;
    double offset;  // quarter notes into the bar
    BeatStrength expected;
};

TEST(MeterTest, StrengthOfEachPlaceFollowsTheUsualRules) {
    const BeatStrength X = BeatStrength::Strongest, S = BeatStrength::Strong, W = BeatStrength::Weak,
                       O = BeatStrength::OffBeat;
    // In 6/8 the counted beat is 1.5, so 1.5 is weak while 0.5 and 1 are off the beat. The strong
    // place of 5/4 is at 3, and that of 7/8 at 2, which is four eighths in.
    const StrengthCase cases[] = {
        {4, 4, 0, X},   {4, 4, 1, W},    {4, 4, 2, S},    {4, 4, 3, W}, {4, 4, 0.5, O}, {4, 4, 2.25, O}, {3, 4, 0, X},
        {3, 4, 1, W},   {3, 4, 2, W},    {3, 4, 1.5, O},  {2, 4, 0, X}, {2, 4, 1, W},   {2, 2, 0, X},    {2, 2, 1, O},
        {2, 2, 2, W},   {6, 8, 0, X},    {6, 8, 0.5, O},  {6, 8, 1, O}, {6, 8, 1.5, W}, {9, 8, 1.5, W},  {9, 8, 3, W},
        {12, 8, 3, S},  {12, 8, 1.5, W}, {12, 8, 4.5, W}, {5, 4, 3, S}, {5, 4, 2, W},   {7, 8, 2, S},    {7, 8, 1.5, W},
        {3, 8, 0.5, W}, {3, 8, 0.25, O}, {4, 4, 4, X},  // the next bar's first beat
    };
    for (const StrengthCase& c : cases)
        EXPECT_EQ(Meter(c.top, c.bottom).StrengthAt(c.offset), c.expected)
            << c.top << "/" << c.bottom << " at " << c.offset;
}

TEST(MeterTest, BarsAndCountedBeats) {
    EXPECT_DOUBLE_EQ(Meter(6, 8).BarLength(), 3);
    EXPECT_DOUBLE_EQ(Meter(6, 8).CountedBeat(), 1.5);
    EXPECT_EQ(Meter(6, 8).CountedBeats(), 2);
    EXPECT_TRUE(Meter(12, 8).Compound());
    EXPECT_FALSE(Meter(3, 4).Compound());
    EXPECT_DOUBLE_EQ(Meter(2, 2).BarLength(), 4);
}

// One bad number replaces both: 65/4 and 4/3 alike read as 4/4, with no clamping to the nearest
// usable value.
TEST(MeterTest, NonsenseSignaturesReadAsCommonTime) {
    for (const auto& [top, bottom] : {std::pair{0, 4}, {4, 3}, {4, 0}, {-3, 4}, {4, 128}, {65, 4}}) {
        const Meter meter(top, bottom);
        EXPECT_EQ(meter.Top(), 4) << top << "/" << bottom;
        EXPECT_EQ(meter.Bottom(), 4) << top << "/" << bottom;
    }
}

}  // namespace
