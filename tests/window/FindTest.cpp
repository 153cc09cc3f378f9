// Find and Replace in the window: the bar's keys, matches selected one by one
// (overlapping ones too) with a notice on wrapping, Replace and Replace All
// (undone in one step), and the status line with the song counts, checked
// against the report of the same file.
#include "AppTestSupport.h"

#include "FindBar.h"
#include "ReportCommand.h"
#include "SongCounts.h"
#include "SongMeter.h"
#include "StatusLine.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tile.H>
#include <nlohmann/json.hpp>

#include <cstring>
#include <sstream>

namespace {

// Drives a real window through simulated key events and direct calls, then compares the selection,
// notices, text and geometry with worked values. Most tests go through StartInParody, which shows
// the window, loads a song and puts the cursor before the first parody character, so that expected
// offsets count from a known place. Press feeds keys to the focused widget and Selected turns the
// resulting selection into a string. Steps within a test build on each other: a search starts from
// the selection the previous one left, so reordering them changes the expected values. The status
// line tests reuse the same fixture.
class FindTest : public AppTest {
protected:
    // A key press as FLTK delivers it: to the focused widget first, then up
    // to the window.
    int Press(Fl_Widget* focus, int key, int state = 0, const char* text = "") {
        // FLTK sends a keyboard event to whatever holds the focus, so the focus has to be set
        // before the event is handled.
        Fl::focus(focus);
        Fl::e_keysym = key;
        Fl::e_state = state;
        Fl::e_text = const_cast<char*>(text);
        Fl::e_length = static_cast<int>(strlen(text));
        const int used = Fl::handle(FL_KEYBOARD, w);
        // The event text is a global pointer into the caller's string; it is reset so that later
        // event handling does not read text belonging to this key.
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
        return used;
    }
    // The cursor index names the character it stands after, so -1 means before the first one. A
    // forward search from there can match at offset 0.
    void StartInParody(const std::string& original, const std::string& parody) {
        ShowAndDraw();
        Load(original, parody);
        w->HandleFocusChange(w->ParodyEditor());
        PlaceCursor(w->ParodyEditor(), -1);
    }
    // Offsets are inclusive at both ends and run through the whole text, with a newline counting
    // as one: in "aaab aab\nxaab" the last "aab" is "10-12".
    std::string Selected(Fl_RichTextEditor* e) {
        return e->IsTextSelected() ? std::to_string(e->mSelectStart) + "-" + std::to_string(e->mSelectEnd) : "none";
    }
    Fl_Input* Field() { return w->FindBarWidget()->FindField(); }
};

TEST_F(FindTest, F3SelectsEveryMatchInTurnAndSaysWhenItWraps) {
    StartInParody("one\ntwo", "aaab aab\nxaab");
    EXPECT_FALSE(w->FindBarWidget()->visible());
    // The result 1 shows that some widget or the window used the key, rather than letting it fall
    // through.
    EXPECT_EQ(1, Press(w->ParodyEditor(), 'f', FL_CTRL));
    ASSERT_TRUE(w->FindBarWidget()->visible());
    EXPECT_EQ(Fl::focus(), Field());
    Field()->value("aab");
    Press(Field(), FL_Enter);
    // At offset 0 the text reads "aaa", which fails on its third letter. The search must retry
    // from offset 1 instead of skipping what it has already compared, or it would miss 1-3.
    EXPECT_EQ("1-3", Selected(w->ParodyEditor())) << "starts inside the failed \"aaa\"";
    // Each row starts from the selection of the row before. Going back from 1-3 finds nothing
    // earlier and wraps to 10-12; one more step back gives 5-7 with the wrap notice cleared.
    const struct {
        int key, state;
        const char* selected;
        const char* notice;
    } steps[] = {
        {FL_F + 3, 0, "5-7", ""},
        {FL_F + 3, 0, "10-12", ""},
        {FL_F + 3, 0, "1-3", "Wrapped to the top"},
        {FL_F + 3, FL_SHIFT, "10-12", "Wrapped to the bottom"},
        {FL_Enter, FL_SHIFT, "5-7", ""},
    };
    for (const auto& s : steps) {
        Press(Field(), s.key, s.state);
        EXPECT_EQ(s.selected, Selected(w->ParodyEditor())) << s.selected;
        EXPECT_EQ(s.notice, w->FindBarWidget()->Notice()) << s.selected;
    }
    // A failed search must leave the place alone: the selection stays at 5-7, which is why the
    // later search for "aab" goes on to 10-12.
    Field()->value("zzz");
    Press(w->ParodyEditor(), FL_F + 3);  // F3 from the pane itself
    EXPECT_EQ("Not found", w->FindBarWidget()->Notice());
    EXPECT_EQ("aaab aab\nxaab", Text(w->ParodyEditor()));
    EXPECT_FALSE(w->Doc().Changed());
    Press(Field(), FL_Escape);
    EXPECT_FALSE(w->FindBarWidget()->visible());
    EXPECT_TRUE(w->shown()) << "Escape closes the bar, not the window";
    EXPECT_EQ(Fl::focus(), w->ParodyEditor());

    Field()->value("aab");
    Press(w->ParodyEditor(), FL_F + 3);  // after the bar was closed: the same search
    EXPECT_TRUE(w->FindBarWidget()->visible());
    EXPECT_EQ("10-12", Selected(w->ParodyEditor()));
}

TEST_F(FindTest, MatchCaseAndWholeWordNarrowTheSearch) {
    StartInParody("x", "Love glove love LOVE");
    Press(w->ParodyEditor(), 'f', FL_CTRL);
    Field()->value("love");
    w->FindBarWidget()->WholeWordButton()->value(1);
    // "glove" holds "love" at 6-9, which whole word skips. The fourth press wraps back to the
    // first match.
    const char* expected[] = {"0-3", "11-14", "16-19", "0-3"};
    for (const char* e : expected) {
        Press(Field(), FL_F + 3);
        EXPECT_EQ(e, Selected(w->ParodyEditor()));
    }
    // From 0-3, matching case leaves 11-14 as the sole candidate, since "Love" and "LOVE" differ.
    // The next press wraps round to the same match and still has to say so.
    w->FindBarWidget()->MatchCaseButton()->value(1);
    Press(Field(), FL_F + 3);
    EXPECT_EQ("11-14", Selected(w->ParodyEditor()));
    Press(Field(), FL_F + 3);
    EXPECT_EQ("11-14", Selected(w->ParodyEditor()));
    EXPECT_EQ("Wrapped to the top", w->FindBarWidget()->Notice());
}

// A selection on one line is what Ctrl+H offers to replace.
TEST_F(FindTest, ReplaceChangesTheSelectedMatchAndMovesOn) {
    StartInParody("x", "don\xE2\x80\x99t stop, don't stop");
    // Offsets count characters, not bytes: the curly apostrophe takes three bytes but one
    // position, so 0 to 4 covers the whole word.
    w->ParodyEditor()->SelectText(0, 4);
    Press(w->ParodyEditor(), 'h', FL_CTRL);
    EXPECT_EQ("don\xE2\x80\x99t", w->FindBarWidget()->Pattern());
    EXPECT_EQ(Fl::focus(), w->FindBarWidget()->ReplaceField());
    w->FindBarWidget()->ReplaceField()->value("won\xE2\x80\x99t");
    Press(w->FindBarWidget()->ReplaceField(), FL_Enter);  // the selection is a match: replaced
    EXPECT_EQ("won\xE2\x80\x99t stop, don't stop", Text(w->ParodyEditor()));
    EXPECT_EQ("Not found", w->FindBarWidget()->Notice()) << "the straight apostrophe is not the curly one";
    EXPECT_TRUE(w->Doc().Changed());
    // The analysis is read straight after the replacement, with no event loop run between, so it
    // must already hold the new text.
    EXPECT_EQ("won\xE2\x80\x99t stop, don't stop", w->Meter()->Analysis().Line(SongAnalysis::PARODY, 0).text);
}

TEST_F(FindTest, ReplaceAllIsUndoneAndRedoneInOneStep) {
    const std::string parody = "love me, love me\nglove love\nLove";
    StartInParody("a\nb\nc", parody);
    // Typed at the very start, this pushes every parody line down by one, which is why "glove hug"
    // is found at line index 2 below.
    Type(w->ParodyEditor(), "\n");  // one step, whatever groups typing
    Press(w->ParodyEditor(), 'h', FL_CTRL);
    Field()->value("love");
    w->FindBarWidget()->WholeWordButton()->value(1);
    w->FindBarWidget()->ReplaceField()->value("hug");
    int notices = 0;
    // The counter is passed as the callback's user data and goes up once per notification, however
    // many edits that notification covers.
    w->ParodyEditor()->AddTextModifiedCallback([](Fl_RichTextEditor*, void* n) { ++*static_cast<int*>(n); }, &notices);
    w->FindBarWidget()->Act(FindBar::kReplaceAll);
    const std::string replaced = "\nhug me, hug me\nglove hug\nHug";  // "Love" keeps its capital
    EXPECT_EQ(replaced, Text(w->ParodyEditor()));
    EXPECT_EQ("4 replaced (one undo)", w->FindBarWidget()->Notice());
    // Four matches, each a removal and an insertion, make the eight edits.
    EXPECT_EQ(1, notices) << "eight edits, one action: one notice";
    EXPECT_EQ("glove hug", w->Meter()->Analysis().Line(SongAnalysis::PARODY, 2).text);
    Press(w->ParodyEditor(), 'z', FL_CTRL);
    EXPECT_EQ("\n" + parody, Text(w->ParodyEditor())) << "one Ctrl+Z undoes every replacement";
    EXPECT_EQ(2, notices);
    Press(w->ParodyEditor(), 'y', FL_CTRL);
    EXPECT_EQ(replaced, Text(w->ParodyEditor()));
    Press(w->ParodyEditor(), 'z', FL_CTRL);
    Press(w->ParodyEditor(), 'z', FL_CTRL);
    EXPECT_EQ(parody, Text(w->ParodyEditor())) << "the typing before it is a step of its own";

    // Overlapping matches: each replacement keeps clear of the one before.
    Field()->value("aa");
    // Whole word has to be off here, because "aa" inside "aaaaa" is not a word by itself.
    w->FindBarWidget()->WholeWordButton()->value(0);
    w->FindBarWidget()->ReplaceField()->value("");
    PlaceCursor(w->ParodyEditor(), -1);
    Type(w->ParodyEditor(), "aaaaa ");
    w->FindBarWidget()->Act(FindBar::kReplaceAll);
    // In "aaaaa" the pairs at 0-1 and 2-3 are removed. The pair at 1-2 overlaps the first and is
    // passed over, and the last "a" has no partner, so one "a" remains.
    EXPECT_EQ("a " + parody, Text(w->ParodyEditor()));
}

// The bar and the status line take room from the panes and cover none of
// the window's controls, at the usual size and at 1024x700.
TEST_F(FindTest, BarsFitUnderThePanesAtEverySize) {
    ShowAndDraw();
    for (auto size : {std::make_pair(1300, 800), std::make_pair(1024, 700), std::make_pair(800, 600)}) {
        w->size(size.first, size.second);
        // Open comes before closed, so each new size is applied with the bar hidden and the bar is
        // then opened into the resized window.
        for (bool open : {true, false}) {
            if (open) w->OpenFindBar(false);
            else w->CloseFindBar();
            Fl::check();
            const std::string at = std::to_string(size.first) + "x" + std::to_string(size.second);
            EXPECT_EQ(w->h(), w->StatusLineWidget()->y() + w->StatusLineWidget()->h()) << at;
            const int panesEnd = w->mpTile->y() + w->mpTile->h();
            // The panes must end exactly where the next strip begins: the bar when it is open, the
            // status line otherwise. Equality rules out a gap as well as an overlap.
            EXPECT_EQ(open ? w->FindBarWidget()->y() : w->StatusLineWidget()->y(), panesEnd) << at;
            if (!open) continue;
            EXPECT_EQ(w->StatusLineWidget()->y(), w->FindBarWidget()->y() + w->FindBarWidget()->h()) << at;
            for (int i = 0; i < w->FindBarWidget()->children(); i++) {
                Fl_Widget* c = w->FindBarWidget()->child(i);
                EXPECT_LE(c->x() + c->w(), w->w()) << at << " child " << i;
                for (int j = i + 1; j < w->FindBarWidget()->children(); j++) {
                    Fl_Widget* d = w->FindBarWidget()->child(j);
                    // A child of zero width takes up no room, so it cannot overlap a neighbour.
                    if (c->w() == 0 || d->w() == 0) continue;
                    // x plus width is one past the last pixel, so children may touch. Only
                    // horizontal extents are compared, which treats the bar as a single row.
                    EXPECT_TRUE(c->x() + c->w() <= d->x() || d->x() + d->w() <= c->x())
                        << at << " children " << i << " and " << j << " overlap";
                }
            }
        }
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own while keeping the
// helpers.
class StatusLineTest : public FindTest {};

// The counts in the status line are the counts `--report` gives for the file.
TEST_F(StatusLineTest, CountsAreThoseOfTheReport) {
    const std::string song = std::string(QUORVA_SOURCE_DIR) + "/examples/twinkle-coffee-cup.txt";
    ShowAndDraw();
    w->OpenFile(song.c_str());
    std::ostringstream out, err;
    // The report writes JSON into a string stream and uses the window's own data folder, so both
    // sides count with the same data.
    ASSERT_EQ(0, ReportCommand::Run(song, true, out, err, w->mAppPath + "/data")) << err.str();
    const nlohmann::json counts = nlohmann::json::parse(out.str())["counts"];
    auto paneCounts = [&](const char* pane) {
        PaneCounts c;
        c.lines = counts[pane]["lines"];
        c.words = counts[pane]["words"];
        c.syllables = counts[pane]["syllables"];
        return c;
    };
    const PaneCounts original = paneCounts("original"), parody = paneCounts("parody");
    // Fixed numbers guard against both sides agreeing on wrong counts, such as all zeros.
    EXPECT_EQ(12, original.lines);
    EXPECT_EQ(64, original.words);
    EXPECT_EQ(StatusLine::Text(1, 1, &original, &parody), w->StatusLineWidget()->Text());

    // Typing keeps them current; the place is the pane's with the focus.
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 28);  // after "cup,"
    Type(w->ParodyEditor(), " my friend");
    PaneCounts more = parody;
    // "my" and "friend" add two words of one syllable each; the line count stays. Index 28 has 29
    // characters up to it, and ten typed ones make 39, so the cursor is at column 40.
    more.words += 2;
    more.syllables += 2;
    EXPECT_EQ(StatusLine::Text(1, 40, &original, &more), w->StatusLineWidget()->Text());
    Key(w->ParodyEditor(), FL_Down);
    EXPECT_EQ(0u, w->StatusLineWidget()->Text().find("  Line 2, col ")) << w->StatusLineWidget()->Text();
    // Home and End move the cursor within the line: the column follows.
    Key(w->ParodyEditor(), FL_End);
    // Finding the text at position 0 means the line starts with it. The space after the number
    // keeps "col 25" from matching a longer number.
    EXPECT_EQ(0u, w->StatusLineWidget()->Text().find("  Line 2, col 25 ")) << w->StatusLineWidget()->Text();
    Key(w->ParodyEditor(), FL_Home);
    EXPECT_EQ(0u, w->StatusLineWidget()->Text().find("  Line 2, col 1 ")) << w->StatusLineWidget()->Text();
}

TEST_F(StatusLineTest, CountsOffLeaveTheCursorPlaceAndAreRemembered) {
    ShowAndDraw();
    Load("one two", "three");
    w->mpSyllableCountsButton->value(0);  // the gutters hidden too
    // Setting a button's value in FLTK does not run its callback, so the test calls it.
    w->syllableCounts_cb(w->mpSyllableCountsButton, w);
    EXPECT_TRUE(w->Meter()->Analysing()) << "the counts keep the analysis";
    w->SetCountsShown(false);
    EXPECT_FALSE(w->Meter()->Analysing()) << "nothing needs it: typing costs what it did";
    EXPECT_EQ("  Line 1, col 1", w->StatusLineWidget()->Text());
    // Settings are read afresh from the file, and the default of true means that a false result
    // can only come from a stored value.
    AppSettings saved(w->mSettings.Path());
    std::string error;
    ASSERT_TRUE(saved.Load(error)) << error;
    EXPECT_FALSE(saved.GetBool("songCounts", true));
    // Analysis had stopped, so showing the counts must start it again and fill them in at once,
    // without an edit to trigger it.
    w->SetCountsShown(true);
    EXPECT_NE(std::string::npos, w->StatusLineWidget()->Text().find("Parody 1 word, 1 syllable, 1 line"))
        << w->StatusLineWidget()->Text();
}

}  // namespace
