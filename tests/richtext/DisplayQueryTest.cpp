// Positions, words, rows, the cursor model, search and selection.
#include "DisplayFixture.h"

#include <cstdlib>

using DisplayQueryTest = DisplayTest;

namespace {

// Takes over the buffer, copies it and frees it. Null becomes a marker string, so that a table can
// expect it like any other text.
std::string Take(char* text) {
    std::string s = text ? text : "<null>";
    free(text);
    return s;
}

}  // namespace

TEST_F(DisplayQueryTest, PositionsAndNodes) {
    Add("abc");
    Character outsider("z", 1, nullptr);
    EXPECT_EQ(mDisplay->GetChar(-1), nullptr);
    EXPECT_EQ(mDisplay->GetChar(3), nullptr);
    EXPECT_EQ(mDisplay->GetChar(2)->mChar, 'c');
    EXPECT_EQ(mDisplay->GetCharPos(At(2)), 2);
    EXPECT_EQ(mDisplay->GetCharPos(nullptr), -1);
    // A node outside the list has no position. GetCharNum, by contrast, counts up to the end
    // without finding it and answers 3, the number of nodes.
    EXPECT_EQ(mDisplay->GetCharPos(&outsider), -1);
    EXPECT_EQ(mDisplay->GetCharNum(At(1)), 1);
    EXPECT_EQ(mDisplay->GetCharNum(nullptr), -1);
    EXPECT_EQ(mDisplay->GetCharNum(&outsider), 3);
}

// Positions and both ends are node indexes, and the ends are inclusive. -1 stands for no range,
// which is the answer for a position outside the text.
struct WordCase {
    int pos, start, end;
};

// The start runs back to white space, the end forward over letters. On the apostrophe at 5 the
// start is 2, and the end steps back to n at 4. On the space at 1 the start goes forward to the
// next word at 2 and the end back to 0, so a caller must expect an end before the start.
TEST_F(DisplayQueryTest, WordStartsByWhiteSpaceAndEndsByLetters) {
    Add("x can't y");  // x0 _1 c2 a3 n4 '5 t6 _7 y8
    const WordCase cases[] = {
        {3, 2, 4}, {6, 2, 6}, {5, 2, 4}, {1, 2, 0}, {0, 0, 0}, {8, 8, 8}, {-1, -1, -1}, {9, -1, -1},
    };
    for (const WordCase& k : cases) {
        EXPECT_EQ(mDisplay->GetWordStart(k.pos), k.start) << k.pos;
        EXPECT_EQ(mDisplay->GetWordEnd(k.pos), k.end) << k.pos;
    }
    EXPECT_EQ(mDisplay->GetWordStartChar(6), At(2));
    EXPECT_EQ(mDisplay->GetWordStartChar(-1), nullptr);
    EXPECT_EQ(mDisplay->GetWordStartChar(At(0)), At(0));
    // The node version follows a different rule from the position version: it runs up to the white
    // space and so includes "'t", ending at 6, where GetWordEnd stops at 4.
    EXPECT_EQ(Fl_RichTextDisplay::GetWordEndChar(At(2)), At(6));
    EXPECT_EQ(Fl_RichTextDisplay::GetWordEndChar(At(8)), At(8));
    EXPECT_EQ(Fl_RichTextDisplay::GetWordEndChar(nullptr), nullptr);
}

// The word is looked for at the current node, the one before the cursor. After g that is "sing", 0
// to 3, but after the comma there is none, and both ends become -1. The same holds at the start of
// the text, where the current node is null.
TEST_F(DisplayQueryTest, CurrentWordIsTheRunOfLettersAtTheCursor) {
    Add("sing, la");  // s0 i1 n2 g3 ,4 _5 l6 a7
    int start = 0, end = 0;
    mDisplay->mpCurrentChar = At(3);
    mDisplay->GetCurrentWord(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    mDisplay->mpCurrentChar = At(4);
    mDisplay->GetCurrentWord(start, end);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, -1);
    mDisplay->mpCurrentChar = At(6);
    mDisplay->GetCurrentWord(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 7);
    mDisplay->mpCurrentChar = nullptr;
    mDisplay->GetCurrentWord(start, end);
    EXPECT_EQ(start, -1);
}

// The rhyme commands' word: the current word, else the one starting just
// after the cursor (a click on the left half of a word's first letter).
TEST_F(DisplayQueryTest, WordAtCursorTakesTheWordJustAfterIt) {
    Add("sing, la .");  // s0 i1 n2 g3 ,4 _5 l6 a7 _8 .9
    const struct {
        int current;  // the node before the cursor; -1 for the text's start
        int start, end;
    } cases[] = {{-1, 0, 3}, {1, 0, 3}, {3, 0, 3}, {4, -1, -1}, {5, 6, 7}, {7, 6, 7}, {8, -1, -1}, {9, -1, -1}};
    // At the start of the text and after the space at 5, the word behind the cursor is taken.
    // After the comma the next node is a space, and after the space at 8 it is a full stop, so
    // neither gives a word.
    for (const auto& k : cases) {
        mDisplay->mpCurrentChar = k.current < 0 ? nullptr : At(k.current);
        int start = 0, end = 0;
        mDisplay->GetWordAtCursor(start, end);
        EXPECT_EQ(k.start, start) << k.current;
        EXPECT_EQ(k.end, end) << k.current;
    }
}

// A row's end is its newline, and the last row, which has none, ends at its last node. An empty
// row consists of its newline alone, so position 6 is both start and end.
TEST_F(DisplayQueryTest, RowStartsAndEnds) {
    Add("ab\ncd\n\nef");  // a0 b1 \n2 c3 d4 \n5 \n6 e7 f8
    const WordCase cases[] = {{1, 0, 2}, {0, 0, 2}, {4, 3, 5}, {6, 6, 6}, {7, 7, 8}, {-1, -1, -1}, {9, -1, -1}};
    for (const WordCase& k : cases) {
        EXPECT_EQ(mDisplay->GetLineStart(k.pos), k.start) << k.pos;
        EXPECT_EQ(mDisplay->GetLineEnd(k.pos), k.end) << k.pos;
    }
    EXPECT_EQ(Fl_RichTextDisplay::GetLineStart(At(1)), nullptr);  // the first row: before the first node
    // The static version returns the row's first node from the second row on. For the first row it
    // gives null, in keeping with null as the cursor place before the text, while the position
    // version answers 0.
    EXPECT_EQ(Fl_RichTextDisplay::GetLineStart(At(4)), At(3));
    EXPECT_EQ(Fl_RichTextDisplay::GetLineStart(nullptr), nullptr);
    EXPECT_EQ(Fl_RichTextDisplay::GetLineEnd(At(7)), At(8));
    EXPECT_EQ(Fl_RichTextDisplay::GetLineEnd(At(0)), At(2));
    EXPECT_EQ(Fl_RichTextDisplay::GetLineEnd(nullptr), nullptr);
}

TEST_F(DisplayQueryTest, CurrentLineFollowsTheCursorRow) {
    mDisplay->mHasCursor = true;
    // A pointer that is not null, so that the check below proves the call stored null for an empty
    // text. It must not be freed or read.
    char* text = reinterpret_cast<char*>(1);
    EXPECT_EQ(mDisplay->GetCurrentLine(&text), -1);  // empty text
    EXPECT_EQ(text, nullptr);
    Add("ab\ncd\nef\n");
    struct {
        int current;
        int start;
        const char* text;
    } cases[] = {{-1, 0, "ab\n"}, {0, 0, "ab\n"}, {2, 3, "cd\n"}, {4, 3, "cd\n"}, {7, 6, "ef\n"}, {8, -1, "<null>"}};
    // The row is the cursor's, not the current node's: with the newline at 2 current, the cursor
    // stands on the next row and "cd\n" is returned. After the final newline the cursor's row has
    // no node, which gives -1 and null.
    for (auto& k : cases) {
        mDisplay->mpCurrentChar = At(k.current);
        EXPECT_EQ(mDisplay->GetCurrentLine(&text), k.start) << k.current;
        EXPECT_EQ(Take(text), k.text) << k.current;
    }
    // A display without a cursor always answers for row 0.
    mDisplay->mHasCursor = false;
    mDisplay->mpCurrentChar = At(4);
    EXPECT_EQ(mDisplay->GetCurrentLine(&text), 0);
    EXPECT_EQ(Take(text), "ab\n");
}

// The cursor's x is the right edge of the node before it, or the margin of 10 at a row's start.
// Placement 2 after the last node moves it to the start of the next row, so the same node can give
// row 1 or row 2. Then it counts as being at a line start and no longer at a line end.
TEST_F(DisplayQueryTest, CursorPositionAndPlacement) {
    mDisplay->mHasCursor = true;
    mDisplay->SetWordWrap(false);
    Add("ab\ncd");
    int x = -9, y = -9, row = -9;
    struct {
        int current;
        int placement;
        int x, row;
        bool atStart, atEnd;
    } cases[] = {
        {-1, 0, 10, 0, true, false},
        {0, 0, At(0)->mX + At(0)->mWidth, 0, false, false},
        {2, 0, 10, 1, true, false},  // after a newline: the next row
        {4, 0, At(4)->mX + At(4)->mWidth, 1, false, true},
        {4, 2, 10, 2, true, false},  // placed at the start of the next row
        {4, 1, At(4)->mX + At(4)->mWidth, 1, false, true},
    };
    for (auto& k : cases) {
        mDisplay->mpCurrentChar = At(k.current);
        mDisplay->mCursorPlacement = k.placement;
        mDisplay->GetCursorPos(x, y, row);
        EXPECT_EQ(x, k.x) << k.current << "/" << k.placement;
        EXPECT_EQ(row, k.row) << k.current << "/" << k.placement;
        // The cursor's y lies 4 below the row's baseline: 24 for row 0 and 44 for row 1.
        EXPECT_EQ(y, k.row * 20 + 24);
        EXPECT_EQ(mDisplay->IsCursorAtLineStart(), k.atStart) << k.current << "/" << k.placement;
        EXPECT_EQ(mDisplay->IsCursorAtLineEnd(), k.atEnd) << k.current << "/" << k.placement;
        EXPECT_EQ(mDisplay->GetCursorLine(), k.current < 0 ? 0 : k.row);
    }
    // Without a cursor nothing is stored.
    mDisplay->mHasCursor = false;
    // Values the display would not compute, so a changed one would show that something was stored.
    x = y = row = -9;
    mDisplay->GetCursorPos(x, y, row);
    EXPECT_EQ(x, -9);
    EXPECT_EQ(mDisplay->GetCursorLine(), 0);
}

// The answer depends on the cursor's place, not on whether its row holds text. After a newline it
// is true even at 4, where "de" follows. With placement 0 it is also true before the first node
// and after the last one; placement 2 makes both of these false. In front of a newline, at 2, the
// row counts as filled.
TEST_F(DisplayQueryTest, BlankLineRules) {
    mDisplay->mHasCursor = true;
    Add("abc\n\nde");  // a0 b1 c2 \n3 \n4 d5 e6
    struct {
        int current, placement;
        bool blank;
    } cases[] = {
        {-1, 0, true}, {-1, 2, false}, {1, 0, false}, {3, 0, true},  {3, 2, true},
        {4, 0, true},  {6, 0, true},   {6, 2, false}, {5, 0, false}, {2, 0, false},
    };
    for (auto& k : cases) {
        mDisplay->mpCurrentChar = At(k.current);
        mDisplay->mCursorPlacement = k.placement;
        EXPECT_EQ(mDisplay->IsBlankLine(), k.blank) << k.current << "/" << k.placement;
    }
}

TEST_F(DisplayQueryTest, SetCursorLineStandsAfterTheRowsFirstNode) {
    Add("ab\n\ncd");  // a0 b1 \n2 \n3 c4 d5
    mDisplay->mCursorPlacement = 2;
    // The cursor goes behind the first node of row 2, not in front of it, and the placement is
    // reset to 0.
    mDisplay->SetCursorLine(2);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(4));
    EXPECT_EQ(mDisplay->mCursorPlacement, 0);
    mDisplay->SetCursorLine(1);  // an empty row: the newline before it
    EXPECT_EQ(mDisplay->mpCurrentChar, At(2));
    // A row the text does not have, whether too large or negative, leaves the cursor where it is.
    mDisplay->SetCursorLine(7);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(2));
    mDisplay->SetCursorLine(-1);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(2));
}

// A match may start inside a partial match that failed ("aab" in "aaab").
TEST_F(DisplayQueryTest, SearchRestartsAfterAMismatch) {
    // At 0, "aab" fails on its third letter, with two already matched. The search has to go back
    // to position 1 to find it at 1 to 3; going on from the mismatch would miss it. A match cut
    // off by the end of the text, like "abx" at 6, is none.
    Add("aaab xab");
    struct {
        const char* str;
        int from, start, end;
    } cases[] = {
        {"aab", 0, 1, 3},   {"aaab", 0, 0, 3}, {"aab", 2, -1, -1}, {"ab", 0, 2, 3},  {"ab", 3, 6, 7},    {"b", 0, 3, 3},
        {"ab", -1, -1, -1}, {"ab", 8, -1, -1}, {"", 0, -1, -1},    {"xab", 0, 5, 7}, {"abx", 0, -1, -1},
    };
    for (auto& k : cases) {
        // Both start at a value no case expects, so a search without a result must write -1
        // itself.
        int start = 9, end = 9;
        mDisplay->FindTextA(k.str, k.from, start, end);
        EXPECT_EQ(start, k.start) << k.str << " from " << k.from;
        EXPECT_EQ(end, k.end) << k.str << " from " << k.from;
    }
    Character* first = At(0);
    Character* last = At(0);
    // Without a start node the results are left untouched, whereas a search that finds nothing
    // sets both to null, as the last call shows. Callers can't take an unchanged result for a
    // failed search.
    Fl_RichTextDisplay::FindTextA("ab", nullptr, &first, &last);
    EXPECT_EQ(first, At(0));  // nothing stored
    Fl_RichTextDisplay::FindTextA("xa", At(0), &first, &last);
    EXPECT_EQ(first, At(5));
    EXPECT_EQ(last, At(6));
    Fl_RichTextDisplay::FindTextA("zz", At(0), &first, &last);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(last, nullptr);
}

TEST_F(DisplayQueryTest, SelectionAndClipboard) {
    Add("hello world");
    mDisplay->mShowCursor = true;
    mDisplay->SelectText(6, 10);
    EXPECT_TRUE(mDisplay->IsTextSelected());
    // Selecting moves the current node to the end of the range and hides the cursor, so selecting
    // a range also changes where text is added next.
    EXPECT_EQ(mDisplay->mpCurrentChar, At(10));
    EXPECT_FALSE(mDisplay->mShowCursor);
    mDisplay->CopySelectedToClipboard();
    EXPECT_EQ(Pasted(1), "world");
    int start = 0, end = 0;
    mDisplay->GetSelectedRange(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 10);
    mDisplay->SelectText(At(0), At(4));
    mDisplay->GetSelectedRange(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
    mDisplay->SelectText(4, 2);  // reversed: nothing is selected
    EXPECT_FALSE(mDisplay->IsTextSelected());
    mDisplay->CopySelectedToClipboard();
    // Copying without a selection keeps what the clipboard held before.
    EXPECT_EQ(Pasted(1), "world");
    mDisplay->SelectText(3, 99);
    // The end 99 names no node, so the current node becomes null, but the selection still holds.
    // Copying takes what exists from 3 to the end of the text.
    EXPECT_EQ(mDisplay->mpCurrentChar, nullptr);
    mDisplay->CopySelectedToClipboard();
    EXPECT_EQ(Pasted(1), "lo world");
}
