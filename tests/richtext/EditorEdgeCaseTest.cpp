// Editing at the edges: a paste that arrives after the key handler, Down
// from a row above the view, Shift+Up at the text's start, style keys on a
// range that selects nothing, and a drop below the last row.
#include "EditorFixture.h"

namespace {

// What FLTK delivers when another program's clipboard or a drop arrives.
void Deliver(Fl_RichTextEditor* e, const std::string& text) {
    static std::string held;
    held = text;
    Fl::e_text = &held[0];
    Fl::e_length = static_cast<int>(held.size());
    e->handle(FL_PASTE);
}

bool CursorInView(Fl_RichTextEditor* e) {
    int x, y, line;
    e->GetCursorPos(x, y, line);
    int sb = Fl_RichTextEditor::GetScrollbarWidth();
    return x >= e->mHorScrollPos && x - e->mHorScrollPos <= e->w() - sb && line >= e->mTopLine &&
           line < e->mTopLine + e->mNumVisibleLines;
}

// The paste from another program arrives after Ctrl+V's handler has
// scrolled; the cursor at the end of a long pasted row was left off-screen.
TEST_F(EditorTest, PasteFromAnotherProgramScrollsToTheCursor) {
    const std::string longRow(300, 'w');
    const struct {
        const char* name;
        std::string text;
        bool ownCopy;  // our own copy of the text: a styled paste
    } cases[] = {
        {"long row", longRow, false},
        {"long row after rows", std::string(40, '\n') + longRow, false},
        {"styled copy at the start", longRow, true},
    };
    for (const auto& k : cases) {
        if (k.ownCopy) {
            Load(k.text.c_str(), -1);
            mEditor->SelectText(0, static_cast<int>(k.text.size()) - 1);
            Ctrl('c');
        }
        Load("", -1);
        Deliver(mEditor, k.text);
        EXPECT_EQ(k.text, Text()) << k.name;
        EXPECT_TRUE(CursorInView(mEditor)) << k.name;
        EXPECT_GT(mEditor->mHorScrollPos, 0) << k.name;
    }
}

// A drop is a paste after FL_DND_RELEASE: the same scrolling applies.
TEST_F(EditorTest, DropScrollsToTheCursor) {
    Load("", -1);
    mEditor->handle(FL_DND_RELEASE);
    Deliver(mEditor, std::string(300, 'd'));
    EXPECT_TRUE(CursorInView(mEditor));
}

// The row below was found through a pixel that lies above the view when
// the cursor row is; truncation toward zero then gave a row too far down.
TEST_F(EditorTest, DownFromARowAboveTheViewGoesToTheNextRow) {
    std::string text;
    for (int i = 0; i < 60; i++) text += "line\n";
    for (int above = 1; above <= 4; above++) {
        Load(text.c_str(), 10 * 5 + 1);  // after the i of row 10
        mEditor->mTopLine = 10 + above;
        Key(FL_Down);
        ASSERT_NE(nullptr, mEditor->mpCurrentChar);
        EXPECT_EQ(11, mEditor->mpCurrentChar->mLine) << above << " rows above the view";
        EXPECT_EQ(11 * 5 + 1, Cursor()) << "the column is kept";
    }
}

// Up from the start of row 1 goes to the very start of the text; Shift+Up
// then left the pair (-1, end), which selects nothing but was drawn and
// made the next click start a drag instead of placing the cursor (the
// display's side of that is in DisplaySelectionEdgeTest).
TEST_F(EditorTest, ShiftUpToTheStartSelectsFromTheFirstCharacter) {
    const struct {
        const char* name;
        int cursor, selStart, selEnd;
        int wantStart, wantEnd;
    } cases[] = {
        {"no selection", 2, -1, -1, 0, 2},
        {"start side of a selection", 2, 2, 4, 0, 4},
    };
    for (const auto& k : cases) {
        Load("ab\ncd\nef", k.cursor);
        mEditor->mSelectStart = k.selStart;
        mEditor->mSelectEnd = k.selEnd;
        Key(FL_Up, FL_SHIFT);
        EXPECT_TRUE(mEditor->IsTextSelected()) << k.name;
        EXPECT_EQ(k.wantStart, mEditor->mSelectStart) << k.name;
        EXPECT_EQ(k.wantEnd, mEditor->mSelectEnd) << k.name;
    }
}

// Ctrl+A from the very start leaves no cursor character; Ctrl+Shift+Right
// then took -1 as the new start.
TEST_F(EditorTest, CtrlShiftRightOnASelectionWithTheCursorAtTheStartKeepsIt) {
    Load("ab cd", -1);
    Ctrl('a');
    Key(FL_Right, FL_CTRL | FL_SHIFT);
    EXPECT_EQ(0, mEditor->mSelectStart);
    EXPECT_EQ(4, mEditor->mSelectEnd);
}

// A range that ends before it starts (Shift+Home on the end side on the
// first row leaves one) selects nothing: the style keys and the recorded
// range operations change nothing and record nothing. The record used to
// copy "up to" an end it never met, so undoing it selected to the end.
TEST_F(EditorTest, StyleChangesOnARangeThatEndsBeforeItStartsRecordNothing) {
    Load("hello world", 9);
    mEditor->SelectText(7, 9);
    Key(FL_Home, FL_SHIFT);
    ASSERT_EQ(7, mEditor->mSelectStart);
    ASSERT_EQ(-1, mEditor->mSelectEnd);
    for (char key : {'b', 'i', 'u', 's'}) {
        mLog.clear();
        Ctrl(key);
        EXPECT_EQ("T", mLog) << key;
    }
    mEditor->SetColor(5, 2, FL_RED);
    mEditor->SetFont(5, 2, FL_COURIER);
    mEditor->SetSize(5, 2, 30);
    mEditor->ToggleSingleStyle(5, 2, STYLE_BOLD);
    mEditor->ToggleHighlighting(5, 2, FL_YELLOW);
    mEditor->MakeUndoHyperlink(5, 2);
    EXPECT_EQ(0, UndoCount());
    for (Character* c = mEditor->mpFirstChar; c; c = c->mpNext) {
        EXPECT_EQ(0, c->mStyle);
        EXPECT_EQ(FL_BLACK, c->mColor);
    }
    mEditor->mSelectStart = mEditor->mSelectEnd = -1;
    Ctrl('z');
    EXPECT_FALSE(mEditor->IsTextSelected());
}

// The display links a range given in either order; the record must hold
// the range that changed, so that undo takes the link off again.
TEST_F(EditorTest, HyperlinkOnAReversedRangeIsUndone) {
    Load("hello world", -1);
    mEditor->SetHyperlink(4, 1, "http://reversed.example/", false);
    ASSERT_NE(nullptr, mEditor->GetChar(2)->mpHyperlink);
    EXPECT_EQ(1, UndoCount());
    Ctrl('z');
    for (Character* c = mEditor->mpFirstChar; c; c = c->mpNext) EXPECT_EQ(nullptr, c->mpHyperlink);
    Fl_RichTextDisplay::RemoveUnusedHyperlinks();
}

// Below the last row the drop went before the last character.
TEST_F(EditorTest, DropBelowTheLastRowGoesToTheEnd) {
    const struct {
        const char* text;
        int wantCursor;
    } cases[] = {{"abcdef", 5}, {"ab\ncd", 4}, {"ab\n", 2}};
    for (const auto& k : cases) {
        Load(k.text, -1);
        Fl::e_x = mEditor->x() + 15;
        Fl::e_y = mEditor->y() + 8 * mEditor->mLineHeight;
        mEditor->handle(FL_DND_DRAG);
        EXPECT_EQ(k.wantCursor, Cursor()) << k.text;
    }
    // Inside the text the drop still goes where a click would.
    Load("ab\ncd", -1);
    Fl::e_x = mEditor->x() + 2;
    Fl::e_y = mEditor->y() + 10;
    mEditor->handle(FL_DND_DRAG);
    EXPECT_EQ(-1, Cursor());
}

// A click below the last row put the cursor before the last character, so
// that "up!" and a typed x gave "upx!".
TEST_F(EditorTest, ClickBelowTheLastRowPutsTheCursorAtTheEnd) {
    const struct {
        const char* text;
        int wantCursor;
    } cases[] = {{"up!", 2}, {"ab\ncd", 4}, {"ab\n", 2}};
    for (const auto& k : cases) {
        Load(k.text, -1);
        Fl::e_x = mEditor->x() + 15;
        Fl::e_y = mEditor->y() + 8 * mEditor->mLineHeight;
        Fl::e_keysym = FL_Button + 1;
        Fl::event_clicks(0);
        mEditor->handle(FL_PUSH);
        mEditor->handle(FL_RELEASE);
        EXPECT_EQ(k.wantCursor, Cursor()) << k.text;
        EXPECT_FALSE(mEditor->IsTextSelected()) << k.text;
    }
    Load("up!", -1);
    mEditor->handle(FL_PUSH);
    mEditor->handle(FL_RELEASE);
    Type("x");
    EXPECT_EQ("up!x", Text());
}

}  // namespace
