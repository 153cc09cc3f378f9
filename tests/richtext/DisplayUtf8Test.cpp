// UTF-8 text in the display: a sequence is drawn and measured as the
// toolkit draws the string, words take letters beyond ASCII, and bytes that
// are not UTF-8 show a replacement mark.
#include "DisplayFixture.h"

#include <FL/fl_draw.H>

#include <cstring>

namespace {

const char* const kCafe = "caf\xC3\xA9";

}  // namespace

class DisplayUtf8Test : public DisplayTest {
protected:
    // The window's pixels with only `text` drawn by the toolkit at the first
    // character's place, in the plain font and colour, on the display's colour.
    std::vector<unsigned char> DrawnByFltk(const char* text) {
        mWindow->make_current();
        int w = mWindow->w(), h = mWindow->h();
        std::vector<unsigned char> img(static_cast<size_t>(w * h * 3));
        Fl_Offscreen offscreen = fl_create_offscreen(w, h);
        fl_begin_offscreen(offscreen);
        fl_color(mDisplay->color());
        fl_rectf(0, 0, w, h);
        fl_font(Character::kPlainFont, Character::kPlainSize);
        fl_color(Character::kPlainColor);
        fl_draw(text, mDisplay->mLeftMargin, mDisplay->mTopMargin);
        fl_read_image(img.data(), 0, 0, w, h);
        fl_end_offscreen();
        fl_delete_offscreen(offscreen);
        return img;
    }

    void ExpectSamePixels(const char* text, const char* name) {
        Add(text);
        auto ours = Snapshot(name);
        auto fltk = DrawnByFltk(text);
        int differing = 0;
        for (int y = 0; y < 2 * mDisplay->mLineHeight; y++)
            for (int x = 2; x < 200; x++) differing += Pixel(ours, x, y) != Pixel(fltk, x, y);
        EXPECT_EQ(0, differing) << text;
    }
};

TEST_F(DisplayUtf8Test, CafeDrawsTheSamePixelsAsTheToolkitDrawsTheString) { ExpectSamePixels(kCafe, "utf8-cafe"); }

TEST_F(DisplayUtf8Test, CurlyApostropheAndTildeDrawAsTheString) {
    ExpectSamePixels("don\xE2\x80\x99t jalape\xC3\xB1o", "utf8-dont-jalapeno");
}

TEST_F(DisplayUtf8Test, ACharacterIsMeasuredAsItsWholeSequence) {
    Add(kCafe);
    ASSERT_EQ(4, Count());
    Character* e = At(3);
    EXPECT_EQ(2, e->Length());
    EXPECT_EQ(0xE9, e->CodePoint());
    fl_font(Character::kPlainFont, Character::kPlainSize);
    EXPECT_EQ(static_cast<int>(fl_width("\xC3\xA9", 2)), e->mWidth);
    EXPECT_EQ(static_cast<int>(fl_width(kCafe)), e->mX + e->mWidth - mDisplay->mLeftMargin);
    EXPECT_EQ(kCafe, Text());
}

TEST_F(DisplayUtf8Test, InvalidBytesShowTheReplacementMark) {
    mDisplay->color(FL_WHITE);
    Add("caf\xE9!");
    ASSERT_EQ(5, Count());
    Character* bad = At(3);
    EXPECT_TRUE(bad->IsInvalidByte());
    EXPECT_EQ(-1, bad->CodePoint());
    fl_font(Character::kPlainFont, Character::kPlainSize);
    EXPECT_EQ(static_cast<int>(fl_width("\xEF\xBF\xBD")), bad->mWidth);
    EXPECT_EQ("caf\xE9!", Text());  // kept as it came

    // The mark is drawn where the byte stands: as the toolkit draws U+FFFD.
    auto ours = Snapshot("utf8-invalid-byte");
    auto fltk = DrawnByFltk("caf\xEF\xBF\xBD!");
    int differing = 0;
    for (int y = 0; y < mDisplay->mLineHeight + 4; y++)
        for (int x = 2; x < 200; x++) differing += Pixel(ours, x, y) != Pixel(fltk, x, y);
    EXPECT_EQ(0, differing);
}

TEST_F(DisplayUtf8Test, DoubleClickSelectsAWordWithAccentedLetters) {
    Add("jalape\xC3\xB1o caf\xC3\xA9");
    Click(MidX(6), RowY(0), 1);
    EXPECT_EQ(0, mDisplay->mSelectStart);
    EXPECT_EQ(7, mDisplay->mSelectEnd);
    EXPECT_EQ("jalape\xC3\xB1o", Pasted(0));
    Click(MidX(11), RowY(0), 1);
    EXPECT_EQ(9, mDisplay->mSelectStart);
    EXPECT_EQ(12, mDisplay->mSelectEnd);
}

TEST_F(DisplayUtf8Test, CurrentWordTakesLettersBeyondAscii) {
    struct Case {
        const char* text;
        int current;
        int start, end;
    } cases[] = {
        {"na\xC3\xAFve", 2, 0, 4},         // the cursor after ï
        {"\xC3\x89t\xC3\xA9 x", 0, 0, 2},  // Été, from its first letter
        {"\xC5\x93uvre", 3, 0, 4},         // œuvre: Latin Extended-A
        {"don\xE2\x80\x99t", 1, 0, 2},     // the apostrophe ends a word, as ' does
        {"don't", 1, 0, 2},
        {"\xC3\x97 2", 0, -1, -1},  // × is no letter
    };
    for (const Case& c : cases) {
        mDisplay->DeleteAllText();
        Add(c.text);
        mDisplay->mpCurrentChar = At(c.current);
        int start = 0, end = 0;
        mDisplay->GetCurrentWord(start, end);
        EXPECT_EQ(c.start, start) << c.text;
        EXPECT_EQ(c.end, end) << c.text;
    }
}

TEST_F(DisplayUtf8Test, TextQueriesGiveBytesAndCountCharacters) {
    Add("\xC3\xA9t\xC3\xA9\n\xE2\x80\x99\xC3\xB1");
    char* part = mDisplay->GetText(2, 4);
    EXPECT_STREQ("\xC3\xA9\n\xE2\x80\x99", part);
    free(part);

    mDisplay->mHasCursor = true;
    mDisplay->mpCurrentChar = At(5);
    char* line = nullptr;
    EXPECT_EQ(4, mDisplay->GetCurrentLine(&line));
    EXPECT_STREQ("\xE2\x80\x99\xC3\xB1", line);
    free(line);

    int start = -1, end = -1;
    mDisplay->FindTextA("\xC3\xA9\n", 1, start, end);
    EXPECT_EQ(2, start);
    EXPECT_EQ(3, end);
    mDisplay->FindTextA("\xC3", 0, start, end);  // half a sequence matches no character
    EXPECT_EQ(-1, start);
}

// A drag selects whole characters; the selection buffer gets their bytes.
TEST_F(DisplayUtf8Test, DragSelectsWholeCharacters) {
    mDisplay->mHasCursor = true;
    Add("\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5 na\xC3\xAFve");
    const int fromX = MidX(0, -1), toX = MidX(8, -1);  // from é to ï
    Mouse(FL_PUSH, fromX, RowY(0));
    Mouse(FL_DRAG, (fromX + toX) / 2, RowY(0), 0, 0, 1, false);
    Mouse(FL_DRAG, toX, RowY(0), 0, 0, 1, false);
    Mouse(FL_RELEASE, toX, RowY(0), 0, 0, 1, false);
    EXPECT_EQ(0, mDisplay->mSelectStart);
    EXPECT_EQ(8, mDisplay->mSelectEnd);
    EXPECT_EQ("\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5 na\xC3\xAF", Pasted(0));
}
