// Cursor and selection keys: (text, cursor, selection, key) ->
// (cursor, selection, notifications), through handle(FL_KEYBOARD).
#include "EditorFixture.h"

namespace {

// a0 b1 _2 c3 d4 \n5 e6 f7 _8 g9 h10 \n11 \n12 i13 j14
const char* kText = "ab cd\nef gh\n\nij";

const int S = FL_SHIFT;
const int C = FL_CTRL;
const int CS = FL_CTRL | FL_SHIFT;
// Placements in the table are 0, 1 or 2, so -9 cannot be mistaken for an expected value.
const int kAny = -9;  // placement not checked

// A position is the index of the character the cursor stands after, so -1 is before the first one
// and 14 is the end of kText. A selection includes both of its ends and is -1, -1 when there is
// none: ShiftEnd from 6 selects 7 to 11, the line break at 11 included.
struct MoveCase {
    const char* name;
    int cursor, selStart, selEnd, placement;
    int key, state;
    int wantCursor, wantStart, wantEnd;
    // Compared as a whole, so order and count matter: "SC" and "CS" are different results, and ""
    // means that no callback ran.
    const char* wantLog;
    int wantPlacement;
};

// Position 5, just after the first line break, belongs to two rows, and the placement decides
// between them: with 0, End goes to 4 on the first row, with 2 it goes to 10 on the second. The
// cursor has no single place relative to the selection: ShiftHome leaves it on the first selected
// character (6 of 6 to 9), CtrlShiftLeft just before it (2, with 3 to 4 selected), and
// CtrlShiftHome does not move it from 9.
const MoveCase kCases[] = {
    // plain keys
    {"Left", 1, -1, -1, 0, FL_Left, 0, 0, -1, -1, "C", 2},
    {"LeftAtStartStillNotifies", -1, -1, -1, 0, FL_Left, 0, -1, -1, -1, "C", 2},
    {"LeftCollapsesSelectionBeforeIt", 4, 3, 4, 0, FL_Left, 0, 2, -1, -1, "SC", 2},
    {"RightFromStart", -1, -1, -1, 0, FL_Right, 0, 0, -1, -1, "C", 1},
    {"RightAtEndStillNotifies", 14, -1, -1, 0, FL_Right, 0, 14, -1, -1, "C", 1},
    {"RightCollapsesSelectionAfterIt", 3, 3, 4, 0, FL_Right, 0, 4, -1, -1, "SC", 1},
    {"Home", 9, -1, -1, 0, FL_Home, 0, 5, -1, -1, "C", 2},
    {"HomeOnFirstRow", 1, -1, -1, 0, FL_Home, 0, -1, -1, -1, "C", 2},
    {"HomeAfterLineBreakUsesTheBreaksRow", 5, -1, -1, 0, FL_Home, 0, -1, -1, -1, "C", 2},
    {"EndStopsBeforeLineBreak", 6, -1, -1, 0, FL_End, 0, 10, -1, -1, "C", 1},
    {"EndFromStart", -1, -1, -1, 0, FL_End, 0, 4, -1, -1, "C", 1},
    {"EndAfterLineBreakUsesTheBreaksRow", 5, -1, -1, 0, FL_End, 0, 4, -1, -1, "C", 1},
    {"EndAtLineStartPlacement", 5, -1, -1, 2, FL_End, 0, 10, -1, -1, "C", 1},
    {"EndOnLastRow", 13, -1, -1, 0, FL_End, 0, 14, -1, -1, "C", 1},
    {"CtrlHome", 9, -1, -1, 0, FL_Home, C, -1, -1, -1, "C", kAny},
    {"CtrlHomeClearsSelection", 9, 6, 9, 0, FL_Home, C, -1, -1, -1, "SC", kAny},
    {"CtrlEnd", 3, -1, -1, 0, FL_End, C, 14, -1, -1, "C", 1},
    {"CtrlLeftInWord", 4, -1, -1, 0, FL_Left, C, 2, -1, -1, "C", 2},
    {"CtrlLeftAfterFirstLetterGoesToPreviousWord", 3, -1, -1, 0, FL_Left, C, -1, -1, -1, "C", 2},
    {"CtrlLeftAtStartDoesNothing", -1, -1, -1, 0, FL_Left, C, -1, -1, -1, "", 0},
    {"CtrlRightInWord", 0, -1, -1, 0, FL_Right, C, 1, -1, -1, "C", 1},
    {"CtrlRightAtWordEnd", 1, -1, -1, 0, FL_Right, C, 4, -1, -1, "C", 1},
    {"CtrlRightFromStartGoesToTheFirstWordsEnd", -1, -1, -1, 0, FL_Right, C, 1, -1, -1, "C", 1},
    {"CtrlRightAtEndDoesNothing", 14, -1, -1, 0, FL_Right, C, 14, -1, -1, "", 0},
    {"UpKeepsColumn", 9, -1, -1, 0, FL_Up, 0, 3, -1, -1, "C", 0},
    {"UpFromColumnOne", 6, -1, -1, 0, FL_Up, 0, 0, -1, -1, "C", 0},
    {"UpFromLineStart", 5, -1, -1, 0, FL_Up, 0, -1, -1, -1, "C", 2},
    {"UpOnFirstRowStays", 1, -1, -1, 0, FL_Up, 0, 1, -1, -1, "C", 0},
    {"UpIntoEmptyRow", 14, -1, -1, 0, FL_Up, 0, 11, -1, -1, "C", kAny},
    {"UpAtStartDoesNothing", -1, -1, -1, 0, FL_Up, 0, -1, -1, -1, "", 0},
    {"DownKeepsColumn", 1, -1, -1, 0, FL_Down, 0, 7, -1, -1, "C", 0},
    {"DownIntoEmptyRow", 9, -1, -1, 0, FL_Down, 0, 11, -1, -1, "C", 1},
    {"DownOnLastRowGoesToEnd", 13, -1, -1, 0, FL_Down, 0, 14, -1, -1, "C", 1},
    {"DownFromStart", -1, -1, -1, 0, FL_Down, 0, 5, -1, -1, "C", 2},
    // shift keys
    {"ShiftLeftSelectsCharBeforeCursor", 4, -1, -1, 0, FL_Left, S, 4, 4, 4, "S", kAny},
    {"ShiftLeftAtStartSelectsNothing", -1, -1, -1, 0, FL_Left, S, -1, -1, -1, "S", kAny},
    {"ShiftLeftShrinksEndSide", 4, 3, 4, 0, FL_Left, S, 3, 3, 3, "S", kAny},
    {"ShiftLeftGrowsStartSide", 3, 3, 4, 0, FL_Left, S, 2, 2, 4, "S", kAny},
    {"ShiftRightSelectsCharAfterCursor", 1, -1, -1, 0, FL_Right, S, 2, 2, 2, "S", 1},
    {"ShiftRightAtEndSelectsNothing", 14, -1, -1, 0, FL_Right, S, 14, -1, -1, "S", 1},
    {"ShiftRightGrowsSingleCharAsEndSide", 2, 2, 2, 0, FL_Right, S, 3, 2, 3, "S", 1},
    {"ShiftRightShrinksStartSide", 2, 2, 4, 0, FL_Right, S, 3, 3, 4, "S", 1},
    {"ShiftHome", 9, -1, -1, 0, FL_Home, S, 6, 6, 9, "S", kAny},
    {"ShiftHomeAtStartDoesNothing", -1, -1, -1, 0, FL_Home, S, -1, -1, -1, "", kAny},
    {"ShiftEnd", 6, -1, -1, 0, FL_End, S, 11, 7, 11, "S", kAny},
    {"ShiftEndAtStartSelectsFirstRow", -1, -1, -1, 0, FL_End, S, -1, 0, 5, "", kAny},
    {"ShiftUp", 9, -1, -1, 0, FL_Up, S, 3, 3, 9, "CS", kAny},
    {"ShiftDown", 1, -1, -1, 0, FL_Down, S, 7, 1, 7, "CS", kAny},
    {"ShiftDownExtendsEndSide", 4, 3, 4, 0, FL_Down, S, 10, 3, 10, "SCS", kAny},
    {"CtrlShiftLeft", 4, -1, -1, 0, FL_Left, CS, 2, 3, 4, "CS", kAny},
    {"CtrlShiftRight", 0, -1, -1, 0, FL_Right, CS, 1, 0, 1, "CS", kAny},
    {"CtrlShiftRightFromStartSelectsTheFirstWord", -1, -1, -1, 0, FL_Right, CS, 1, 0, 1, "CS", kAny},
    {"CtrlShiftHome", 9, -1, -1, 0, FL_Home, CS, 9, 0, 9, "S", kAny},
    {"CtrlShiftEnd", 3, -1, -1, 0, FL_End, CS, 14, 3, 14, "S", 1},
    {"CtrlShiftEndFromStartSelectsAll", -1, -1, -1, 0, FL_End, CS, 14, 0, 14, "S", 1},
};

// GoogleTest finds this overload through the namespace of MoveCase and uses it in failure
// messages, which would otherwise show the struct as raw bytes.
void PrintTo(const MoveCase& k, std::ostream* os) { *os << k.name; }

class MovementTest : public EditorTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovementTest, KeyMovesCursorAndSelection) {
    const MoveCase& k = GetParam();
    Load(kText);
    Monospace(mEditor);
    // The start state is written straight into the fields, so a case does not depend on other keys
    // working. Load has already cleared the log, but the font change comes after it, hence the
    // second clear below.
    mEditor->mpCurrentChar = mEditor->GetChar(k.cursor);
    mEditor->mSelectStart = k.selStart;
    mEditor->mSelectEnd = k.selEnd;
    mEditor->mCursorPlacement = k.placement;
    mLog.clear();

    // The key must be reported as used even where nothing moves, as in CtrlLeftAtStartDoesNothing,
    // since FLTK may offer an event answered with 0 to other widgets.
    EXPECT_EQ(1, Key(k.key, k.state));
    EXPECT_EQ(kText, Text()) << "movement keys never change the text";
    EXPECT_EQ(k.wantCursor, Cursor());
    EXPECT_EQ(k.wantStart, mEditor->mSelectStart);
    EXPECT_EQ(k.wantEnd, mEditor->mSelectEnd);
    EXPECT_EQ(k.wantLog, mLog);
    if (k.wantPlacement != kAny) {
        EXPECT_EQ(k.wantPlacement, mEditor->mCursorPlacement);
    }
    // Load emptied the stack, so this covers everything since then: neither the font change nor
    // the key may leave an undo record.
    EXPECT_EQ(0, UndoCount());
}

// The case name becomes the last part of the test name, so it must be unique in the table and made
// of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Keys, MovementTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(EditorTest, SelectingWithKeysHidesTheCursorAndPlainKeyShowsIt) {
    Load(kText, 4);
    // Set first, so that the false checked below can only come from the Shift+Left.
    mEditor->mShowCursor = true;
    Key(FL_Left, FL_SHIFT);
    EXPECT_FALSE(mEditor->mShowCursor);
    Key(FL_Right);
    EXPECT_TRUE(mEditor->mShowCursor);
}

TEST_F(EditorTest, EmptyTextEveryMovementKeySelectsNothing) {
    const int keys[] = {FL_Left, FL_Right, FL_Up, FL_Down, FL_Home, FL_End};
    const int states[] = {0, FL_SHIFT, FL_CTRL, FL_CTRL | FL_SHIFT};
    for (int state : states) {
        for (int key : keys) {
            // Reloaded for each of the 24 key and state pairs, so that one key's leftovers cannot
            // affect the next.
            Load("");
            Key(key, state);
            EXPECT_EQ("", Text());
            EXPECT_FALSE(mEditor->IsTextSelected()) << key << " state " << state;
            EXPECT_EQ(nullptr, mEditor->mpCurrentChar);
        }
    }
}

TEST_F(EditorTest, DownScrollsWhenReachingTheLastFullyVisibleRow) {
    std::string text;
    for (int i = 0; i < 60; i++) text += "line\n";
    Load(text.c_str(), -1);
    int visible = mEditor->mNumVisibleLines;
    // The view must hold a few rows, and fewer than the 60 lines loaded, for the counted presses
    // below to mean anything.
    ASSERT_GT(visible, 3);
    // From the start, the first Down makes the line break ending row 0 the current character. With
    // 20 visible rows, 19 presses reach the break ending row 18 and the view stays; the twentieth
    // reaches row 19 and scrolls by one.
    for (int i = 0; i < visible - 1; i++) Key(FL_Down);
    EXPECT_EQ(0, mEditor->mTopLine);
    Key(FL_Down);  // the current character reaches the last fully visible row
    EXPECT_EQ(1, mEditor->mTopLine);
}

TEST_F(EditorTest, HorizontalScrollFollowsTheCursorWithoutWrap) {
    // SetUp turned word wrap off, so the 300 letters stay on one row, far wider than the 440 pixel
    // editor.
    std::string text(300, 'w');
    Load(text.c_str(), -1);
    Key(FL_End, FL_CTRL);
    EXPECT_GT(mEditor->mHorScrollPos, 0);
    int x, y, line;
    mEditor->GetCursorPos(x, y, line);
    // The x from GetCursorPos does not allow for scrolling, so the scroll position is subtracted
    // to get the place in the widget, which must not lie under the scrollbar at the right.
    EXPECT_LE(x - mEditor->mHorScrollPos, mEditor->w() - Fl_RichTextEditor::GetScrollbarWidth());
    Key(FL_Home, FL_CTRL);
    EXPECT_EQ(0, mEditor->mHorScrollPos);
}

// Typing moves the cursor from 2 to 3 without a C, so a listener that follows the cursor cannot
// rely on the cursor callback alone.
TEST_F(EditorTest, TypedLetterNotifiesTextOnlyAndEnterAlsoCursor) {
    Load("abc", 2);
    Type("d");
    EXPECT_EQ("T", mLog);
    mLog.clear();
    Key(FL_Enter, 0, "\r");
    EXPECT_EQ("TC", mLog);
}

// Without word wrap, typing past the right edge must keep the cursor in view.
TEST_F(EditorTest, TypingScrollsSidewaysToKeepTheCursorVisible) {
    Load("", -1);
    for (int i = 0; i < 80; i++) Type("w");
    int x, y, line;
    mEditor->GetCursorPos(x, y, line);
    // Proves that the text really passed the right edge; otherwise the scroll checks below would
    // say nothing about following the cursor.
    ASSERT_GT(x, mEditor->w());
    EXPECT_GT(mEditor->mHorScrollPos, 0);
    EXPECT_LE(x - mEditor->mHorScrollPos, mEditor->w() - Fl_RichTextEditor::GetScrollbarWidth());
    // Exactly one T for each of the 80 letters, which also shows that scrolling sideways adds no
    // notification of its own.
    EXPECT_EQ(std::string(80, 'T'), mLog) << "no cursor-moved notification for typing";
}

}  // namespace
