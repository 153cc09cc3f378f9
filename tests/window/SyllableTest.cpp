// Syllable colours, stress marks and mismatches on the two current lines,
// the settings that switch and colour them, and the numbered band.
#include "AppTestSupport.h"
#include "Snapshot.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/fl_draw.H>

namespace {

// These cases pin the colours of the stress comparison of longer words, as
// with "Weigh one-syllable words" off (WeightsWindowTest has it on).
class SyllableTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        w->SetWeighSyllables(false);
    }
};

const Fl_Color kSyl1 = fl_rgb_color(245, 255, 205);
const Fl_Color kSyl2 = fl_rgb_color(255, 205, 245);

struct Look {
    Fl_Color back;
    int style;
    Fl_Color color;
};

Look At(Fl_RichTextDisplay* d, int pos) {
    Character* c = d->GetChar(pos);
    return {c->mBackColor, ShownStyle(c), c->mColor};
}

// "happy day": hap|py|day, stressed hap (bold), one-syllable day not bold;
// against an identical line nothing clashes.
TEST_F(SyllableTest, ColoursAlternateAndStressedSyllablesAreBold) {
    Load("happy day\nsecond", "happy day\nsecond");
    Fl_RichTextEditor* e = w->OriginalEditor();
    const Fl_Color none = e->color();
    for (int pos : {0, 1, 2}) {  // hap
        EXPECT_EQ(kSyl1, At(e, pos).back) << pos;
        EXPECT_EQ(STYLE_BOLD, At(e, pos).style) << pos;
        EXPECT_EQ(FL_BLACK, At(e, pos).color) << pos;
    }
    for (int pos : {3, 4}) {  // py
        EXPECT_EQ(kSyl2, At(e, pos).back) << pos;
        EXPECT_EQ(0, At(e, pos).style) << pos;
    }
    EXPECT_NE(kSyl2, At(e, 5).back);  // the blank after py keeps no colour
    for (int pos : {6, 7, 8}) {       // day
        EXPECT_EQ(kSyl1, At(e, pos).back) << pos;
        EXPECT_EQ(0, At(e, pos).style) << pos;
    }
    EXPECT_EQ(none, At(e, 9).back);   // the newline
    EXPECT_EQ(none, At(e, 10).back);  // the next line is not styled
    EXPECT_EQ(3, w->mOriginalLine.mNumSyllables);
}

// A numeral counted no syllable in the current line (nor when it ended the
// line, before its line break): "day 99" was one syllable short of "day
// ninety-nine", and the parody's syllables past it were red.
TEST_F(SyllableTest, ANumeralCountsAsTheWordsItIsSungAs) {
    Load("day 99\nsecond", "day ninety-nine\nsecond");
    EXPECT_GT(w->mOriginalLine.mNumSyllables, 2);
    EXPECT_EQ(w->mParodyLine.mNumSyllables, w->mOriginalLine.mNumSyllables);
    Fl_RichTextEditor* o = w->OriginalEditor();
    for (int pos : {4, 5}) EXPECT_NE(o->color(), At(o, pos).back) << pos;  // the digits are coloured
    for (Character* c = w->ParodyEditor()->mpFirstChar; c && c->mChar != '\n'; c = c->mpNext)
        EXPECT_NE(FL_RED, c->mColor);
}

TEST_F(SyllableTest, StressMismatchesAndMissingSyllablesAreRed) {
    Load("happy day\n", "about\n");
    Fl_RichTextEditor* o = w->OriginalEditor();
    Fl_RichTextEditor* p = w->ParodyEditor();
    // hap (primary) against a (none), py (none) against bout (primary),
    // day has no partner: all red. The parody's two syllables clash too.
    for (int pos : {0, 3, 6}) EXPECT_EQ(FL_RED, At(o, pos).color) << pos;
    for (int pos : {0, 1}) EXPECT_EQ(FL_RED, At(p, pos).color) << pos;

    // A one-syllable word never clashes.
    Load("day\n", "about\n");
    EXPECT_EQ(FL_BLACK, At(o, 0).color);
}

// The current line's record held 1,024 syllables: past them a long line
// (a pasted verse without its line breaks) was neither coloured, bold nor red.
TEST_F(SyllableTest, ALineOfMoreThan1024SyllablesIsStyledToItsEnd) {
    std::string go;
    for (int i = 0; i < 1100; i++) go += "go ";
    const int end = static_cast<int>(go.size());
    Load(go + "about\n", go + "happy\n");
    Fl_RichTextEditor* o = w->OriginalEditor();
    Fl_RichTextEditor* p = w->ParodyEditor();
    EXPECT_EQ(1102, w->mOriginalLine.mNumSyllables);
    EXPECT_EQ(1102, w->mParodyLine.mNumSyllables);
    EXPECT_EQ(kSyl1, At(o, end).back);      // a: syllable 1101
    EXPECT_EQ(kSyl2, At(o, end + 1).back);  // bout
    EXPECT_EQ(STYLE_BOLD, At(o, end + 1).style);
    EXPECT_EQ(FL_RED, At(o, end + 1).color);    // bout (stressed) against py
    EXPECT_EQ(STYLE_BOLD, At(p, end).style);    // hap
    EXPECT_EQ(FL_RED, At(p, end).color);        // against a
    EXPECT_EQ(FL_BLACK, At(p, end - 3).color);  // go against go
}

TEST_F(SyllableTest, TypingRestylesTheLineAtEveryKeystroke) {
    Type(w->ParodyEditor(), "sunny");
    Fl_RichTextEditor* p = w->ParodyEditor();
    EXPECT_EQ(2, w->mParodyLine.mNumSyllables);
    EXPECT_EQ(kSyl1, At(p, 0).back);
    EXPECT_EQ(kSyl2, At(p, 3).back);
    Type(p, " day");
    EXPECT_EQ(3, w->mParodyLine.mNumSyllables);
    EXPECT_EQ(kSyl1, At(p, 6).back);

    // A new line: the old one loses its styling, the new one has none yet.
    Type(p, "\n");
    EXPECT_EQ(p->color(), At(p, 0).back);
    EXPECT_EQ(0, At(p, 0).style);
    EXPECT_EQ(nullptr, w->mParodyLine.mpText);
}

TEST_F(SyllableTest, SwitchingHighlightingOffClearsAndOnRestores) {
    Load("happy day\n", "happy day\n");
    Fl_RichTextEditor* o = w->OriginalEditor();
    w->mpSyllableHighlightButton->value(0);
    w->mpSyllableHighlightButton->do_callback();
    EXPECT_EQ(o->color(), At(o, 0).back);
    EXPECT_EQ(0, At(o, 0).style);
    EXPECT_EQ(3, w->mOriginalLine.mNumSyllables);  // still divided

    w->mpSyllableHighlightButton->value(1);
    w->mpSyllableHighlightButton->do_callback();
    EXPECT_EQ(kSyl1, At(o, 0).back);
    EXPECT_EQ(STYLE_BOLD, At(o, 0).style);
}

TEST_F(SyllableTest, ColourChoicesAndTriads) {
    Load("happy day\n", "happy day\n");
    // Triads on: pure red for Syl-1 makes Syl-2 blue and Row green.
    mDesktop.colors.push_back(0xFF0000);
    w->mpSylColor1Button->do_callback();
    EXPECT_EQ(fl_rgb_color(255, 0, 0), w->mpSylColor1Button->color());
    EXPECT_EQ(fl_rgb_color(0, 0, 255), w->mpSylColor2Button->color());
    EXPECT_EQ(fl_rgb_color(0, 255, 0), w->mpRowColorButton->color());
    EXPECT_EQ(fl_rgb_color(0, 255, 0), w->OriginalEditor()->mRowHighlightColor);
    EXPECT_EQ(fl_rgb_color(0, 255, 0), w->ParodyEditor()->mRowHighlightColor);
    EXPECT_EQ(fl_rgb_color(255, 0, 0), At(w->OriginalEditor(), 0).back);

    // Cancelling the chooser changes nothing.
    mDesktop.colors.push_back(0xFFFFFFFFu);
    w->mpRowColorButton->do_callback();
    EXPECT_EQ(fl_rgb_color(0, 255, 0), w->mpRowColorButton->color());

    // Triads off: black for Syl-2 only; black is FL_BLACK, not index 0.
    w->mpColorTriadButton->value(0);
    w->mpColorTriadButton->do_callback();
    mDesktop.colors.push_back(0x000000);
    w->mpSylColor2Button->do_callback();
    EXPECT_EQ(FL_BLACK, w->GetColorBySyllableNum(1));
    EXPECT_EQ(FL_BLACK, At(w->OriginalEditor(), 3).back);
    EXPECT_EQ(fl_rgb_color(255, 0, 0), w->mpSylColor1Button->color());

    // Triads on again: the syllable colours follow the row colour.
    w->mpColorTriadButton->value(1);
    w->mpColorTriadButton->do_callback();
    EXPECT_EQ(fl_rgb_color(255, 0, 0), w->mpSylColor1Button->color());  // (G, B, R) of green
    EXPECT_EQ(fl_rgb_color(0, 0, 255), w->mpSylColor2Button->color());

    const int black[3] = {0, 0, 0};
    EXPECT_EQ(FL_BLACK, MainAppWindow::ToFlColor(black));
}

TEST_F(SyllableTest, TriadHelpExplainsTriads) {
    MainAppWindow::colorTriadHelp_cb(nullptr, w);
    ASSERT_EQ(1u, mDesktop.messages.size());
    EXPECT_EQ(0u, mDesktop.messages[0].find("A color triad is a group of three colors that are evenly\n"));
}

TEST_F(SyllableTest, TheBandNumbersTheSyllablesAndMarksTheCurrentOneGreen) {
    Load("happy day\n", "sunny\n");
    ShowAndDraw();
    Fl::focus(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 3);  // after "sunn": the second syllable
    w->redraw();
    Fl::flush();
    Snapshot screen(w);

    // The band lies 4 pixels under the first row's baseline (y 20).
    const int bandTop = w->ParodyEditor()->y() + 20 + 4;
    const Fl_Color grey = fl_rgb_color(150, 150, 150);
    EXPECT_EQ(grey, screen.At(w->ParodyEditor()->x() + 300, bandTop + 8));
    EXPECT_EQ(grey, screen.At(w->OriginalEditor()->x() + 300, bandTop + 8));
    // Syllable 2 is current in both panes: its box is green; syllable 1's
    // box has the first syllable colour.
    const int px = w->ParodyEditor()->x(), ox = w->OriginalEditor()->x();
    const Fl_Color green = Fl::get_color(FL_GREEN);
    EXPECT_GT(screen.Count(px, bandTop, px + 200, bandTop + 14, green), 100);
    EXPECT_GT(screen.Count(px, bandTop, px + 200, bandTop + 14, kSyl1), 100);
    EXPECT_GT(screen.Count(ox, bandTop, ox + 200, bandTop + 14, green), 100);

    // Highlighting off: no band.
    w->mpSyllableHighlightButton->value(0);
    w->mpSyllableHighlightButton->do_callback();
    w->redraw();
    Fl::flush();
    Snapshot plain(w);
    EXPECT_EQ(0, plain.Count(px + 2, bandTop, px + 400, bandTop + 14, grey));
}

// With the focus outside both panes (a rhyme panel, a menu, a dialog) each
// pane took the other pane's cursor for its band: the numbers differed.
TEST_F(SyllableTest, BothBandsMarkTheSameSyllableWhileTheFocusIsElsewhere) {
    Load("happy day\n", "sunny day\n");
    ShowAndDraw();
    w->HandleFocusChange(w->ParodyEditor());
    Fl::focus(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 7);  // in "day": the third syllable of sun|ny|day
    ASSERT_NE(w->OriginalEditor()->mpCurrentChar, w->OriginalEditor()->GetChar(7)) << "the other cursor elsewhere";
    const Fl_Color green = Fl::get_color(FL_GREEN);
    for (Fl_Widget* focus : {static_cast<Fl_Widget*>(w->ParodyEditor()), static_cast<Fl_Widget*>(w->TopRhymes())}) {
        Fl::focus(focus);
        w->redraw();
        Fl::flush();
        Snapshot screen(w);
        for (Fl_RichTextEditor* e : {w->OriginalEditor(), w->ParodyEditor()}) {
            const int bandTop = e->y() + 20 + 4;
            const int ox = e->x() - e->mHorScrollPos;
            const int third = ox + e->GetChar(6)->mX;  // hap|py|day and sun|ny|day: day starts at 6
            EXPECT_GT(screen.Count(third - 2, bandTop, ox + e->GetChar(9)->mX + 2, bandTop + 14, green), 50)
                << (e == w->ParodyEditor() ? "parody" : "original") << (focus == w->TopRhymes() ? " unfocused" : "");
            EXPECT_EQ(0, screen.Count(ox, bandTop, third - 2, bandTop + 14, green))
                << (e == w->ParodyEditor() ? "parody" : "original") << (focus == w->TopRhymes() ? " unfocused" : "");
        }
    }
}

}  // namespace
