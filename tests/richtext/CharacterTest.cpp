// Styled characters: placement, tab stops, word wrapping, style arithmetic,
// attribute inheritance and drawing.
#include "DisplayFixture.h"

#include <FL/fl_draw.H>

namespace {

int TabWidth(int font, int size) {
    fl_font(font, size);
    return static_cast<int>(fl_width(' ') * 8.0);
}

// Every node of a wrapped text lies left of the right margin, unless it is
// a single node starting a row.
void ExpectRowsWithinMargin(Fl_RichTextDisplay* d) {
    int limit = d->w() - d->mRightMargin;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) {
        if (c->mX == d->mLeftMargin) continue;
        EXPECT_LE(c->mX + c->mWidth, limit) << "node '" << c->mChar << "' at x " << c->mX;
    }
}

}  // namespace

using CharacterTest = DisplayTest;

TEST_F(CharacterTest, FirstNodeAndNodeAfterNewline) {
    Add("ab\ncd");
    EXPECT_EQ(At(0)->mX, 10);
    EXPECT_EQ(At(0)->mY, 20);
    EXPECT_EQ(At(0)->mLine, 0);
    EXPECT_EQ(At(1)->mX, 10 + At(0)->mWidth);
    EXPECT_EQ(At(3)->mX, 10);
    EXPECT_EQ(At(3)->mY, 40);
    EXPECT_EQ(At(3)->mLine, 1);
    EXPECT_EQ(mDisplay->mpCurrentChar, At(4));
    EXPECT_EQ(mDisplay->mTotalLines, 2);
}

TEST_F(CharacterTest, TabMovesToNextStopStrictlyRight) {
    const int t = TabWidth(FL_HELVETICA, 16);
    ASSERT_GT(t, 0);
    Add("\tx\t\ty");
    EXPECT_EQ(At(0)->mWidth, 0);
    EXPECT_EQ(At(1)->mX, 10 + t);      // after a tab at the margin
    EXPECT_EQ(At(3)->mX, 10 + 2 * t);  // the second tab stands on a stop...
    EXPECT_EQ(At(4)->mX, 10 + 3 * t);  // ...and still advances a full stop
}

TEST_F(CharacterTest, TabStopUsesTheNextNodesFont) {
    Add("\tx");
    mDisplay->SetFont(1, 1, FL_COURIER);
    EXPECT_EQ(At(1)->mX, 10 + TabWidth(FL_COURIER, 16));
}

TEST_F(CharacterTest, TypedWordsWrapWholeToTheNextRow) {
    const char* words[] = {"lorem ",      "ipsum ", "dolor ",  "sit ", "amet, ",   "consectetur ",
                           "adipiscing ", "elit, ", "sed ",    "do ",  "eiusmod ", "tempor ",
                           "incididunt ", "ut ",    "labore ", "et ",  "dolore "};
    for (const char* w : words)
        for (const char* p = w; *p; p++) {
            char one[2] = {*p, 0};
            Add(one);
        }
    ExpectRowsWithinMargin(mDisplay);
    EXPECT_GT(mDisplay->mTotalLines, 2);
    // Every row starts with the first letter of a word at the margin.
    for (Character* c = mDisplay->mpFirstChar->mpNext; c; c = c->mpNext) {
        if (c->mLine == c->mpPrev->mLine) continue;
        EXPECT_EQ(c->mX, 10);
        EXPECT_EQ(c->mpPrev->mChar, ' ');
        EXPECT_EQ(c->mY, 20 + 20 * c->mLine);
    }
    // The typing path lays out as a full layout does.
    std::vector<std::pair<int, int>> typed;
    for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext) typed.push_back({c->mX, c->mLine});
    mDisplay->RecalcCharPositions();
    size_t i = 0;
    for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext, i++) {
        EXPECT_EQ(c->mX, typed[i].first) << i;
        EXPECT_EQ(c->mLine, typed[i].second) << i;
    }
}

TEST_F(CharacterTest, WordLongerThanARowIsBrokenWhereItNoLongerFits) {
    Add("ab ");
    Add(std::string(120, 'w').c_str());
    ExpectRowsWithinMargin(mDisplay);
    Character* w0 = At(3);
    EXPECT_EQ(w0->mX, 10);  // the long word first moves whole to row 1
    EXPECT_EQ(w0->mLine, 1);
    int rows = mDisplay->mpFirstChar->GetLastChar()->mLine + 1;
    EXPECT_GE(rows, 4);
    // Each broken row is filled up to the margin.
    for (Character* c = w0; c->mpNext; c = c->mpNext) {
        if (c->mpNext->mLine != c->mLine) {
            EXPECT_GT(c->mX + 2 * c->mWidth, 375);
        }
    }
}

TEST_F(CharacterTest, WithoutWordWrapOneLineIsOneRow) {
    mDisplay->SetWordWrap(false);
    Add(std::string(200, 'w').c_str());
    EXPECT_EQ(mDisplay->mTotalLines, 1);
    EXPECT_GT(mDisplay->mMaxTextWidth, 400);
    mDisplay->SetWordWrap(true);
    EXPECT_GT(mDisplay->mTotalLines, 1);
    EXPECT_EQ(mDisplay->mHorScrollPos, 0);
}

struct StyleCase {
    int startFont, startStyle;
    const char* op;
    int arg;
    int font, style;
};

TEST_F(CharacterTest, StyleArithmeticKeepsFontAndBitsTogether) {
    const StyleCase cases[] = {
        {FL_HELVETICA_BOLD_ITALIC, STYLE_BOLD | STYLE_ITALIC, "toggle", STYLE_BOLD, FL_HELVETICA_ITALIC, STYLE_ITALIC},
        {FL_HELVETICA, 0, "toggle", STYLE_BOLD | STYLE_ITALIC, FL_HELVETICA_BOLD_ITALIC, STYLE_BOLD | STYLE_ITALIC},
        {FL_HELVETICA_BOLD, STYLE_BOLD, "face", FL_COURIER, FL_COURIER_BOLD, STYLE_BOLD},
        {FL_TIMES_BOLD_ITALIC, STYLE_BOLD | STYLE_ITALIC, "face", FL_HELVETICA, FL_HELVETICA_BOLD_ITALIC,
         STYLE_BOLD | STYLE_ITALIC},
        {FL_HELVETICA, 0, "on", STYLE_UNDERLINE, FL_HELVETICA, STYLE_UNDERLINE},
        {FL_HELVETICA_BOLD, STYLE_BOLD | STYLE_STRIKE, "off", STYLE_BOLD, FL_HELVETICA, STYLE_STRIKE},
        {FL_HELVETICA_BOLD, STYLE_BOLD, "on", STYLE_BOLD, FL_HELVETICA_BOLD, STYLE_BOLD},
        {FL_COURIER_ITALIC, STYLE_ITALIC, "set", 0xF0 | STYLE_BOLD, FL_COURIER_BOLD, STYLE_BOLD},
    };
    for (const StyleCase& k : cases) {
        Character c("x", 1, nullptr);
        c.mFont = k.startFont;
        c.mStyle = k.startStyle;
        std::string op = k.op;
        if (op == "toggle") c.ToggleStyle(k.arg);
        if (op == "face") c.SetFontFace(k.arg);
        if (op == "on") c.SetSingleStyle(k.arg, true);
        if (op == "off") c.SetSingleStyle(k.arg, false);
        if (op == "set") c.SetStyle(k.arg);
        EXPECT_EQ(c.mFont, k.font) << op << " " << k.arg;
        EXPECT_EQ(c.mStyle, k.style) << op << " " << k.arg;
    }
}

TEST_F(CharacterTest, NewNodesInheritTheCurrentNodesAttributes) {
    Add("a");
    mDisplay->SetStyle(0, 0, STYLE_BOLD);
    mDisplay->SetColor(0, 0, FL_RED);
    mDisplay->SetSize(0, 0, 24);
    mDisplay->SetBackColor(0, 0, FL_YELLOW);
    Add("b");
    EXPECT_EQ(At(1)->mFont, FL_HELVETICA_BOLD);
    EXPECT_EQ(At(1)->mStyle, STYLE_BOLD);
    EXPECT_EQ(At(1)->mColor, FL_RED);
    EXPECT_EQ(At(1)->mSize, 24);
    EXPECT_EQ(At(1)->mBackColor, FL_YELLOW);
    // At the very start a node takes the plain attributes.
    mDisplay->mpCurrentChar = nullptr;
    Add("c");
    EXPECT_EQ(At(0)->mChar, 'c');
    EXPECT_EQ(At(0)->mFont, 0);
    EXPECT_EQ(At(0)->mSize, 16);
    EXPECT_EQ(At(0)->mColor, 56u);
    EXPECT_EQ(At(0)->mBackColor, mDisplay->color());
    EXPECT_FALSE(At(0)->IsHighlighted());
    EXPECT_TRUE(At(2)->IsHighlighted());
}

// The mark's bold is shown and measured over the node's own style, which
// it never changes: clearing it gives back exactly the node as it was.
TEST_F(CharacterTest, MarkBoldShowsOverTheOwnStyleAndLeavesIt) {
    Add("ab");
    mDisplay->SetStyle(0, 0, STYLE_ITALIC | STYLE_STRIKE);
    Character* a = At(0);
    const int plainWidth = a->mWidth;
    const int nextX = At(1)->mX;
    EXPECT_TRUE(a->SetMarkBold(true));
    EXPECT_FALSE(a->SetMarkBold(true)) << "no change";
    EXPECT_TRUE(a->ShowsBold());
    EXPECT_EQ(STYLE_ITALIC | STYLE_STRIKE, a->mStyle);
    EXPECT_EQ(FL_HELVETICA_ITALIC, a->mFont);
    fl_font(FL_HELVETICA_BOLD_ITALIC, a->ShownSize());
    EXPECT_EQ(static_cast<int>(fl_width("a")), a->mWidth) << "measured bold";
    EXPECT_EQ(a->mX + a->mWidth, At(1)->mX) << "the row laid out anew";
    // A copy (an undo record) carries it; text typed after it does not.
    Character copy(*a);
    EXPECT_TRUE(copy.mMarkBold);
    mDisplay->mpCurrentChar = a;
    Add("c");
    EXPECT_FALSE(At(1)->mMarkBold);
    EXPECT_EQ(STYLE_ITALIC | STYLE_STRIKE, At(1)->mStyle);
    EXPECT_TRUE(a->SetMarkBold(false));
    EXPECT_EQ(STYLE_ITALIC | STYLE_STRIKE, a->mStyle);
    EXPECT_EQ(FL_HELVETICA_ITALIC, a->mFont);
    EXPECT_EQ(plainWidth, a->mWidth);
    EXPECT_EQ(nextX, At(1)->mX);
    // Bold of its own stays bold: the mark adds nothing to it.
    mDisplay->SetStyle(0, 0, STYLE_BOLD);
    const int boldWidth = a->mWidth;
    a->SetMarkBold(true);
    EXPECT_EQ(FL_HELVETICA_BOLD, a->mFont);
    EXPECT_EQ(boldWidth, a->mWidth);
}

TEST_F(CharacterTest, DetachedNodeTakesPlainAttributesAndNoDisplayBackground) {
    Character c("q", 1, nullptr);
    Character::Relayout(&c);
    EXPECT_EQ(c.mBackColor, 0xFFFFFFFFu);
    EXPECT_EQ(c.mX, 10);
    EXPECT_EQ(c.mY, 20);
    EXPECT_EQ(c.GetLastChar(), &c);
}

TEST_F(CharacterTest, FontsOutsideTheBuiltInFacesAreMeasuredSafely) {
    Add("ab");
    At(0)->mFont = FL_ZAPF_DINGBATS;
    At(0)->mStyle = 0;
    At(0)->SetStyle(STYLE_BOLD | STYLE_ITALIC);  // font number 18: beyond the table
    EXPECT_EQ(At(0)->mFont, FL_ZAPF_DINGBATS + 3);
    At(1)->mFont = -7;
    At(1)->SetFontSize(0);
    Snapshot("odd-fonts");
    SUCCEED();
}

// The widths of ASCII glyphs are remembered per face and size: a node is
// as wide as the toolkit measures its glyph, in every face and size, the
// same glyph in another size included.
TEST_F(CharacterTest, EveryNodeIsAsWideAsItsGlyphInItsFaceAndSize) {
    const char* text = "Wim iWi, caf\xC3\xA9 \xE2\x80\x9C\xC3\xBC\xE2\x80\x9D ~|";
    const struct {
        int font, size;
    } faces[] = {{FL_HELVETICA, 16}, {FL_HELVETICA, 30}, {FL_TIMES_BOLD, 16}, {FL_COURIER, 11}, {FL_HELVETICA, 16}};
    for (const auto& face : faces) {
        mDisplay->DeleteAllText();
        Add(text);
        for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext) {
            c->mFont = face.font;
            c->SetFontSize(face.size);
        }
        for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext) {
            char bytes[4];
            const int length = c->GetBytes(bytes);
            fl_font(face.font, c->ShownSize());
            EXPECT_EQ(c->mWidth, static_cast<int>(fl_width(bytes, length)))
                << std::string(bytes, static_cast<size_t>(length)) << " in face " << face.font << " at " << face.size;
        }
    }
}

// ------------------------------------------------------------------ drawing

TEST_F(CharacterTest, SelectionColourDependsOnFocus) {
    Add("a b");
    Character* space = At(1);
    mDisplay->SelectText(1, 1);
    const int px = space->mX + 1, py = space->mY + 2;

    Fl::focus(mDisplay);
    auto focused = Snapshot("selection-focused");
    EXPECT_EQ(Pixel(focused, px, py), Rgb(FL_SELECTION_COLOR));

    Fl::focus(nullptr);
    auto unfocused = Snapshot("selection-unfocused");
    EXPECT_EQ(Pixel(unfocused, px, py), 0xAAC8FFu);

    mDisplay->SetBackColor(1, 1, FL_YELLOW);
    auto mixed = Snapshot("selection-own-background");
    EXPECT_EQ(Pixel(mixed, px, py), Rgb(fl_color_average(0xAAC8FF00, FL_YELLOW, 0.5f)));
}

TEST_F(CharacterTest, BackgroundOfARowsLastNodeRunsToTheRightEdge) {
    Add("ab\ncd");
    mDisplay->SetBackColor(0, 2, FL_YELLOW);
    auto img = Snapshot("row-end-background");
    EXPECT_EQ(Pixel(img, At(0)->mX + 1, 22), Rgb(FL_YELLOW));
    EXPECT_EQ(Pixel(img, 370, 22), Rgb(FL_YELLOW));  // row 0 filled to the text edge
    EXPECT_EQ(Pixel(img, 370, 42), Rgb(mDisplay->color()));
    EXPECT_EQ(Pixel(img, 10, 3), Rgb(mDisplay->color()));  // the row box starts 16 px above the baseline
    EXPECT_EQ(Pixel(img, 10, 4), Rgb(FL_YELLOW));
    EXPECT_EQ(Pixel(img, 10, 23), Rgb(FL_YELLOW));  // and ends 4 px below it
}

TEST_F(CharacterTest, UnderlineAndStrikeAreDrawnInTheTextColour) {
    mDisplay->color(FL_WHITE);
    Add("mm");
    mDisplay->SetStyle(0, 0, STYLE_UNDERLINE);
    mDisplay->SetStyle(1, 1, STYLE_STRIKE);
    mDisplay->SetColor(0, 1, FL_RED);
    auto img = Snapshot("underline-strike");
    Character* m0 = At(0);
    EXPECT_EQ(Pixel(img, m0->mX + m0->mWidth / 2, m0->mY + 3), Rgb(FL_RED));
    EXPECT_EQ(Pixel(img, m0->mX + m0->mWidth / 2, m0->mY + 5), Rgb(FL_WHITE));
}

TEST_F(CharacterTest, ControlBytesShowNoGlyph) {
    mDisplay->color(FL_WHITE);
    Add("ab\n\tc\r\n");
    auto img = Snapshot("control-bytes");
    Character* nl = At(2);
    ASSERT_GT(nl->mWidth, 2);
    for (int x = nl->mX; x < nl->mX + nl->mWidth; x++)
        for (int y = nl->mY - 14; y <= nl->mY + 2; y++) ASSERT_EQ(Pixel(img, x, y), Rgb(FL_WHITE)) << x << "," << y;
    Character* cr = At(5);
    for (int x = cr->mX; x < cr->mX + cr->mWidth; x++)
        for (int y = cr->mY - 14; y <= cr->mY + 2; y++) ASSERT_EQ(Pixel(img, x, y), Rgb(FL_WHITE)) << x << "," << y;
}
