// Multi-byte text under the keys: every movement and deletion key, the
// selection ends and undo act on whole characters. The expected results are
// written as code points; positions count characters.
#include "EditorFixture.h"

#include <vector>

#include "Utf8.h"

namespace {

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) Utf8::Encode(static_cast<int32_t>(c), out);
    return out;
}

// Walks the list and not the text, so it sees what a comparison of bytes can't: if é were held as
// two nodes the text would read the same, but the count would be one too high.
int NodeCount(Fl_RichTextDisplay* d) {
    int n = 0;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) n++;
    return n;
}

struct Keystroke {
    int key;
    int state;
};

// One row of the table. Positions are node indexes from 0, and the cursor is named by the node it
// stands after. Both selection ends are inclusive: in café, 2 and 3 select the f and the é. With
// wantStart left at -1, nothing may be selected afterwards.
struct EditCase {
    const char* name;
    std::u32string text;
    int cursor;  // after this character; -1 at the start
    std::vector<Keystroke> keys;
    std::u32string want;
    int wantCursor;
    int wantStart = -1;  // selection afterwards
    int wantEnd = -1;
};

const std::u32string kCafe = U"caf\u00E9";
const std::u32string kTune = U"a\U0001F3B5b";  // a four-byte character between letters
// The spaces are nodes 5 and 10 and the curly apostrophe is 14. Ctrl+Right from 10 has to reach
// 15, so the apostrophe doesn't end a word, while Ctrl+Left from 10 stops at 5, in front of the c.
const std::u32string kWords = U"na\u00EFve caf\u00E9 don\u2019t";
// The newline is node 5 and the second row's letters are 6 to 10. Home in that row therefore gives
// 5, with the cursor after the newline, and Down from 1 gives 7, as both are the second letter of
// their row.
const std::u32string kRows = U"\u00F1and\u00FA\n\u00F1and\u00FA";

const int kZ = 'z';

std::vector<EditCase> EditCases() {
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

TEST_P(Utf8EditTest, ActsOnWholeCharacters) {
    const EditCase& c = GetParam();
    Load(ToUtf8(c.text).c_str(), c.cursor);
    // Stops the test if it fails: unless loading gives one node for each code point, the positions
    // in the table point at other characters.
    ASSERT_EQ((int)c.text.size(), NodeCount(mEditor));
    for (const Keystroke& k : c.keys) {
        // Named keys have codes above 255, so a Ctrl+letter such as undo goes through Ctrl, while
        // Ctrl+Right goes through Key with its state.
        if (k.state & FL_CTRL && k.key < 256) Ctrl((char)k.key);
        else Key(k.key, k.state);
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
TEST_F(Utf8InputTest, MultiByteKeyEventsGoInWholeAndUndoWhole) {
    Load("caf", 2);
    // No key code, only text: the two bytes arrive together and have to become one node, number 3,
    // with a length of 2.
    Key(0, 0, "\xC3\xA9");
    EXPECT_EQ("caf\xC3\xA9", Text());
    EXPECT_EQ(3, Cursor());
    EXPECT_EQ(2, mEditor->GetChar(3)->Length());
    Key(0, 0, " na\xC3\xAFve");
    EXPECT_EQ("caf\xC3\xA9 na\xC3\xAFve", Text());
    EXPECT_EQ(9, Cursor());
    Ctrl('z');
    EXPECT_EQ("caf\xC3\xA9", Text());
    Ctrl('z');
    EXPECT_EQ("caf", Text());
    EXPECT_EQ(2, Cursor());
}

TEST_F(Utf8InputTest, TypingOverASelectionReplacesWholeCharacters) {
    Load("a\xC3\xB1o", 0);
    Key(FL_Right, FL_SHIFT);
    Key(0, 0, "\xE2\x80\x99");
    EXPECT_EQ("a\xE2\x80\x99o", Text());
    // One undo has to bring back the ñ and take out the apostrophe, so deleting the selection and
    // typing over it form a single step.
    Ctrl('z');
    EXPECT_EQ("a\xC3\xB1o", Text());
}

TEST_F(Utf8InputTest, PastedTextIsSplitIntoCharacters) {
    Load("I  want", 1);
    // FLTK's e_text is a plain char pointer, so the text sits in a writable array; static keeps it
    // alive after the test returns.
    static char pasted[] = "don\xE2\x80\x99t";
    Fl::e_text = pasted;
    // The length is in bytes, 7 here for five characters. They land at 2 to 6, which puts the
    // three-byte apostrophe at 5 and the cursor at 6.
    Fl::e_length = (int)strlen(pasted);
    mEditor->handle(FL_PASTE);
    EXPECT_EQ("I don\xE2\x80\x99t want", Text());
    EXPECT_EQ(6, Cursor());
    EXPECT_EQ(3, mEditor->GetChar(5)->Length());
    Ctrl('z');
    EXPECT_EQ("I  want", Text());
}

TEST_F(Utf8InputTest, CutCopyAndPasteKeepSequences) {
    Load("jalape\xC3\xB1o caf\xC3\xA9", 12);
    mEditor->SelectText(9, 12);  // "café"
    Ctrl('c');
    EXPECT_EQ("caf\xC3\xA9", std::string(mEditor->mClipboardText));
    Ctrl('x');
    EXPECT_EQ("jalape\xC3\xB1o ", Text());
    Ctrl('v');
    Ctrl('v');
    // The literal is split because c is a hexadecimal digit: in one piece, the escape for the last
    // byte of é would take it in.
    EXPECT_EQ(
        "jalape\xC3\xB1o caf\xC3\xA9"
        "caf\xC3\xA9",
        Text());
    // Into another editor through the system clipboard, as plain text.
    Load(mOther, "x", 0);
    Ctrl(mOther, 'v');
    EXPECT_EQ("xcaf\xC3\xA9", Text(mOther));
    EXPECT_EQ(4, Cursor(mOther));
}

TEST_F(Utf8InputTest, DropOfMultiByteTextInsertsWholeCharacters) {
    Load("\xC3\xA9t\xC3\xA9 ", 3);
    mEditor->SelectText(0, 2);
    // The state of a drag is set by hand: the flag, and the dragged nodes copied to the clipboard.
    // FLTK follows an accepted release with a paste event, so the two are sent in that order, with
    // the drop position set in between.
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
TEST_F(Utf8InputTest, InvalidBytesAreSingleCharactersKeptAsTheyAre) {
    // Eight bytes, seven nodes: the lone E9 is node 3, the two bytes of é are node 5 and the stray
    // A9 is node 6. Backspace from 5 has to remove both bytes of é and leave the A9 behind it
    // alone.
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
TEST_F(Utf8InputTest, NoKeySplitsASequence) {
    // Eight characters of one to four bytes over two rows, so the cursors -1 to 7 below cover each
    // place where one can stand.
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

// ---------------------------------------------------------------- files and exports

typedef std::vector<unsigned char> Bytes;

// Rewinds on both sides, so it works on a stream just written and leaves it ready for a loader, as
// the first styled file test needs.
Bytes ReadBack(FILE* f) {
    Bytes out;
    rewind(f);
    // An int, since EOF has to differ from the byte FF, which fills the -1 fields of the records.
    int c;
    while ((c = fgetc(f)) != EOF) out.push_back((unsigned char)c);
    rewind(f);
    return out;
}

// Lowest byte first: 3 becomes 03 00 00 00. The value is made unsigned before it is shifted, so -1
// gives four FF bytes.
void PutInt(Bytes& b, int v) {
    for (int i = 0; i < 4; i++) b.push_back((unsigned char)(((unsigned)v >> (8 * i)) & 0xff));
}

// One record of the character section: a byte and its attributes.
void PutRecord(Bytes& b, unsigned char byte, int font, int color, int back) {
    b.push_back(byte);
    for (int v : {font, 16, color, back, 0, -1}) PutInt(b, v);
}

class Utf8FileTest : public EditorTest {
protected:
    std::string Exported(bool html) {
        FILE* f = tmpfile();
        EXPECT_EQ(1, html ? mEditor->SaveHtmlToFile(f) : mEditor->SaveRtfToFile(f));
        Bytes b = ReadBack(f);
        fclose(f);
        return std::string(b.begin(), b.end());
    }
};

// The file keeps a record per byte, as files written before characters
// held whole sequences: each byte of "é" carries the character's attributes.
TEST_F(Utf8FileTest, StyledFileWritesOneRecordPerByteAndReadsCharactersBack) {
    Load("\xC3\xA9\xE9");
    mEditor->Fl_RichTextDisplay::SetColor(0, 0, FL_RED);
    FILE* f = tmpfile();
    ASSERT_EQ(1, mEditor->SaveToFile(f));
    const int back = (int)mEditor->color();
    Bytes want;
    // The count is of records, so it is 3 for two characters: the two bytes of é and the lone E9.
    PutInt(want, 3);
    PutRecord(want, 0xC3, 0, FL_RED, back);
    PutRecord(want, 0xA9, 0, FL_RED, back);
    PutRecord(want, 0xE9, 0, 56, back);
    EXPECT_EQ(want, ReadBack(f));

    ASSERT_EQ(1, mOther->LoadFromFile(f));
    fclose(f);
    EXPECT_EQ("\xC3\xA9\xE9", Text(mOther));
    ASSERT_EQ(2, NodeCount(mOther));
    EXPECT_EQ(FL_RED, mOther->GetChar(0)->mColor);
    EXPECT_TRUE(mOther->GetChar(1)->IsInvalidByte());
}

// A file of today with bytes of a sequence styled apart (the bold bit set on
// the second byte only): the character takes its first byte's attributes,
// and a sequence cut short stays bytes.
TEST_F(Utf8FileTest, StyledFileOfTodayJoinsSequencesFromTheirFirstRecord) {
    const int back = (int)mOther->color();
    Bytes file;
    PutInt(file, 6);
    PutRecord(file, 'a', 0, 56, back);
    PutRecord(file, 0xE2, 0, FL_BLUE, back);
    PutRecord(file, 0x80, 1, 56, back);
    PutRecord(file, 0x99, 0, 56, back);
    PutRecord(file, 0xC3, 0, 56, back);  // its second byte is missing
    PutRecord(file, 'b', 0, 56, back);
    FILE* f = tmpfile();
    fwrite(file.data(), 1, file.size(), f);
    rewind(f);
    ASSERT_EQ(1, mOther->LoadFromFile(f));
    fclose(f);
    EXPECT_EQ(
        "a\xE2\x80\x99\xC3"
        "b",
        Text(mOther));
    ASSERT_EQ(4, NodeCount(mOther));
    Character* apostrophe = mOther->GetChar(1);
    EXPECT_EQ(0x2019, apostrophe->CodePoint());
    EXPECT_EQ(FL_BLUE, apostrophe->mColor);
    EXPECT_EQ(0, apostrophe->mFont);
    EXPECT_TRUE(mOther->GetChar(2)->IsInvalidByte());
    // Laid out as characters: b follows the apostrophe's whole width.
    EXPECT_EQ(mOther->GetChar(3)->mX, mOther->GetChar(2)->mX + mOther->GetChar(2)->mWidth);
}

TEST_F(Utf8FileTest, HtmlExportNamesUtf8AndKeepsTheBytes) {
    Load("caf\xC3\xA9\ndon\xE2\x80\x99t");
    // Each row becomes a paragraph. The charset line is expected here for the bytes above ASCII,
    // and is absent for the plain text below.
    EXPECT_EQ("<meta charset=\"utf-8\">\n<p>caf\xC3\xA9</p>\n<p>don\xE2\x80\x99t</p>\n", Exported(true));
    Load("cafe");
    EXPECT_EQ("<p>cafe</p>\n", Exported(true));  // ASCII reads the same in any encoding
}

TEST_F(Utf8FileTest, RtfExportWritesUnicodeEscapes) {
    Load("caf\xC3\xA9 don\xE2\x80\x99t \xF0\x9F\x8E\xB5 \xE9");
    // The number in an RTF Unicode escape is a signed 16-bit value. U+1F3B5 needs the surrogates
    // D83C and DFB5, 55356 and 57269, which less 65536 are -10180 and -8267. The ? after each
    // number is for readers without Unicode; the invalid byte goes out as a hex escape.
    EXPECT_EQ("{\\pard\\sa180 caf\\u233? don\\u8217?t \\u-10180?\\u-8267? \\'e9\n\\par}\n", Exported(false));
}

}  // namespace
