// The syllable styling through edits and moves: it covers exactly the
// current line, never stays behind on a line the cursor left or that an
// undo brought back, and never touches another line's own styles.
#include "AppTestSupport.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/fl_draw.H>

#include <cstring>

namespace {

using SyllableEditTest = AppTest;

const Fl_Color kSyl1 = fl_rgb_color(245, 255, 205);

Character* At(Fl_RichTextDisplay* d, int pos) { return d->GetChar(pos); }

// No character from..to carries syllable styling.
void ExpectUnstyled(Fl_RichTextEditor* e, int from, int to, const char* where) {
    for (int pos = from; pos <= to; pos++) {
        Character* c = At(e, pos);
        ASSERT_NE(nullptr, c) << where << " " << pos;
        EXPECT_EQ(e->color(), c->mBackColor) << where << " " << pos;
        EXPECT_EQ(0, ShownStyle(c) & STYLE_BOLD) << where << " " << pos;
        EXPECT_EQ(FL_BLACK, c->mColor) << where << " " << pos;
    }
}

// The deleted block held the styled current line; its undo put the nodes
// back, syllable colours and bold included, on a line that is not current.
TEST_F(SyllableEditTest, UndoneDeletionBringsBackNoOldSyllableColours) {
    Load("happy\nday\n", "happy day\nsunny\n");
    Fl_RichTextEditor* p = w->ParodyEditor();
    PlaceCursor(p, 12);  // after "sun" on row 1, which is styled
    ASSERT_EQ(kSyl1, At(p, 10)->mBackColor);
    p->SelectText(0, 12);
    Key(p, FL_BackSpace, 0, "\b");
    ASSERT_EQ("ny\n", Text(p));
    Key(p, 'z', FL_CTRL, "\x1a");
    ASSERT_EQ("happy day\nsunny\n", Text(p));
    ExpectUnstyled(p, 10, 15, "row 1, not current");
    EXPECT_EQ(kSyl1, At(p, 0)->mBackColor) << "the current row is styled";
}

// The remembered line's length was used after the edit: a Backspace that
// joins two lines, or a shorter text over a selection, unstyled the first
// letters of the next line, and with them that line's own styles.
TEST_F(SyllableEditTest, ShorterLineLeavesTheNextLinesOwnStylesAlone) {
    const struct {
        const char* name;
        const char* parody;
        int cursor, selStart, selEnd;
        const char* typed;
        const char* after;
        int nextLine;  // start of the line with its own styles, after the edit
    } cases[] = {
        {"Backspace at a line start", "happy\nday\nsunny\n", 5, -1, -1, "\b", "happyday\nsunny\n", 9},
        {"a letter over a selection", "happy day\nsunny\n", 4, 0, 4, "x", "x day\nsunny\n", 6},
    };
    for (const auto& k : cases) {
        if (w->Doc().Changed()) mDesktop.choices.push_back(2);  // Don't Save
        Load("happy\n", k.parody);
        Fl_RichTextEditor* p = w->ParodyEditor();
        PlaceCursor(p, k.cursor);
        const int sunny = static_cast<int>(std::string(k.parody).find("sunny"));
        p->Fl_RichTextDisplay::SetSingleStyle(sunny, sunny + 4, STYLE_ITALIC, true);
        if (k.selStart >= 0) p->SelectText(k.selStart, k.selEnd);
        if (k.typed[0] == '\b') Key(p, FL_BackSpace, 0, "\b");
        else Type(p, k.typed);
        ASSERT_EQ(k.after, Text(p)) << k.name;
        for (int pos = k.nextLine; pos < k.nextLine + 5; pos++)
            EXPECT_EQ(STYLE_ITALIC, At(p, pos)->mStyle) << k.name << " " << pos;
    }
}

// The user's bold, italic, underline and strike-through share the nodes
// with the syllable styling: the stress bold was written into the same
// style bits and the unstyling cleared them all, so marks made on the
// current line were gone once the cursor left it (and a later
// strike-through on that line took an earlier bold with it).
TEST_F(SyllableEditTest, TheUsersMarksOnTheCurrentLineOutliveItsStyling) {
    Load("happy day\nsecond line\n", "happy day\nsecond line\n");
    Fl_RichTextEditor* o = w->OriginalEditor();
    PlaceCursor(o, 2);  // row 0, "happy day", is styled: hap is stressed
    const struct {
        int from, to;
        int key;  // Ctrl+key, or 0 for the context menu's strike-through
        int style;
    } marks[] = {
        {6, 8, 'b', STYLE_BOLD}, {0, 4, 'i', STYLE_ITALIC}, {3, 4, 'u', STYLE_UNDERLINE}, {0, 8, 0, STYLE_STRIKE}};
    int want[9] = {};
    for (const auto& m : marks) {
        o->SelectText(m.from, m.to);
        if (m.key) Key(o, m.key, FL_CTRL, "");
        else MainAppWindow::popup_cb(o, reinterpret_cast<void*>(4L));
        for (int pos = m.from; pos <= m.to; pos++) want[pos] |= m.style;
    }
    o->DeselectText();
    for (int pos = 0; pos < 9; pos++) ASSERT_EQ(want[pos], At(o, pos)->mStyle) << "while current " << pos;
    // Still current, the stressed syllable is drawn bold over the marks.
    EXPECT_EQ(STYLE_BOLD | STYLE_ITALIC | STYLE_STRIKE, ShownStyle(At(o, 0)));

    for (int visit : {12, 2, 12}) {  // away, back and away again
        PlaceCursor(o, visit);
        const bool current = visit == 2;
        for (int pos = 0; pos < 9; pos++) {
            EXPECT_EQ(want[pos], At(o, pos)->mStyle) << visit << " " << pos;
            if (!current) {
                EXPECT_EQ(want[pos], ShownStyle(At(o, pos))) << visit << " " << pos;
            }
        }
    }
    ExpectUnstyled(o, 0, 4, "the line left behind");
}

// A longer text over a selection: the remembered length fell short of the
// line, and the red of its last syllables stayed when they no longer clash.
TEST_F(SyllableEditTest, LongerLineIsRestyledToItsEnd) {
    // day (one syllable) | sun (stressed) against py, ny against hap: red.
    Load("happy happy\n", "day sunny\n");
    Fl_RichTextEditor* p = w->ParodyEditor();
    ASSERT_EQ(FL_RED, At(p, 8)->mColor);
    p->SelectText(0, 2);
    static char pasted[] = "happy";
    Fl::e_text = pasted;
    Fl::e_length = 5;
    p->handle(FL_PASTE);
    ASSERT_EQ("happy sunny\n", Text(p));
    // hap|py|sun|ny against hap|py|hap|py: nothing clashes.
    for (int pos = 0; pos < 11; pos++) EXPECT_EQ(FL_BLACK, At(p, pos)->mColor) << pos;
    EXPECT_EQ(STYLE_BOLD, ShownStyle(At(p, 6))) << "sun is stressed";
    EXPECT_EQ(0, ShownStyle(At(p, 10)));
}

// Home and End at a line start move to the line above without the
// editor's cursor-moved notice; the styling followed only other moves.
TEST_F(SyllableEditTest, HomeAndEndAtALineStartRestyleTheLineAbove) {
    const struct {
        int key;
        int wantCursor;
    } cases[] = {{FL_Home, -1}, {FL_End, 4}};
    for (const auto& k : cases) {
        Load("happy\nday\n", "happy\nsunny\n");
        Fl_RichTextEditor* p = w->ParodyEditor();
        PlaceCursor(p, 5);  // after the newline: the start of row 1
        ASSERT_EQ(kSyl1, At(p, 6)->mBackColor);
        Key(p, k.key);
        ASSERT_EQ(k.wantCursor, p->GetCharPos(p->mpCurrentChar)) << k.key;
        EXPECT_EQ(kSyl1, At(p, 0)->mBackColor) << k.key;
        EXPECT_EQ(STYLE_BOLD, ShownStyle(At(p, 0))) << k.key;
        ExpectUnstyled(p, 6, 10, "row 1 after the key");
    }
}

// One row number was kept for both panes: moving the second pane's cursor
// to the row the first pane was on left its styling on its old row.
TEST_F(SyllableEditTest, EachPaneRestylesWhenItsOwnCursorChangesLine) {
    Load("happy\nday\n", "sunny\nabout\n");
    w->mpRowSyncButton->value(0);  // the panes' cursors move on their own
    w->mpRowSyncButton->do_callback();
    Fl_RichTextEditor* o = w->OriginalEditor();
    Fl_RichTextEditor* p = w->ParodyEditor();
    PlaceCursor(p, 7);  // row 1 of the parody
    PlaceCursor(o, 7);  // row 1 of the original
    EXPECT_EQ(kSyl1, At(o, 6)->mBackColor);
    ExpectUnstyled(o, 0, 4, "the original's row 0");
}

// A start the division cannot place lies one byte before its word; it was
// clamped onto the word's first letter (at the line's start) or styled the
// blank before the word, giving it this syllable's colour and bold.
TEST_F(SyllableEditTest, SyllableStartingBeforeItsWordIsSkipped) {
    // 'jumped' by rule: the first start is -1 (stressed), the second 0.
    Load("happy\n", "jumped\n");
    Fl_RichTextEditor* p = w->ParodyEditor();
    for (int pos = 0; pos < 6; pos++) {
        EXPECT_EQ(0, ShownStyle(At(p, pos))) << pos;
        EXPECT_EQ(At(p, 1)->mBackColor, At(p, pos)->mBackColor) << pos;
    }
    Load("happy\n", "we jumped\n");
    ExpectUnstyled(p, 2, 2, "the blank before jumped");
    EXPECT_EQ(0, ShownStyle(At(p, 3)));
}

// Unstyling looks only at the rows edited since the styling and the styled
// row, moved by the edits: a drop of lines above the styled line moves it
// down, and undo and redo bring back styled nodes far from the top.
TEST_F(SyllableEditTest, EditsFarFromTheTopLeaveStylingOnlyOnTheCurrentRow) {
    std::string song;
    for (int i = 0; i < 40; i++) song += (i % 2 ? "happy day\n" : "sunny love\n");
    Load(song, song);
    Fl_RichTextEditor* p = w->ParodyEditor();
    auto lineStart = [&](int line) {
        size_t pos = 0;
        for (int i = 0; i < line; i++) pos = Text(p).find('\n', pos) + 1;
        return static_cast<int>(pos);
    };
    auto expectOnlyCurrentRow = [&](const char* step) {
        const int row = p->GetCursorLine();
        for (Character* c = p->mpFirstChar; c; c = c->mpNext) {
            if (c->mLine == row) continue;
            ASSERT_EQ(p->color(), c->mBackColor) << step << ", row " << c->mLine;
            ASSERT_EQ(FL_BLACK, c->mColor) << step << ", row " << c->mLine;
        }
    };
    PlaceCursor(p, lineStart(30) + 2);
    ASSERT_EQ(kSyl1, At(p, lineStart(30))->mBackColor);
    const int rows = p->mTotalLines;
    Type(p, "a");  // after the load every row may hold styling: the first edit looks at all of them
    Key(p, FL_BackSpace, 0, "\b");

    // A drop of two lines (a styled copy of row 30's start) onto row 10.
    p->SelectText(lineStart(29) + 3, lineStart(30) + 2);
    p->FreeClipboard();  // a drag start replaces the copied chain
    p->mDragging = true;
    Fl_RichTextDisplay::CopyCharacters(p->GetChar(lineStart(29) + 3), p->GetChar(lineStart(30) + 2), &p->mpClipboard);
    p->handle(FL_DND_RELEASE);
    p->mpCurrentChar = p->GetChar(lineStart(10) + 1);
    char* dragged = p->GetText(lineStart(29) + 3, lineStart(30) + 2);
    Fl::e_text = dragged;
    Fl::e_length = static_cast<int>(strlen(dragged));
    p->handle(FL_PASTE);
    free(dragged);
    Fl::e_text = const_cast<char*>("");
    Fl::e_length = 0;
    ASSERT_EQ(rows + 1, p->mTotalLines);
    expectOnlyCurrentRow("drop");
    for (const char* step : {"undo", "redo", "undo"}) {
        if (step[0] == 'u') Key(p, 'z', FL_CTRL, "\x1a");
        else Key(p, 'y', FL_CTRL, "\x19");
        expectOnlyCurrentRow(step);
    }
    // The styled line cut and put back by undo after the cursor left it.
    PlaceCursor(p, lineStart(33) + 2);
    p->SelectText(lineStart(33), lineStart(34) + 3);
    Key(p, 'x', FL_CTRL, "\x18");
    PlaceCursor(p, lineStart(3) + 2);
    Key(p, 'z', FL_CTRL, "\x1a");
    expectOnlyCurrentRow("undo of a cut");
}

}  // namespace
