// Multi-byte text under the keys: every movement and deletion key, the
// selection ends and undo act on whole characters. The expected results are
// written as code points; positions count characters.
#include "EditorFixture.h"

#include <vector>

#include "Utf8.h"

namespace {

std::string ToUtf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) Utf8::Encode(static_cast<int32_t>(c), out);
    return out;
}

int NodeCount(Fl_RichTextDisplay* d)
{
    int n = 0;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) n++;
    return n;
}

struct Keystroke {
    int key;
    int state;
};

struct EditCase {
    const char* name;
    std::u32string text;
    int cursor;                    // after this character; -1 at the start
    std::vector<Keystroke> keys;
    std::u32string want;
    int wantCursor;
    int wantStart = -1;            // selection afterwards
    int wantEnd = -1;
};

const std::u32string kCafe = U"caf\u00E9";
const std::u32string kTune = U"a\U0001F3B5b";                 // a four-byte character between letters
const std::u32string kWords = U"na\u00EFve caf\u00E9 don\u2019t";
const std::u32string kRows = U"\u00F1and\u00FA\n\u00F1and\u00FA";

const int kZ = 'z';

std::vector<EditCase> EditCases()
{
    return {
        {"LeftOverTwoBytes", kCafe, 3, {{FL_Left, 0}}, kCafe, 2},
        {"RightOverTwoBytes", kCafe, 2, {{FL_Right, 0}}, kCafe, 3},
        {"RightOverFourBytes", kTune, 0, {{FL_Right, 0}}, kTune, 1},
        {"LeftOverFourBytes", kTune, 1, {{FL_Left, 0}}, kTune, 0},
        {"BackspaceAfterTwoBytes", kCafe, 3, {{FL_BackSpace, 0}}, U"caf", 2},
        {"DeleteBeforeTwoBytes", kCafe, 2, {{FL_Delete, 0}}, U"caf", 2},
        {"BackspaceAfterFourBytes", kTune, 1, {{FL_BackSpace, 0}}, U"ab", 0},
        {"DeleteBeforeFourBytes", kTune, 0, {{FL_Delete, 0}}, U"ab", 0},
        {"BackspaceUndone", kCafe, 3, {{FL_BackSpace, 0}, {kZ, FL_CTRL}}, kCafe, 3},
        {"DeleteUndone", kTune, 0, {{FL_Delete, 0}, {kZ, FL_CTRL}}, kTune, 0},
        {"ShiftRightSelectsWholeCharacters", kTune, -1, {{FL_Right, FL_SHIFT}, {FL_Right, FL_SHIFT}}, kTune, 1, 0, 1},
        {"ShiftLeftSelectsWholeCharacters", kCafe, 3, {{FL_Left, FL_SHIFT}, {FL_Left, FL_SHIFT}}, kCafe, 2, 2, 3},
        {"SelectionDeleted", kTune, -1, {{FL_Right, FL_SHIFT}, {FL_Right, FL_SHIFT}, {FL_BackSpace, 0}}, U"b", -1},
        {"SelectionDeletionUndone",
         kTune,
         -1,
         {{FL_Right, FL_SHIFT}, {FL_Right, FL_SHIFT}, {FL_Delete, 0}, {kZ, FL_CTRL}},
         kTune,
         -1,
         0,
         1},
        {"HomeAndEnd", kRows, 7, {{FL_End, 0}}, kRows, 10},
        {"HomeOfSecondRow", kRows, 9, {{FL_Home, 0}}, kRows, 5},
        {"ShiftEndSelectsTheRowRest", kRows, 1, {{FL_End, FL_SHIFT}}, kRows, 5, 2, 5},
        {"CtrlRightToTheWordEnd", kWords, 0, {{FL_Right, FL_CTRL}}, kWords, 4},
        {"CtrlRightOverACurlyApostrophe", kWords, 10, {{FL_Right, FL_CTRL}}, kWords, 15},
        {"CtrlLeftToTheWordStart", kWords, 10, {{FL_Left, FL_CTRL}}, kWords, 5},
        {"CtrlShiftLeftSelectsTheWord", kWords, 10, {{FL_Left, FL_CTRL | FL_SHIFT}}, kWords, 5, 6, 10},
        {"CtrlDeleteRemovesTheWord", kWords, 5, {{FL_Delete, FL_CTRL}}, U"na\u00EFve  don\u2019t", 5},
        {"DownKeepsTheColumn", kRows, 1, {{FL_Down, 0}}, kRows, 7},
        {"UpKeepsTheColumn", kRows, 7, {{FL_Up, 0}}, kRows, 1},
    };
}

class Utf8EditTest : public EditorTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Utf8EditTest, ActsOnWholeCharacters)
{
    const EditCase& c = GetParam();
    Load(ToUtf8(c.text).c_str(), c.cursor);
    ASSERT_EQ((int)c.text.size(), NodeCount(mEditor));
    for (const Keystroke& k : c.keys) {
        if (k.state & FL_CTRL && k.key < 256)
            Ctrl((char)k.key);
        else
            Key(k.key, k.state);
    }
    EXPECT_EQ(ToUtf8(c.want), Text());
    EXPECT_EQ(c.wantCursor, Cursor());
    if (c.wantStart >= 0) {
        EXPECT_EQ(c.wantStart, mEditor->mSelectStart);
        EXPECT_EQ(c.wantEnd, mEditor->mSelectEnd);
    } else {
        EXPECT_FALSE(mEditor->IsTextSelected());
    }
    EXPECT_EQ((int)c.want.size(), NodeCount(mEditor));
}

INSTANTIATE_TEST_SUITE_P(Keys, Utf8EditTest, ::testing::ValuesIn(EditCases()),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

using Utf8InputTest = EditorTest;

// An input method or a compose key delivers a character's bytes, or a whole
// word, in one key event.
TEST_F(Utf8InputTest, MultiByteKeyEventsGoInWholeAndUndoWhole)
{
    Load("caf", 2);
    Key(0, 0, "\xC3\xA9");
    EXPECT_EQ("caf\xC3\xA9", Text());
    EXPECT_EQ(3, Cursor());
    EXPECT_EQ(2, mEditor->GetChar(3)->mLength);
    Key(0, 0, " na\xC3\xAFve");
    EXPECT_EQ("caf\xC3\xA9 na\xC3\xAFve", Text());
    EXPECT_EQ(9, Cursor());
    Ctrl('z');
    EXPECT_EQ("caf\xC3\xA9", Text());
    Ctrl('z');
    EXPECT_EQ("caf", Text());
    EXPECT_EQ(2, Cursor());
}

TEST_F(Utf8InputTest, TypingOverASelectionReplacesWholeCharacters)
{
    Load("a\xC3\xB1o", 0);
    Key(FL_Right, FL_SHIFT);
    Key(0, 0, "\xE2\x80\x99");
    EXPECT_EQ("a\xE2\x80\x99o", Text());
    Ctrl('z');
    EXPECT_EQ("a\xC3\xB1o", Text());
}

TEST_F(Utf8InputTest, PastedTextIsSplitIntoCharacters)
{
    Load("I  want", 1);
    static char pasted[] = "don\xE2\x80\x99t";
    Fl::e_text = pasted;
    Fl::e_length = (int)strlen(pasted);
    mEditor->handle(FL_PASTE);
    EXPECT_EQ("I don\xE2\x80\x99t want", Text());
    EXPECT_EQ(6, Cursor());
    EXPECT_EQ(3, mEditor->GetChar(5)->mLength);
    Ctrl('z');
    EXPECT_EQ("I  want", Text());
}

TEST_F(Utf8InputTest, CutCopyAndPasteKeepSequences)
{
    Load("jalape\xC3\xB1o caf\xC3\xA9", 12);
    mEditor->SelectText(9, 12);  // "café"
    Ctrl('c');
    EXPECT_EQ("caf\xC3\xA9", std::string(mEditor->mClipboardText));
    Ctrl('x');
    EXPECT_EQ("jalape\xC3\xB1o ", Text());
    Ctrl('v');
    Ctrl('v');
    EXPECT_EQ("jalape\xC3\xB1o caf\xC3\xA9" "caf\xC3\xA9", Text());
    // Into another editor through the system clipboard, as plain text.
    Load(mOther, "x", 0);
    Ctrl(mOther, 'v');
    EXPECT_EQ("xcaf\xC3\xA9", Text(mOther));
    EXPECT_EQ(4, Cursor(mOther));
}

TEST_F(Utf8InputTest, DropOfMultiByteTextInsertsWholeCharacters)
{
    Load("\xC3\xA9t\xC3\xA9 ", 3);
    mEditor->SelectText(0, 2);
    mEditor->mDragging = true;
    Fl_RichTextDisplay::CopyCharacters(mEditor->GetChar(0), mEditor->GetChar(2), &mEditor->mpClipboard);
    mEditor->handle(FL_DND_RELEASE);
    mEditor->mpCurrentChar = mEditor->GetChar(3);
    static char dropped[] = "\xC3\xA9t\xC3\xA9";
    Fl::e_text = dropped;
    Fl::e_length = (int)strlen(dropped);
    mEditor->handle(FL_PASTE);
    EXPECT_EQ("\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9", Text());
    EXPECT_EQ(7, NodeCount(mEditor));
    Ctrl('z');
    EXPECT_EQ("\xC3\xA9t\xC3\xA9 ", Text());
}

// Bytes that are not UTF-8 (a Latin-1 "é") stay one character each and
// are written back as they came.
TEST_F(Utf8InputTest, InvalidBytesAreSingleCharactersKeptAsTheyAre)
{
    Load("caf\xE9 \xC3\xA9\xA9", 5);
    EXPECT_TRUE(mEditor->GetChar(3)->IsInvalidByte());
    EXPECT_FALSE(mEditor->GetChar(5)->IsInvalidByte());
    EXPECT_TRUE(mEditor->GetChar(6)->IsInvalidByte());  // a stray continuation byte
    EXPECT_EQ(7, NodeCount(mEditor));
    Key(FL_BackSpace);
    EXPECT_EQ("caf\xE9 \xA9", Text());
    Ctrl('z');
    EXPECT_EQ("caf\xE9 \xC3\xA9\xA9", Text());
    FILE* f = tmpfile();
    mEditor->WriteToFile(f);
    rewind(f);
    char back[32] = {0};
    size_t n = fread(back, 1, sizeof back, f);
    fclose(f);
    EXPECT_EQ("caf\xE9 \xC3\xA9\xA9", std::string(back, n));
}

// The seeded walk checks texts; this one checks that no edit ever splits a
// sequence, whatever the keys.
TEST_F(Utf8InputTest, NoKeySplitsASequence)
{
    const char* text = "\xC3\xB1\xE2\x80\x99\xF0\x9F\x8E\xB5 a\nb\xC3\xA9";
    const int keys[] = {FL_Left, FL_Right, FL_Up, FL_Down, FL_Home, FL_End, FL_BackSpace, FL_Delete};
    const int states[] = {0, FL_SHIFT, FL_CTRL, FL_CTRL | FL_SHIFT};
    for (int key : keys) {
        for (int state : states) {
            for (int at = -1; at < 8; at++) {
                Load(text, at);
                Key(key, state);
                Key(key, state);
                Key(FL_Delete);
                EXPECT_TRUE(Utf8::IsValid(Text())) << key << " " << state << " at " << at;
                Ctrl('z');
                Ctrl('z');
                Ctrl('z');
                EXPECT_TRUE(Utf8::IsValid(Text()));
            }
        }
    }
}

}  // namespace
