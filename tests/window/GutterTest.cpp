// The meter gutters with the rhyme-scheme letters, the "Syllable counts"
// setting, and the room the syllable band gets under the current row.
#include "AppTestSupport.h"
#include "FindBar.h"
#include "Snapshot.h"
#include "SongMeter.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tooltip.H>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

using GutterTest = AppTest;

const Fl_Color kRed = fl_rgb_color(255, 0, 0);
const Fl_Color kLetterBlue = fl_rgb_color(30, 60, 150);
const Fl_Color kBandGrey = fl_rgb_color(150, 150, 150);

std::string ExampleSong() {
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/examples/twinkle-coffee-cup.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The screen rows of a gutter row: from the top of its text to its baseline.
struct Row {
    int top, baseline;
};
Row RowOf(MainAppWindow* w, SongAnalysis::Pane pane, int row) {
    MeterGutter& gutter = w->Meter()->Gutter(pane);
    const int baseline = gutter.RowBaseline(row);
    return {baseline - 12, baseline + 1};  // the glyphs of the gutter's font
}

TEST_F(GutterTest, TheExampleSongShowsCountsAndLettersInBothGutters) {
    w->OpenFile(mFolder.Put("song.txt", ExampleSong()).c_str());
    // Break the rhyme of parody line 2 ("up" -> "down") and lengthen it.
    Fl_RichTextEditor* parody = w->ParodyEditor();
    const int lineEnd = static_cast<int>(Text(parody).find('\n', Text(parody).find('\n') + 1));
    PlaceCursor(parody, lineEnd - 2);  // after "up" of line 2, before "!"
    Type(parody, " and down");
    ShowAndDraw();
    Snapshot shot(w);

    const SongAnalysis& song = w->Meter()->Analysis();
    EXPECT_EQ('A', song.Mark(SongAnalysis::ORIGINAL, 0).letter);
    EXPECT_EQ('B', song.Mark(SongAnalysis::ORIGINAL, 2).letter);
    EXPECT_TRUE(song.Mark(SongAnalysis::PARODY, 1).broken);
    EXPECT_TRUE(song.CountDiffers(1));
    EXPECT_FALSE(song.CountDiffers(0));

    const int width = w->Meter()->Gutter(SongAnalysis::PARODY).Width();
    ASSERT_GT(width, 20);
    auto redIn = [&](Fl_RichTextEditor* e, SongAnalysis::Pane pane, int row) {
        Row r = RowOf(w, pane, row);
        return shot.Count(e->x(), r.top, e->x() + width, r.baseline, kRed);
    };
    auto blueIn = [&](Fl_RichTextEditor* e, SongAnalysis::Pane pane, int row) {
        Row r = RowOf(w, pane, row);
        return shot.Count(e->x(), r.top, e->x() + width, r.baseline, kLetterBlue);
    };
    auto inkIn = [&](Fl_RichTextEditor* e, SongAnalysis::Pane pane, int row) {
        Row r = RowOf(w, pane, row);
        return shot.Dark(e->x() + 3, r.top, e->x() + width, r.baseline);  // right of the frame
    };
    Fl_RichTextEditor* original = w->OriginalEditor();
    // Row 1 fits and rhymes: a grey count and a blue letter in both panes, no red.
    EXPECT_GT(blueIn(original, SongAnalysis::ORIGINAL, 0), 5);
    EXPECT_GT(blueIn(parody, SongAnalysis::PARODY, 0), 5);
    EXPECT_EQ(0, redIn(parody, SongAnalysis::PARODY, 0));
    // Row 2: the count is red in both panes, the parody's letter is red too.
    EXPECT_GT(redIn(original, SongAnalysis::ORIGINAL, 1), 5);
    EXPECT_GT(redIn(parody, SongAnalysis::PARODY, 1), 10);
    EXPECT_EQ(0, blueIn(parody, SongAnalysis::PARODY, 1));
    EXPECT_GT(blueIn(original, SongAnalysis::ORIGINAL, 1), 5);
    // Row 7 is blank: nothing in its gutter.
    EXPECT_EQ(0, inkIn(original, SongAnalysis::ORIGINAL, 6) + redIn(parody, SongAnalysis::PARODY, 6) +
                     blueIn(parody, SongAnalysis::PARODY, 6));
    // The text starts right of the gutter.
    EXPECT_GE(parody->mpFirstChar->mX, width);

    // The tooltip of the broken letter names the line to rhyme with.
    Row r = RowOf(w, SongAnalysis::PARODY, 1);
    Fl_RichTextEditor* under = nullptr;
    std::string tip = w->Meter()->TooltipAt(parody->x() + 5, r.baseline - 3, &under);
    EXPECT_EQ(parody, under);
    EXPECT_NE(std::string::npos, tip.find("\"down\" should rhyme with line 1 (\"cup\")")) << tip;
    EXPECT_NE(std::string::npos, tip.find("the original line has 7")) << tip;
    w->ShowGutterTooltip(parody->x() + 5, r.baseline - 3);
    EXPECT_EQ(parody, Fl_Tooltip::current());
}

TEST_F(GutterTest, GuttersScrollWithTheTextAndStayLevel) {
    std::string original, parody;
    for (int i = 0; i < 80; i++) {
        original += "happy day " + std::to_string(i) + "\n";
        parody += "love\n";
    }
    Load(original, parody);
    ShowAndDraw();
    w->ParodyEditor()->mTopLine = 40;
    w->ParodyEditor()->ResyncPair();
    for (SongAnalysis::Pane pane : {SongAnalysis::ORIGINAL, SongAnalysis::PARODY}) {
        EXPECT_EQ(w->ParodyEditor()->y() + w->ParodyEditor()->mTopMargin + w->ParodyEditor()->RowOffset(40),
                  w->Meter()->Gutter(pane).RowBaseline(40));
    }
    EXPECT_EQ(RowOf(w, SongAnalysis::ORIGINAL, 45).baseline, RowOf(w, SongAnalysis::PARODY, 45).baseline);
}

// The gutter writes counts for the rows whose text the pane draws, the row
// cut off at the bottom among them, and for no row below it. The rows the
// text is drawn in show on the screen as the selection's colour, which
// fills each selected row from its top down to its next; the sideways
// scroll bar, which would cover the text's last pixels, is hidden. The
// window's height goes through a whole row height, so the text's bottom
// cuts the last row at every depth.
TEST_F(GutterTest, CountsAreWrittenForTheRowsWhoseTextIsDrawnAndNoOthers) {
    std::string original, parody;
    for (int i = 0; i < 80; i++) {
        original += "happy day\n";
        parody += "all is well\n";
    }
    Load(original, parody);
    ShowAndDraw();
    Fl::focus(w->mpRowSyncButton);  // the selection in a pane without focus
    const Fl_Color kSelection = 0xAAC8FF00;
    const int lineHeight = w->OriginalEditor()->mLineHeight;
    ASSERT_GT(lineHeight, 10);
    int rowsCut = 0;
    for (int height = 700; height < 700 + lineHeight; height++) {
        w->size(1300, height);
        for (SongAnalysis::Pane pane : {SongAnalysis::ORIGINAL, SongAnalysis::PARODY}) {
            Fl_RichTextEditor* e = pane == SongAnalysis::ORIGINAL ? w->OriginalEditor() : w->ParodyEditor();
            e->SelectText(0, static_cast<int>(Text(e).size()) - 1);
            e->mHorScrollbar.hide();
            w->redraw();
            Fl::check();
            Snapshot shot(w);
            const MeterGutter& gutter = w->mpSongMeter->Gutter(pane);
            const int textLeft = e->x() + gutter.Width() + MeterGutter::kTextMargin;
            const int textBottom = e->y() + e->TextAreaHeight();
            std::vector<int> drawn;  // the rows with the selection's colour on the screen
            for (int row = e->mTopLine; row < e->mTopLine + e->mNumVisibleLines + 3; row++) {
                const int baseline = gutter.RowBaseline(row);
                const int top = std::max(baseline - lineHeight + 4, e->y());
                if (shot.Count(textLeft, top, textLeft + 100, std::min(baseline + 4, textBottom), kSelection) > 0)
                    drawn.push_back(row);
                if (baseline - lineHeight + 4 < textBottom && baseline + 4 > textBottom) rowsCut++;
            }
            EXPECT_EQ(drawn, gutter.RowsDrawn()) << "window height " << height;
        }
    }
    EXPECT_GT(rowsCut, 0);  // some heights cut a row in two
}

TEST_F(GutterTest, TheSettingHidesTheGutterAndIsRemembered) {
    Load("happy day\n", "love\n");
    EXPECT_TRUE(w->mpSyllableCountsButton->value());
    const int shownMargin = w->ParodyEditor()->mLeftMargin;
    EXPECT_GT(shownMargin, MeterGutter::kTextMargin);

    w->mpSyllableCountsButton->value(0);
    w->mpSyllableCountsButton->do_callback();
    EXPECT_EQ(MeterGutter::kTextMargin, w->ParodyEditor()->mLeftMargin);
    EXPECT_EQ(MeterGutter::kTextMargin, w->ParodyEditor()->mpFirstChar->mX);
    ShowAndDraw();
    Snapshot plain(w);
    const int px = w->ParodyEditor()->x();
    EXPECT_EQ(0, plain.Count(px, 130, px + 40, 400, fl_rgb_color(236, 236, 236)));

    // Saved at once in our settings file, and read by the next window.
    std::ifstream settings(w->mSettings.Path());
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("\"syllableCounts\": false")) << text.str();
    w->hide();
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_FALSE(w->mpSyllableCountsButton->value());
    EXPECT_FALSE(w->Meter()->Shown());
    EXPECT_EQ(MeterGutter::kTextMargin, w->ParodyEditor()->mLeftMargin);
}

TEST_F(GutterTest, TypingUpdatesOnlyTheTouchedLine) {
    Load("happy day\nlove\nhappy", "love\nlove\nlove");
    const long before = w->Meter()->Analysis().LineCount(SongAnalysis::PARODY);
    EXPECT_EQ(3, before);
    const SongAnalysis& song = w->Meter()->Analysis();
    LineAnalyzer& analyzer = const_cast<SongAnalysis&>(song).Analyzer();
    const long divided = analyzer.DividedLines();
    PlaceCursor(w->ParodyEditor(), 8);  // end of line 2
    Type(w->ParodyEditor(), " day");
    EXPECT_EQ(divided + 4, analyzer.DividedLines()) << "one line, once a keystroke";
    EXPECT_EQ(2, song.Line(SongAnalysis::PARODY, 1).syllables);
    EXPECT_TRUE(song.CountDiffers(1));
    Type(w->ParodyEditor(), "\nnew");
    EXPECT_EQ(4, song.LineCount(SongAnalysis::PARODY));
    EXPECT_EQ("new", song.Line(SongAnalysis::PARODY, 2).text);
    EXPECT_EQ("love", song.Line(SongAnalysis::PARODY, 3).text);
}

// Editing line 2, line 3 stays readable: the band sits in room of its own.
TEST_F(GutterTest, TheBandCoversNoText) {
    Load("happy day\nhappy day\nhappy day\nhappy day", "love love\nlove love\nlove love\nlove love");
    ShowAndDraw();
    Key(w->ParodyEditor(), FL_Down);  // to line 2, in both panes
    w->redraw();
    Fl::flush();
    Snapshot shot(w);

    for (Fl_RichTextEditor* e : {w->OriginalEditor(), w->ParodyEditor()}) {
        EXPECT_EQ(1, e->mRoomRows[0]);
        EXPECT_EQ(-1, e->mRoomRows[1]) << "one room when both current rows agree";
        EXPECT_EQ(MainAppWindow::kBandRoom, e->mRoomHeight);
        const int lh = e->mLineHeight;
        const int y0 = e->y() - e->mTopLine * lh;
        const int baseline2 = y0 + e->mTopMargin + lh;                        // row 2 (index 1)
        const int baseline3 = y0 + e->mTopMargin + 2 * lh + e->RowOffset(2);  // row 3, below the band
        EXPECT_EQ(baseline2 + lh + MainAppWindow::kBandRoom, baseline3);
        const int textLeft = e->x() + e->mLeftMargin;
        // The band is there, under row 2 ...
        EXPECT_GT(shot.Count(textLeft, baseline2 + 4, textLeft + 300, baseline2 + 20, kBandGrey), 100);
        // ... and row 3's text is drawn whole, with no band grey over it.
        EXPECT_GT(shot.Dark(textLeft, baseline3 - 14, textLeft + 150, baseline3 + 3), 40);
        EXPECT_EQ(0, shot.Count(textLeft, baseline3 - lh + 5, textLeft + 300, baseline3 + 4, kBandGrey));
    }
    // The rows stay level while the cursor moves, and a click finds the row under it.
    Key(w->ParodyEditor(), FL_Down);
    Key(w->ParodyEditor(), FL_Down);  // line 4
    EXPECT_EQ(3, w->OriginalEditor()->mRoomRows[0]);
    EXPECT_EQ(3, w->ParodyEditor()->mRoomRows[0]);
    Fl_RichTextEditor* e = w->ParodyEditor();
    bool past = false;
    const int baseline3 = e->y() + e->mTopMargin + 2 * e->mLineHeight;
    EXPECT_EQ(20, e->ConvertPixelToCharPos(e->x() + e->mLeftMargin + 1, baseline3 - 5, past));
    for (int i = 0; i < 3; i++) Key(w->ParodyEditor(), FL_Up);  // line 1
    const int below = e->y() + e->mTopMargin + 2 * e->mLineHeight + e->RowOffset(2);
    EXPECT_EQ(20, e->ConvertPixelToCharPos(e->x() + e->mLeftMargin + 1, below - 5, past));

    // Highlighting off: no band, no room.
    w->mpSyllableHighlightButton->value(0);
    w->mpSyllableHighlightButton->do_callback();
    EXPECT_EQ(-1, w->ParodyEditor()->mRoomRows[0]);
    EXPECT_EQ(0, w->ParodyEditor()->RowOffset(3));
}

// A parody line beyond the original's end was compared with the original's
// last line, and a line beside an empty one had every syllable and its
// count red: with nothing beside it, the line is neutral.
TEST_F(GutterTest, ALineWithNothingBesideItIsNeutral) {
    const struct {
        const char* name;
        const char* original;
        const char* parody;
        int cursor;  // in the parody's row 1
    } cases[] = {
        {"beside an empty line", "love\n\nlove", "love\nhappy day\nlove", 8},
        {"beyond the original's end", "happy day", "happy day\nabout", 13},
    };
    for (const auto& k : cases) {
        if (w->Doc().Changed()) mDesktop.choices.push_back(2);  // Don't Save
        Load(k.original, k.parody);
        Fl_RichTextEditor* parody = w->ParodyEditor();
        PlaceCursor(parody, k.cursor);
        ASSERT_EQ(1, parody->GetCursorLine()) << k.name;
        ASSERT_GT(w->mParodyLine.mNumSyllables, 1) << k.name;
        const int lineStart = w->mParodyLine.mLineStart;
        for (int pos = lineStart; pos < lineStart + 5; pos++)
            EXPECT_EQ(FL_BLACK, parody->GetChar(pos)->mColor) << k.name << " " << pos;
        ShowAndDraw();
        Snapshot shot(w);
        const Row r = RowOf(w, SongAnalysis::PARODY, 1);
        const int width = w->Meter()->Gutter(SongAnalysis::PARODY).Width();
        EXPECT_GT(shot.Dark(parody->x() + 3, r.top, parody->x() + width, r.baseline), 5) << k.name << ": a count";
        EXPECT_EQ(0, shot.Count(parody->x(), r.top, parody->x() + width, r.baseline, kRed)) << k.name;
        EXPECT_EQ(std::string::npos, w->Meter()->Gutter(SongAnalysis::PARODY).Describe(1).find("line has")) << k.name;
    }
}

// The tip's area was given in window coordinates where FLTK takes it
// relative to the editor: the tip showed an editor's height (about 140
// pixels) below the pointer, over other lines.
TEST_F(GutterTest, TheTooltipShowsAtThePointer) {
    Load("happy day\nlove\nhappy day\nlove", "happy day\nlove\nhappy day\nday");
    ShowAndDraw();
    Fl_Tooltip::enable();
    Fl_Tooltip::delay(0.0f);
    Fl_RichTextEditor* parody = w->ParodyEditor();
    const Row r = RowOf(w, SongAnalysis::PARODY, 3);
    const int x = parody->x() + 5, y = r.baseline - 3;
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = w->x_root() + x;
    Fl::e_y_root = w->y_root() + y;
    w->ShowGutterTooltip(x, y);
    Fl_Window* tip = nullptr;
    for (int i = 0; i < 100 && !tip; i++) {
        Fl::wait(0.02);
        for (Fl_Window* t = Fl::first_window(); t; t = Fl::next_window(t))
            if (t->tooltip_window() && t->visible()) tip = t;
    }
    ASSERT_NE(nullptr, tip);
    const int below = tip->y() - Fl::e_y_root;
    EXPECT_GE(below, 0);
    EXPECT_LE(below, parody->mLineHeight + 4) << "the tip's top, under the pointer's row";
    Fl_Tooltip::exit(parody);
}

// After an edit the meter reads only the lines the pane reports as edited:
// edits far below the top (a paste over a selection, a paste of lines, a
// cut across lines, a drop, Replace All, undo and redo) leave every line's
// analysis as a fresh reading of the whole text gives it.
class GutterSyncTest : public GutterTest {
protected:
    Fl_RichTextEditor* p() { return w->ParodyEditor(); }
    int LineStart(int line) {
        const std::string text = Text(p());
        size_t pos = 0;
        for (int i = 0; i < line; i++) pos = text.find('\n', pos) + 1;
        return static_cast<int>(pos);
    }
    void Paste(const char* text) {
        Fl::e_text = const_cast<char*>(text);
        Fl::e_length = static_cast<int>(strlen(text));
        p()->handle(FL_PASTE);
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
    }
    // The analysis as kept, then as read afresh from the whole text.
    void ExpectFresh(const std::string& step) {
        const SongAnalysis& song = w->Meter()->Analysis();
        std::vector<std::string> lines;
        std::stringstream text(Text(p()) + "\n");
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        ASSERT_EQ(static_cast<int>(lines.size()), song.LineCount(SongAnalysis::PARODY)) << step;
        std::vector<std::pair<int, char>> kept;
        for (int i = 0; i < song.LineCount(SongAnalysis::PARODY); i++) {
            EXPECT_EQ(lines[i], song.Line(SongAnalysis::PARODY, i).text) << step << ", line " << i;
            kept.emplace_back(song.Line(SongAnalysis::PARODY, i).syllables, song.Mark(SongAnalysis::PARODY, i).letter);
        }
        w->Meter()->Reload();
        for (int i = 0; i < song.LineCount(SongAnalysis::PARODY); i++) {
            EXPECT_EQ(song.Line(SongAnalysis::PARODY, i).syllables, kept[i].first) << step << ", line " << i;
            EXPECT_EQ(song.Mark(SongAnalysis::PARODY, i).letter, kept[i].second) << step << ", line " << i;
        }
    }
};

TEST_F(GutterSyncTest, EditsFarFromTheTopLeaveNoStaleCounts) {
    std::string song;
    for (int i = 0; i < 40; i++) song += (i % 2 ? "happy love\n" : "love day\n");
    Load(song, song);
    ExpectFresh("loaded");

    p()->SelectText(LineStart(30), LineStart(30) + 3);  // "love" of line 30
    Paste("sunny");
    ExpectFresh("paste over a selection");
    PlaceCursor(p(), LineStart(12) - 1);  // after the newline that ends line 11
    Paste("sunny ");
    ExpectFresh("paste at a line start");
    PlaceCursor(p(), LineStart(25) + 2);
    Paste("day\nhappy happy\nlove");
    ExpectFresh("paste of lines");
    p()->SelectText(LineStart(31), LineStart(31) + 5);  // "happy" at the start of line 31
    Key(p(), 'x', FL_CTRL, "\x18");
    ExpectFresh("cut at a line start");
    p()->SelectText(LineStart(33) + 4, LineStart(35) + 2);
    Key(p(), 'x', FL_CTRL, "\x18");
    ExpectFresh("cut across lines");
    for (const char* step : {"undo", "undo", "redo", "undo"}) {
        if (step[0] == 'u') Key(p(), 'z', FL_CTRL, "\x1a");
        else Key(p(), 'y', FL_CTRL, "\x19");
        ExpectFresh(step);
    }

    // A drop: the dragged copy goes in at the drop point, the source stays.
    p()->SelectText(LineStart(37), LineStart(37) + 4);
    p()->FreeClipboard();  // a drag start replaces the copied chain
    p()->mDragging = true;
    Fl_RichTextDisplay::CopyCharacters(p()->GetChar(LineStart(37)), p()->GetChar(LineStart(37) + 4), &p()->mpClipboard);
    p()->handle(FL_DND_RELEASE);
    p()->mpCurrentChar = p()->GetChar(LineStart(20) + 1);
    char* dragged = p()->GetText(LineStart(37), LineStart(37) + 4);
    Paste(dragged);
    free(dragged);
    ExpectFresh("drop");

    w->HandleFocusChange(p());
    w->FindBarWidget()->FindField()->value("love");
    w->FindBarWidget()->ReplaceField()->value("sunny");
    w->FindBarWidget()->Act(FindBar::kReplaceAll);
    ASSERT_EQ(std::string::npos, Text(p()).find("love"));
    ExpectFresh("replace all");
    Key(p(), 'z', FL_CTRL, "\x1a");
    ExpectFresh("undo of replace all");
}

}  // namespace
