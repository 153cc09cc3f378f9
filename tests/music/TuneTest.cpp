#include "Tune.h"

#include <gtest/gtest.h>

namespace {

TEST(TuneTest, BarsFollowEachChangeOfSignature) {
    Tune tune;
    // Two bars of 4/4, then 3/4 from beat 8, then 6/8 from beat 14.
    tune.SetMeter(8, Meter(3, 4));
    tune.SetMeter(14, Meter(6, 8));
    EXPECT_EQ(tune.BarNumberAt(0), 1);
    EXPECT_EQ(tune.BarNumberAt(7.5), 2);
    EXPECT_EQ(tune.BarNumberAt(8), 3);
    EXPECT_EQ(tune.BarNumberAt(11), 4);
    EXPECT_EQ(tune.BarNumberAt(14), 5);
    EXPECT_EQ(tune.BarNumberAt(17), 6);
    EXPECT_DOUBLE_EQ(tune.BarAt(12).start, 11);
    EXPECT_EQ(tune.BarAt(12).meter.Top(), 3);
    EXPECT_EQ(tune.StrengthAt(10), BeatStrength::Weak);       // 3/4, third beat
    EXPECT_EQ(tune.StrengthAt(6), BeatStrength::Strong);      // 4/4, third beat
    EXPECT_EQ(tune.StrengthAt(15.5), BeatStrength::Weak);     // 6/8, second dotted beat
    EXPECT_EQ(tune.StrengthAt(14.5), BeatStrength::OffBeat);  // 6/8, an eighth in
    EXPECT_EQ(tune.StrengthAt(17), BeatStrength::Strongest);
}

TEST(TuneTest, APickupFallsOnTheLastBeatsOfABar) {
    // A one-beat pickup before the first full bar of 4/4.
    Tune tune;
    tune.SetMeter(-3, Meter(4, 4));
    EXPECT_EQ(tune.StrengthAt(0), BeatStrength::Weak);
    EXPECT_EQ(tune.StrengthAt(1), BeatStrength::Strongest);
    EXPECT_EQ(tune.StrengthAt(3), BeatStrength::Strong);
    EXPECT_EQ(tune.BarNumberAt(0), 1);
    EXPECT_EQ(tune.BarNumberAt(1), 2);
    tune.SetMeter(0, Meter(3, 4));  // a first signature set again replaces the pickup's
    EXPECT_EQ(tune.Meters().size(), 1u);
    EXPECT_EQ(tune.StrengthAt(0), BeatStrength::Strongest);
}

TEST(TuneTest, ASignatureSetTwiceAtOnePlaceKeepsTheLast) {
    Tune tune;
    tune.SetMeter(0, Meter(3, 4));
    tune.SetTempo(0, 90);
    tune.SetTempo(4, 60);
    EXPECT_EQ(tune.Meters().size(), 1u);
    EXPECT_EQ(tune.MeterAt(100).Top(), 3);
    EXPECT_DOUBLE_EQ(tune.TempoAt(3.9), 90);
    EXPECT_DOUBLE_EQ(tune.TempoAt(4), 60);
}

TEST(TuneTest, TiedNotesCountOnceWhereASyllableMayGo) {
    Tune tune;
    tune.notes = {
        {0, 1, 60, false, false}, {1, 1, 62, false, false}, {2, 1, 62, true, false}, {3, 1, 64, false, false}};
    EXPECT_EQ(tune.SungNotes(0, 4), 3);
    EXPECT_EQ(tune.SungNotes(1, 2), 1);
    EXPECT_EQ(tune.SungNotes(2, 1), 1);  // a run starting on a tied note still holds one
    EXPECT_EQ(tune.SungNotes(3, 5), 1);  // past the end
    EXPECT_DOUBLE_EQ(tune.End(), 4);
}

}  // namespace
