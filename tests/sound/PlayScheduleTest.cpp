/*
 * Checks how a span of notes becomes a timed list of note-on and note-off events. Each test builds
 * a tune with MakeTune, makes its changes to onsets, ties or tempo, and only then constructs a
 * PlaySchedule from it. The results are read back as total seconds, as the event list, or as the
 * note sounding at a given moment, with time counted from the span's start.
 */
#include "PlaySchedule.h"
#include "SoundTestTunes.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayScheduleTest, SecondsFollowTheTempoAndTheFactor) {
    // Four quarter notes at 120 a minute: half a second each.
    Tune tune = MakeTune({{1, 60}, {1, 62}, {1, 64}, {1, 65}});
    // The factor divides the time: four notes take 2 s at 100 %, so 4 s at 50 %. An end beyond the
    // last note is cut to it, so 2..9 holds two notes, 1 s. An empty span lasts 0 s.
    struct Case {
        int first, end, percent;
        double seconds;
    } cases[] = {
        {0, 4, 100, 2.0},     {0, 4, 50, 4.0},  {0, 4, 150, 4.0 / 3},
        {1, 3, 100, 1.0},     {2, 9, 100, 1.0}, {0, 4, 10, 4.0},  // the factor is held to 50..150 %
        {0, 4, 400, 4.0 / 3}, {3, 3, 100, 0.0},
    };
    for (const Case& c : cases) {
        PlaySchedule schedule(tune, c.first, c.end, c.percent);
        EXPECT_NEAR(schedule.Seconds(), c.seconds, 1e-9) << c.first << ".." << c.end << " at " << c.percent << " %";
    }
}

TEST(PlayScheduleTest, ASpanStartsAtItsFirstNoteThroughTempoChanges) {
    Tune tune = MakeTune({{2, 60}, {2, 62}, {2, 64}});
    // The 64 begins at beat 4, where the slower tempo starts: its two beats take 2 s, against 1 s
    // for the 62 before it.
    tune.SetTempo(4, 60);  // the last note at one beat a second
    PlaySchedule schedule(tune, 1, 3, 100);
    ASSERT_EQ(schedule.Events().size(), 4u);
    EXPECT_DOUBLE_EQ(schedule.Events()[0].seconds, 0);  // 62 on
    EXPECT_DOUBLE_EQ(schedule.Events()[1].seconds, 1);  // 62 off, before
    EXPECT_FALSE(schedule.Events()[1].on);              //
    EXPECT_DOUBLE_EQ(schedule.Events()[2].seconds, 1);  // 64 on
    EXPECT_DOUBLE_EQ(schedule.Events()[3].seconds, 3);  // 64 off after two slow beats
    EXPECT_DOUBLE_EQ(schedule.Seconds(), 3);
}

TEST(PlayScheduleTest, ATiedNoteHoldsTheSoundAndKeepsItsOwnPlace) {
    Tune tune = MakeTune({{1, 60}, {1, 67}, {1, 67}, {1, 60}});
    tune.notes[2].tiedOver = true;
    PlaySchedule schedule(tune, 0, 4, 100);
    std::vector<std::tuple<double, int, bool>> events;
    for (const PlayEvent& event : schedule.Events()) {
        events.emplace_back(event.seconds, event.pitch, event.on);
    }
    // Six events for four notes: the tie adds none. Where two notes meet, at 0.5 and 1.5, the off
    // comes before the on.
    std::vector<std::tuple<double, int, bool>> expected = {{0, 60, true},    {0.5, 60, false}, {0.5, 67, true},
                                                           {1.5, 67, false}, {1.5, 60, true},  {2, 60, false}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(schedule.NoteAt(0.75), 1);
    EXPECT_EQ(schedule.NoteAt(1.25), 2);  // the tied note is highlighted as it comes
}

TEST(PlayScheduleTest, TheNoteSoundingIsNoneInARestOrOutside) {
    Tune tune = MakeTune({{1, 60}, {1, 62}, {1, 64}});
    tune.notes[1].onset = 2;  // a beat's rest before it
    tune.notes[2].onset = 3;
    PlaySchedule schedule(tune, 0, 3, 100);
    struct Case {
        double seconds;
        // A note's end no longer belongs to it: note 0 is over at exactly 0.5.
        int note;
    } cases[] = {{-0.1, -1}, {0, 0}, {0.49, 0}, {0.5, -1}, {0.99, -1}, {1, 1}, {1.7, 2}, {2, -1}, {9, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(schedule.NoteAt(c.seconds), c.note) << c.seconds;
    }
}

}  // namespace
