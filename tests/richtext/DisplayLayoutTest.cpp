// Text storage, range operations, layout bookkeeping and scrolling.
#include "DisplayFixture.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

using DisplayLayoutTest = DisplayTest;

namespace {

// Collects the text from first through last, both included. The stop at last matters for a cut
// chain, whose last node still points at the node that followed it in the display. With a null
// last the walk runs to the end of the list.
std::string Chain(Character* first, Character* last) {
    std::string s;
    for (Character* c = first; c; c = c->mpNext) {
        c->AppendBytes(s);
        if (c == last) break;
    }
    return s;
}

// Deletes first through last and nothing beyond. A cut chain's last node still links to nodes the
// display owns, so following mpNext past it would delete live text.
void FreeChain(Character* first, Character* last) {
    for (Character* c = first; c;) {
        // Read before the delete, since the node's link is gone afterwards.
        Character* next = (c == last) ? nullptr : c->mpNext;
        delete c;
        c = next;
    }
}

}  // namespace

// A text without nodes still counts as one row, both before anything was added and after
// everything was deleted. The visible rows come from an integer division: 275 / 20 gives 13, so a
// partly visible row isn't counted.
TEST_F(DisplayLayoutTest, EmptyDisplayHasOneRowAfterLayout) {
    mDisplay->ResizeText();
    EXPECT_EQ(mDisplay->mTotalLines, 1);
    EXPECT_EQ(mDisplay->mNumVisibleLines, (300 - 25) / 20);
    EXPECT_EQ(mDisplay->mTopLine, 0);
    Add("x");
    mDisplay->DeleteAllText();
    EXPECT_EQ(mDisplay->mTotalLines, 1);
    EXPECT_EQ(mDisplay->mpFirstChar, nullptr);
    EXPECT_EQ(mDisplay->mpCurrentChar, nullptr);
}

TEST_F(DisplayLayoutTest, EmptyStringAddsNothing) {
    Add("");
    mDisplay->AddText(nullptr);
    EXPECT_EQ(Count(), 0);
    Add("ab");
    Add("");
    EXPECT_EQ(Text(), "ab");
}

// The current node is the one the cursor stands after. Added text goes behind it, and its last new
// node becomes current: with the cursor after a, adding "bc" to "ad" leaves c, node 2, current. A
// null current node means the cursor stands before the whole text, so the added node also becomes
// the first one.
TEST_F(DisplayLayoutTest, AddTextInsertsAtTheCursor) {
    Add("ad");
    mDisplay->mpCurrentChar = At(0);
    Add("bc");
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(mDisplay->mpCurrentChar, At(2));
    mDisplay->mpCurrentChar = nullptr;
    Add(">");
    EXPECT_EQ(Text(), ">abcd");
    EXPECT_EQ(mDisplay->mpFirstChar->mChar, '>');
    EXPECT_EQ(mDisplay->mpFirstChar->mpPrev, nullptr);
    // The rest of the row was laid out again: the new first node starts at the left margin of 10
    // and the old one follows directly behind it.
    EXPECT_EQ(At(1)->mX, 10 + At(0)->mWidth);
}

// Both ends of the range are inclusive, so from 4 to 6 takes three nodes.
struct CutCase {
    int from, to;
    const char* cut;  // null: nothing happens
    const char* left;
};

// A reversed range, a negative end or a start behind the last node cuts nothing. An end that is
// too large is clamped instead: 2 to 1000 takes nodes 2 to 9, and even INT_MAX is accepted.
TEST_F(DisplayLayoutTest, CutTextTakesOnlyValidRanges) {
    const CutCase cases[] = {
        {3, 1, nullptr, "0123456789"},   {-1, 3, nullptr, "0123456789"}, {3, -1, nullptr, "0123456789"},
        {10, 12, nullptr, "0123456789"}, {2, 1000, "23456789", "01"},    {0, 0, "0", "123456789"},
        {9, 9, "9", "012345678"},        {4, 6, "456", "0123789"},       {0, INT_MAX, "0123456789", ""},
    };
    for (const CutCase& k : cases) {
        mDisplay->DeleteAllText();
        mDisplay->mpCurrentChar = nullptr;
        Add("0123456789");
        Character* first = nullptr;
        Character* last = nullptr;
        mDisplay->CutText(k.from, k.to, &first, &last);
        EXPECT_EQ(Text(), k.left) << k.from << ".." << k.to;
        if (!k.cut) {
            EXPECT_EQ(first, nullptr);
            continue;
        }
        EXPECT_EQ(Chain(first, last), k.cut) << k.from << ".." << k.to;
        // The cut nodes no longer belong to the display, so the caller has to delete them.
        FreeChain(first, last);
        if (mDisplay->mpFirstChar) {
            EXPECT_EQ(mDisplay->mpFirstChar->mpPrev, nullptr);
        }
    }
}

// When the current node is cut, the node before the range takes over. Cutting 3 to 5 of "abcdef"
// removes f and leaves c current; cutting the first node then only shifts c from position 2 to 1.
// Once no node is left before the range, the current node is null.
TEST_F(DisplayLayoutTest, CuttingTheCurrentNodeMovesTheCursorBeforeTheRange) {
    Add("abcdef");  // current: f
    mDisplay->DeleteText(3, 5);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(2));
    mDisplay->DeleteText(0, 0);  // outside the range: the current node stays
    EXPECT_EQ(mDisplay->mpCurrentChar, At(1));
    mDisplay->DeleteText(1, 1);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(0));
    mDisplay->DeleteText(0, 0);
    EXPECT_EQ(mDisplay->mpCurrentChar, nullptr);
    EXPECT_EQ(Text(), "");
}

// The cut chain is "cd\n", nodes 3 to 5. Its outer links still point into the display, which is
// why code that walks it must stop at last.
TEST_F(DisplayLayoutTest, CutChainKeepsItsOuterLinksAndCanBePutBack) {
    Add("ab\ncd\nef");
    Character* first = nullptr;
    Character* last = nullptr;
    mDisplay->CutText(3, 5, &first, &last);
    EXPECT_EQ(Text(), "ab\nef");
    EXPECT_EQ(first->mpPrev, At(2));  // still names its former neighbours
    EXPECT_EQ(last->mpNext, At(3));
    EXPECT_EQ(mDisplay->mTotalLines, 2);
    // Goes in after the newline that ended up at position 2. The nodes belong to the display
    // again, so they aren't freed here.
    mDisplay->InsertCharacters(At(2), first, last);
    EXPECT_EQ(Text(), "ab\ncd\nef");
    EXPECT_EQ(mDisplay->mTotalLines, 3);
    // Node 6 is the e on row 2, and a node's mY is (row + 1) * 20.
    EXPECT_EQ(At(6)->mY, 60);
}

// A copy is a separate chain with null at both outer ends. Inserting after null puts it before the
// first node, and a null last takes the whole chain. The cursor moves to the end of the inserted
// nodes, although y further back was current.
TEST_F(DisplayLayoutTest, InsertCharactersAtTheStartMovesFirstAndCurrent) {
    Add("xy");
    Character* copy = nullptr;
    Fl_RichTextDisplay::CopyCharacters(At(0), At(1), &copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mpPrev, nullptr);
    EXPECT_EQ(copy->mpNext->mpNext, nullptr);
    EXPECT_NE(copy, At(0));
    mDisplay->InsertCharacters(nullptr, copy, nullptr);
    EXPECT_EQ(Text(), "xyxy");
    EXPECT_EQ(mDisplay->mpFirstChar, copy);
    EXPECT_EQ(mDisplay->mpCurrentChar, copy->mpNext);
    EXPECT_EQ(At(2)->mX, At(1)->mX + At(1)->mWidth);
    // In the middle, the current node stays.
    Character* current = mDisplay->mpCurrentChar;
    // A null end copies up to the end of the text, four nodes here. The pointer can be reused
    // because the display's list now holds the earlier copy.
    Fl_RichTextDisplay::CopyCharacters(At(0), nullptr, &copy);
    mDisplay->InsertCharacters(At(3), copy, nullptr);
    EXPECT_EQ(Text(), "xyxyxyxy");
    EXPECT_EQ(mDisplay->mpCurrentChar, current);
    Fl_RichTextDisplay::CopyCharacters(nullptr, nullptr, &copy);
    EXPECT_EQ(copy, nullptr);
}

TEST_F(DisplayLayoutTest, DeleteTextByNodes) {
    Add("abcdef");
    // Lives on the stack and is not linked into the text, so a range ending at it has no valid
    // end. The whole call is dropped rather than cutting from b to the end.
    Character outsider("z", 1, nullptr);
    mDisplay->DeleteText(At(1), &outsider);
    EXPECT_EQ(Text(), "abcdef");
    mDisplay->DeleteText(nullptr, At(2));
    EXPECT_EQ(Text(), "abcdef");
    mDisplay->DeleteText(At(1), At(3));
    EXPECT_EQ(Text(), "aef");
}

struct GetTextCase {
    int a, b;
    const char* text;  // null: null result
};

// Reversed ends are swapped, so 5, 2 reads like 2, 5. A negative second end gives null and isn't
// swapped: 2, -1 does not become -1 to 2. A negative first end counts as 0, and a range wholly
// behind the text gives an empty string, not null.
TEST_F(DisplayLayoutTest, GetTextClampsAndOrdersItsRange) {
    Add("0123456789");
    const GetTextCase cases[] = {
        {5, 2, "2345"}, {2, 5, "2345"}, {2, -1, nullptr},           {-3, 2, "012"},
        {20, 30, ""},   {8, 100, "89"}, {0, INT_MAX, "0123456789"}, {INT_MIN, 0, "0"},
        {9, 9, "9"},
    };
    for (const GetTextCase& k : cases) {
        char* text = mDisplay->GetText(k.a, k.b);
        if (!k.text) {
            EXPECT_EQ(text, nullptr) << k.a << "," << k.b;
        } else {
            ASSERT_NE(text, nullptr) << k.a << "," << k.b;
            EXPECT_STREQ(text, k.text) << k.a << "," << k.b;
        }
        // The caller owns the returned buffer, which is released with free, not delete; a null
        // result is fine there too.
        free(text);
    }
}

TEST_F(DisplayLayoutTest, WriteToFileWritesTheBytesOnly) {
    Add("a\tb");
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    mDisplay->WriteToFile(f);
    // The stream was just written, and C requires a repositioning call before it may be read.
    rewind(f);
    unsigned char bytes[8];
    size_t n = fread(bytes, 1, sizeof(bytes), f);
    fclose(f);
    // The buffer holds eight bytes, so a terminator or any style data after the three characters
    // would show up in the count.
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(bytes[0], 97);
    EXPECT_EQ(bytes[1], 9);
    EXPECT_EQ(bytes[2], 98);
}

// Unlike GetText, the styling calls don't clamp a negative start: -1 to 2 changes nothing,
// although it overlaps the text. With three nodes, a start of 3 is already outside.
TEST_F(DisplayLayoutTest, RangeOperationsIgnoreBadRanges) {
    Add("abc");
    mDisplay->SetColor(-1, 2, FL_RED);
    mDisplay->SetColor(3, 9, FL_RED);
    mDisplay->SetColor(2, 1, FL_RED);
    mDisplay->SetBackColor(-5, -1, FL_RED);
    mDisplay->SetStyle(7, 9, STYLE_BOLD);
    mDisplay->ToggleStyle(-1, 9, STYLE_BOLD);
    mDisplay->SetFont(4, 4, FL_COURIER);
    mDisplay->SetSize(-2, 0, 30);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(At(i)->mColor, 56u);
        EXPECT_EQ(At(i)->mFont, 0);
        EXPECT_EQ(At(i)->mSize, 16);
        EXPECT_FALSE(At(i)->IsHighlighted());
    }
    mDisplay->SetColor(1, 99, FL_RED);  // clamped at the end
    EXPECT_EQ(At(0)->mColor, 56u);
    EXPECT_EQ(At(2)->mColor, FL_RED);
    mDisplay->SetBackColor(0, 0, FL_GREEN);
    mDisplay->RemoveBackColor(0, 5);
    EXPECT_FALSE(At(0)->IsHighlighted());
}

// Size and style change the widths, so every later node on the row has to move. Enlarging a and b
// pushes c to the right, and with all seven nodes bold, e must still start where d ends.
TEST_F(DisplayLayoutTest, StyleChangesRelayOutTheText) {
    Add("abc\ndef");
    int before = At(2)->mX;
    mDisplay->SetSize(0, 1, 30);
    EXPECT_GT(At(2)->mX, before);
    mDisplay->SetSingleStyle(0, 6, STYLE_BOLD, true);
    EXPECT_EQ(At(5)->mFont, FL_HELVETICA_BOLD);
    EXPECT_EQ(At(5)->mX, At(4)->mX + At(4)->mWidth);
}

TEST_F(DisplayLayoutTest, TheCursorRowIsKeptInView) {
    // 13 whole rows fit into 300 pixels.
    for (int i = 0; i < 30; i++) Add("line\n");
    // The last node, a newline, lies on row 29; the cursor after it on row 30.
    EXPECT_EQ(mDisplay->mTotalLines, 30);
    // The cursor row 30 becomes the last of the 13 visible rows, 18 to 30. mTotalLines stays 30
    // because the row after the final newline holds no node.
    EXPECT_EQ(mDisplay->mTopLine, 30 - 13 + 1);
    EXPECT_EQ(mDisplay->mVertScrollbar.value(), mDisplay->mTopLine);
    // A row above the view is scrolled to its top, whereas a row below it is scrolled just to its
    // bottom: row 20 gives a top row of 8.
    mDisplay->ScrollToVisible(At(0));
    EXPECT_EQ(mDisplay->mTopLine, 0);
    mDisplay->ScrollToVisible(At(5 * 20));  // row 20
    EXPECT_EQ(mDisplay->mTopLine, 20 - 13 + 1);
    mDisplay->ScrollToVisible(nullptr);  // row 1
    EXPECT_EQ(mDisplay->mTopLine, 1);
    // Deleting rows pulls the top row back.
    mDisplay->DeleteText(5 * 5, INT_MAX);
    EXPECT_EQ(mDisplay->mTotalLines, 5);
    EXPECT_EQ(mDisplay->mTopLine, 0);
}

TEST_F(DisplayLayoutTest, HorizontalScrollFollowsTheWidestRow) {
    // Without this the hundred letters would wrap and no row would be wider than the view.
    mDisplay->SetWordWrap(false);
    Add(std::string(100, 'm').c_str());
    int widest = mDisplay->mMaxTextWidth;
    EXPECT_EQ(widest, At(99)->mX + At(99)->mWidth);
    mDisplay->mHorScrollbar.value(widest);
    // Setting an FLTK scroll bar's value in code doesn't run its callback, so it is called by
    // hand.
    mDisplay->mHorScrollbar.do_callback();
    EXPECT_EQ(mDisplay->mHorScrollPos, static_cast<int>(mDisplay->mHorScrollbar.value()));
    mDisplay->mHorScrollPos = 100000;
    mDisplay->UpdateHorScrollbarValues();
    // The position is pulled back so that the widest row ends at the right edge: the view is 400
    // wide less 20 for the vertical scroll bar.
    EXPECT_EQ(mDisplay->mHorScrollPos, widest - 380);
    mDisplay->DeleteText(5, INT_MAX);
    EXPECT_EQ(mDisplay->mHorScrollPos, 0);
    mDisplay->SetWordWrap(true);
    EXPECT_EQ(mDisplay->mHorScrollPos, 0);
}

TEST_F(DisplayLayoutTest, ResizeMovesTheScrollBarsAndRewraps) {
    mDisplay->box(FL_DOWN_FRAME);
    Add(std::string(60, 'w').c_str());
    int rowsWide = mDisplay->mTotalLines;
    mDisplay->resize(0, 0, 200, 150);
    EXPECT_GT(mDisplay->mTotalLines, rowsWide);
    // The frame's insets are asked from FLTK, since they depend on the box type. Each bar is 20
    // pixels thick and lies against the inner edge of the frame.
    int d = Fl::box_dx(FL_DOWN_FRAME), dw = Fl::box_dw(FL_DOWN_FRAME), dh = Fl::box_dh(FL_DOWN_FRAME);
    EXPECT_EQ(mDisplay->mVertScrollbar.x(), d + 200 - dw - 20);
    EXPECT_EQ(mDisplay->mVertScrollbar.h(), 150 - dh - 20);
    EXPECT_EQ(mDisplay->mHorScrollbar.y(), Fl::box_dy(FL_DOWN_FRAME) + 150 - dh - 20);
    EXPECT_EQ(mDisplay->mNumVisibleLines, (150 - 25) / 20);
}
