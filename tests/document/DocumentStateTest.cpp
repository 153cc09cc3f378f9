// The document beside the panes' text, without a window: its name, the
// changed flag, the theme's save point, the frame kept for saving and the
// times its recovery copies fall due.
#include "Document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns plain seconds into a time point counted from the clock's epoch, so the tests pass in their
// own times and need no sleeping. The cast is explicit because chrono does not implicitly convert
// fractional seconds to a clock that counts whole ticks.
Document::Clock::time_point At(double seconds) {
    return Document::Clock::time_point(
        std::chrono::duration_cast<Document::Clock::duration>(std::chrono::duration<double>(seconds)));
}

// One step of a document's life: a change at a time (with the delay the
// copy then waits), or a copy written.
struct Step {
    // For kCopyTaken the other two fields go unused: the test passes no time on, so the 30 in the
    // last case below only tells the reader when the copy falls.
    enum Kind { kChange, kCopyTaken } kind;
    double at = 0;
    double delay = 0;  // expected after a change
};

// The delay is the smaller of the quiet time (3 s) and what is left of the longest wait (30 s),
// counted from the first change not yet in a copy. With changes at 0, 20 and 28, the last has 2 s
// left, so 2 wins over 3. At 31 nothing is left, and the delay is 0 rather than negative.
TEST(DocumentState, RecoveryCopiesFallDueAQuietWhileAfterTheLastChangeAndNoLaterThanTheLongestWait) {
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a first change waits the quiet time", {{Step::kChange, 0, 3}}},
        {"each change starts the quiet time again", {{Step::kChange, 0, 3}, {Step::kChange, 10, 3}}},
        {"near the longest wait, only what is left of it",
         {{Step::kChange, 0, 3}, {Step::kChange, 20, 3}, {Step::kChange, 28, 2}}},
        {"past the longest wait, at once", {{Step::kChange, 0, 3}, {Step::kChange, 31, 0}}},
        {"after a copy the longest wait counts from the next change",
         {{Step::kChange, 0, 3}, {Step::kChange, 29, 1}, {Step::kCopyTaken, 30}, {Step::kChange, 45, 3}}},
    };
    for (const auto& c : cases) {
        Document document;
        document.SetChanged(true);
        for (const Step& step : c.steps) {
            if (step.kind == Step::kCopyTaken) {
                document.RecoveryCopyTaken();
                continue;
            }
            // The call also records the change, so the steps must run in order and on the same
            // document.
            EXPECT_DOUBLE_EQ(step.delay, document.RecoveryDelayAfterChange(At(step.at))) << c.what << " at " << step.at;
        }
    }
}

TEST(DocumentState, TheWaitsCanBeSetShorter) {
    Document document;
    document.SetRecoveryWaits(0.5, 2.0);
    EXPECT_DOUBLE_EQ(0.5, document.RecoveryDelayAfterChange(At(0)));
    // 1.75 s of the 2 s longest wait have passed since the change at 0, which leaves 0.25, less
    // than the quiet 0.5.
    EXPECT_DOUBLE_EQ(0.25, document.RecoveryDelayAfterChange(At(1.75)));
    document.SetRecoveryQuiet(0.1);
    // Ends the wait begun at 0. Without it the change at 5 would lie past the 2 s limit and give 0
    // instead of the new quiet time.
    document.RecoveryCopyTaken();
    EXPECT_DOUBLE_EQ(0.1, document.RecoveryDelayAfterChange(At(5)));
}

// Two conditions must both hold: the document differs from its saved text, and a change was
// recorded since the last copy. The last two rows each fail just one of them.
TEST(DocumentState, ACopyIsDueOnlyForChangesNotYetInOne) {
    const struct {
        const char* what;
        bool changed;
        bool changedSince;  // a change after the last copy
        bool taken;         // a copy written (or dropped) since
        bool due;
    } cases[] = {
        {"a change not yet copied", true, true, false, true},
        {"copied", true, true, true, false},
        {"no change since the document opened", true, false, false, false},
        {"undone back to the saved text", false, true, false, false},
    };
    for (const auto& c : cases) {
        Document document;
        // Called only to record a change; the delay it returns is of no interest here.
        if (c.changedSince) document.RecoveryDelayAfterChange(At(0));
        if (c.taken) document.RecoveryCopyTaken();
        document.SetChanged(c.changed);
        EXPECT_EQ(c.due, document.RecoveryCopyDue()) << c.what;
    }
}

TEST(DocumentState, TheThemeIsAsSavedUntilItDiffersFromTheOneAtTheSavePoint) {
    const struct {
        const char* what;
        const char* saved;  // the theme at the save point
        const char* now;
        bool asSaved;
    } cases[] = {
        {"untouched", "coffee", "coffee", true},
        {"changed", "coffee", "tea", false},
        {"added", "", "tea", false},
        {"removed", "coffee", "", false},
        {"blanks the cleaning takes away", "coffee", "  coffee ", true},
    };
    for (const auto& c : cases) {
        Document document;
        document.SetTheme(c.saved);
        // Takes the theme set just before as the one to compare with, so it has to come between
        // the two SetTheme calls.
        document.MarkSavePoint();
        document.SetTheme(c.now);
        EXPECT_EQ(c.asSaved, document.ThemeAsSaved()) << c.what;
    }
}

TEST(DocumentState, TheFrameKeepsWhatTheFileHoldsBesideThePanes) {
    LyricsFile::Contents read;
    read.original = "la la\n";
    read.parody = "da da\n";
    read.before = "Theme: rain\nby me\n";
    read.after = "end notes\n";
    read.lineEnds = LineEnds::kCrLf;
    Document document;
    document.KeepFrame(read);
    EXPECT_EQ("", document.Frame().original) << "the panes hold the text, not the frame";
    EXPECT_EQ("", document.Frame().parody);
    // The theme is read out of the "Theme:" line in the notes before the sections.
    EXPECT_EQ("rain", document.Theme());

    // Joins the given pane texts with the kept notes and line ends, giving the full contents to
    // save.
    const LyricsFile::Contents saved = document.WithPanes("new original\n", "new parody\n");
    EXPECT_EQ("new original\n", saved.original);
    EXPECT_EQ("new parody\n", saved.parody);
    EXPECT_EQ(read.before, saved.before);
    EXPECT_EQ(read.after, saved.after);
    EXPECT_EQ(LineEnds::kCrLf, saved.lineEnds);

    // Setting a theme rewrites its line within the notes, so the frame is ready to save without a
    // further step.
    document.SetTheme("snow");
    EXPECT_EQ("Theme: snow\nby me\n", document.Frame().before) << "the other notes stay";
}

TEST(DocumentState, ClearingLeavesAnUnnamedUnchangedEmptyDocument) {
    Document document;
    EXPECT_FALSE(document.Named());
    EXPECT_EQ("", document.FileName());
    document.SetFileName("/songs/rain.txt");
    EXPECT_TRUE(document.Named());
    EXPECT_EQ("/songs/rain.txt", document.FileName());
    LyricsFile::Contents read;
    read.before = "Theme: rain\n";
    read.lineEnds = LineEnds::kCrLf;
    document.KeepFrame(read);
    document.MarkSavePoint();
    document.SetChanged(true);
    // Leaves a change waiting for a copy, so that Clear has one to drop.
    document.RecoveryDelayAfterChange(At(0));

    document.Clear();
    EXPECT_FALSE(document.Named());
    EXPECT_FALSE(document.Changed());
    EXPECT_FALSE(document.RecoveryCopyDue());
    EXPECT_EQ("", document.Frame().before);
    EXPECT_EQ(LineEnds::kLf, document.Frame().lineEnds);
    EXPECT_TRUE(document.ThemeAsSaved()) << "an empty document has no theme to save";
    // With the changed flag off no copy is due anyway, so the flag is set again to show that the
    // waiting change itself is gone.
    document.SetChanged(true);
    EXPECT_FALSE(document.RecoveryCopyDue()) << "no change waits after clearing";
}

}  // namespace
