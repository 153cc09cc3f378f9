// The styled text file (hyperlink and character sections), HTML and RTF
// export byte for byte, and reading damaged files.
#include "EditorFixture.h"

#include <FL/Fl_Window.H>

#include <vector>

namespace {

// Raw file contents as the tests see them. PutInt and PutChar build an image by hand, FileWith
// turns it into a stream for a loader, and ReadAll takes back what a save call wrote, so the
// formats can be compared byte for byte. Loading and saving go through the stream's current
// position, so the hyperlink section has to be handled before the character section that refers to
// its records by number.
typedef std::vector<unsigned char> Bytes;

// Answers every fl_alert at once and keeps the texts it showed.
class AlertCatcher {
public:
    std::string mTexts;
    // fl_alert blocks in its own event loop, which still runs timeouts, so a timer set beforehand
    // gets the chance to answer the box.
    AlertCatcher() { Fl::add_timeout(0.01, Tick, this); }
    // The timer holds a bare pointer to this object; a tick left pending would run on a destroyed
    // catcher.
    ~AlertCatcher() { Fl::remove_timeout(Tick, this); }

private:
    static void Tick(void* data) {
        AlertCatcher* self = static_cast<AlertCatcher*>(data);
        if (Fl_Window* w = Fl::modal()) {
            // The message box; the icon and the button have short labels.
            for (int i = 0; i < w->children(); i++) {
                const char* label = w->child(i)->label();
                // Texts of several alerts are joined without a separator, so comparing with one
                // exact message also shows that no second alert appeared.
                if (label && strlen(label) > 8) self->mTexts += label;
            }
            w->do_callback();
        }
        // A timeout fires once, so it is set again here, whether or not a box was open, to catch
        // later alerts.
        Fl::repeat_timeout(0.01, Tick, data);
    }
};

// Reads the whole stream from its start and leaves it there again, so a caller can pass the same
// file straight to a loader. The first rewind is also what allows reading after writing on one
// stream.
Bytes ReadAll(FILE* f) {
    Bytes out;
    rewind(f);
    // Kept as int so that a 0xff byte, common here because -1 is stored as four of them, is not
    // taken for EOF.
    int c;
    while ((c = fgetc(f)) != EOF) out.push_back((unsigned char)c);
    rewind(f);
    return out;
}

// The caller must close the result, which also deletes the temporary file. An empty image gives an
// empty file.
FILE* FileWith(const Bytes& bytes) {
    FILE* f = tmpfile();
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

// Writes four bytes, lowest first, whatever the host's byte order: 2 becomes 02 00 00 00. The cast
// to unsigned makes negative values well defined, so -1 becomes ff ff ff ff.
void PutInt(Bytes& b, int v) {
    unsigned int u = (unsigned int)v;
    for (int i = 0; i < 4; i++) b.push_back((unsigned char)((u >> (8 * i)) & 0xff));
}

// One character record: the character byte and six integers in this order, 1 + 6 * 4 = 25 bytes. A
// link of -1 stands for no link.
void PutChar(Bytes& b, char c, int font, int size, int color, int back, int style, int link) {
    b.push_back((unsigned char)c);
    for (int v : {font, size, color, back, style, link}) PutInt(b, v);
}

std::string Exported(Fl_RichTextEditor* e, bool html) {
    FILE* f = tmpfile();
    // A non-fatal check, so that a failed export still reaches fclose.
    EXPECT_EQ(1, html ? e->SaveHtmlToFile(f) : e->SaveRtfToFile(f));
    Bytes b = ReadAll(f);
    fclose(f);
    return std::string(b.begin(), b.end());
}

class StyledFileTest : public EditorTest {
protected:
    // The hyperlink list is static and shared by both editors and by all tests. The texts go first
    // so that their characters give up their references; after that the unused records can be
    // removed and the next test starts with an empty list.
    void TearDown() override {
        mEditor->DeleteAllText();
        mOther->DeleteAllText();
        Fl_RichTextDisplay::RemoveUnusedHyperlinks();
        EditorTest::TearDown();
    }
};

TEST_F(StyledFileTest, TwoPlainCharactersMakeFiftyFourBytes) {
    Load("ab");
    FILE* f = tmpfile();
    ASSERT_EQ(1, mEditor->SaveToFile(f));
    Bytes want;
    PutInt(want, 2);
    PutChar(want, 'a', 0, 16, 56, (int)mEditor->color(), 0, -1);
    PutChar(want, 'b', 0, 16, 56, (int)mEditor->color(), 0, -1);
    // 4 bytes of count plus two records of 25.
    EXPECT_EQ(54u, want.size());
    EXPECT_EQ(want, ReadAll(f));
    fclose(f);
}

TEST_F(StyledFileTest, LinksStylesAndColoursRoundTrip) {
    ASSERT_EQ(0, Fl_RichTextDisplay::mHyperlinkList.mCount) << "a fresh list";
    Load("link one\nand two");
    mEditor->SetHyperlink(0, 3, "http://one.example/", false);
    mEditor->SetHyperlink(13, 15, "http://two.example/", true);
    // Offsets count the newline at 8: "one" is 5 to 7, "and" is 9 to 11 and "two" is 13 to 15. The
    // qualified calls pick the display class's version of the method.
    mEditor->Fl_RichTextDisplay::SetSingleStyle(5, 7, STYLE_ITALIC | STYLE_STRIKE, true);
    mEditor->Fl_RichTextDisplay::SetColor(9, 11, 0x11223300);
    mEditor->SetBackColor(9, 9, FL_YELLOW);
    mEditor->Fl_RichTextDisplay::SetSize(10, 10, 30);

    FILE* f = tmpfile();
    ASSERT_EQ(1, mEditor->SaveHyperlinksToFile(f));
    ASSERT_EQ(1, mEditor->SaveToFile(f));
    Bytes written = ReadAll(f);
    // Emptying the first editor also empties the shared list, so the records loaded below get
    // numbers 0 and 1 again. Without that the second save could not match the first byte for byte.
    mEditor->DeleteAllText();
    ASSERT_EQ(0, Fl_RichTextDisplay::mHyperlinkList.mCount) << "records go with their last character";

    Load(mOther, "");
    ASSERT_EQ(1, mOther->LoadHyperlinksFromFile(f));
    // Carries on at the position where the hyperlink section ended.
    ASSERT_EQ(1, mOther->LoadFromFile(f));
    fclose(f);
    EXPECT_EQ("link one\nand two", Text(mOther));
    ASSERT_EQ(2, Fl_RichTextDisplay::mHyperlinkList.mCount);
    Hyperlink* one = Fl_RichTextDisplay::GetHyperlink(0);
    Hyperlink* two = Fl_RichTextDisplay::GetHyperlink(1);
    EXPECT_STREQ("http://one.example/", one->mUrl);
    EXPECT_STREQ("http://two.example/", two->mUrl);
    // One reference per linked character: 0 to 3 make four, 13 to 15 make three.
    EXPECT_EQ(4, one->mRefCount);
    EXPECT_EQ(3, two->mRefCount);
    EXPECT_EQ(one, mOther->GetChar(2)->mpHyperlink);
    EXPECT_EQ(STYLE_UNDERLINE, mOther->GetChar(2)->mStyle);
    EXPECT_EQ(FL_BLUE, mOther->GetChar(2)->mColor);
    EXPECT_EQ(STYLE_ITALIC | STYLE_STRIKE, mOther->GetChar(6)->mStyle);
    EXPECT_EQ(FL_HELVETICA_ITALIC, mOther->GetChar(6)->mFont);
    EXPECT_EQ(0x11223300u, mOther->GetChar(9)->mColor);
    EXPECT_EQ(FL_YELLOW, mOther->GetChar(9)->mBackColor);
    EXPECT_EQ(30, mOther->GetChar(10)->mSize);
    EXPECT_EQ(nullptr, mOther->mpCurrentChar);
    // Character 9 is the first after the newline, and lines count from 0.
    EXPECT_EQ(1, mOther->GetChar(9)->mLine) << "the layout is recomputed";

    // Written again, the same bytes come out.
    Fl_RichTextEditor* again = mOther;
    FILE* g = tmpfile();
    ASSERT_EQ(1, again->SaveHyperlinksToFile(g));
    ASSERT_EQ(1, again->SaveToFile(g));
    EXPECT_EQ(written, ReadAll(g));
    fclose(g);
}

TEST_F(StyledFileTest, HtmlExport) {
    Load("x\ny");
    // The range 0 to 1 takes in the newline, so bold is still on when the first paragraph ends,
    // and its closing tag comes out just before the y. In the second case bold stops at x and
    // closes inside the paragraph.
    mEditor->Fl_RichTextDisplay::SetSingleStyle(0, 1, STYLE_BOLD, true);
    EXPECT_EQ("<p><b>x</p>\n<p></b>y</p>\n", Exported(mEditor, true));
    Load("x\ny");
    mEditor->Fl_RichTextDisplay::SetSingleStyle(0, 0, STYLE_BOLD, true);
    EXPECT_EQ("<p><b>x</b></p>\n<p>y</p>\n", Exported(mEditor, true));
}

TEST_F(StyledFileTest, HtmlExportOfEveryAttributeWithoutEscaping) {
    Load("a<&\\b");
    mEditor->Fl_RichTextDisplay::SetSingleStyle(0, 0, STYLE_ITALIC | STYLE_UNDERLINE | STYLE_STRIKE, true);
    mEditor->SetBackColor(1, 2, FL_RED);
    EXPECT_EQ("<p><i><u><strike>a</i></u></strike><font style=\"background-color: yellow;\"><&</font>\\b</p>\n",
              Exported(mEditor, true));
}

TEST_F(StyledFileTest, RtfExport) {
    Load("c");
    EXPECT_EQ("{\\pard\\sa180 c\n\\par}\n", Exported(mEditor, false));
    Load("ab");
    // Bold covers both characters and the background the second alone, so the background group
    // opens inside the bold group and both close after b.
    mEditor->Fl_RichTextDisplay::SetSingleStyle(0, 1, STYLE_BOLD, true);
    mEditor->SetBackColor(1, 1, FL_RED);
    EXPECT_EQ("{\\pard\\sa180 {\\b a{\\chshdng0\\chcbpat1 b}}\n\\par}\n", Exported(mEditor, false));
}

TEST_F(StyledFileTest, AdjacentLinksCloseAndOpenOnlyWhenTheRecordChanges) {
    Load("abcd");
    mEditor->SetHyperlink(0, 1, "u1", false);
    mEditor->SetHyperlink(2, 3, "u2", false);
    mEditor->Fl_RichTextDisplay::SetStyle(0, 3, 0);
    EXPECT_EQ("<p><a href=\"u1\">ab</a><a href=\"u2\">cd</a></p>\n", Exported(mEditor, true));
    EXPECT_EQ(
        "{\\pard\\sa180 {\\field{\\*\\fldinst{HYPERLINK u1}}{\\fldrslt{\\ul\\cf2 ab}}"
        "{\\field{\\*\\fldinst{HYPERLINK u2}}{\\fldrslt{\\ul\\cf2 cd}}\n\\par}\n",
        Exported(mEditor, false));
}

TEST_F(StyledFileTest, EmptyTextExportsNothing) {
    // The export still returns 1, which Exported checks, but writes no empty paragraph.
    Load("");
    EXPECT_EQ("", Exported(mEditor, true));
    EXPECT_EQ("", Exported(mEditor, false));
}

TEST_F(StyledFileTest, WriteFailuresAreReported) {
    Load("ab");
    // A Linux device on which every write fails as if the disk were full.
    FILE* f = fopen("/dev/full", "wb");
    ASSERT_NE(nullptr, f);
    // Without buffering the very first write, the count, fails at once. Otherwise the few bytes of
    // this text would sit in the buffer and the error would show up no earlier than fclose.
    setvbuf(f, nullptr, _IONBF, 0);
    AlertCatcher alerts;
    EXPECT_EQ(0, mEditor->SaveToFile(f));
    fclose(f);
    EXPECT_EQ("Fl_RichTextEditor::SaveToFile(): could not write # char's; aborting.\n", alerts.mTexts);
}

struct Damaged {
    const char* name;
    bool links;  // the hyperlink section, else the character section
    Bytes bytes;
    const char* message;
};

// Each entry takes its own copy of b, so the buffer can be cleared and reused for the next case.
std::vector<Damaged> DamagedFiles() {
    std::vector<Damaged> out;
    Bytes b;
    out.push_back(
        {"EmptyCharFile", false, b, "Fl_RichTextDisplay::LoadFromFile(): could not read # char's; aborting.\n"});
    b.clear();
    PutInt(b, 2);
    PutChar(b, 'a', 0, 16, 56, 7, 0, -1);
    // The second record has its character and font but ends before the size.
    b.push_back('b');
    PutInt(b, 0);
    out.push_back({"TruncatedCharacter", false, b, "Character::LoadFromFile(): Could not read font size; aborting.\n"});
    b.clear();
    // The count promises far more than the one record that follows, so loading must stop at the
    // end of the data, here on the second character.
    PutInt(b, 0x7fffffff);
    PutChar(b, 'a', 0, 16, 56, 7, 0, -1);
    out.push_back({"CountLargerThanTheData", false, b, "Character::LoadFromFile(): Could not read char; aborting.\n"});
    b.clear();
    PutInt(b, 1);
    PutChar(b, 'a', 5000, 16, 56, 7, 0, -1);
    out.push_back({"FontPastFltksTable", false, b, "Character::LoadFromFile(): Could not read font; aborting.\n"});
    b.clear();
    PutInt(b, 1);
    // A stored font already includes the bold and italic offset, face + (style & 3). Font 0 with
    // both bits would mean a face below zero, so it is refused although all its bytes are present.
    PutChar(b, 'a', 0, 16, 56, 7, STYLE_BOLD | STYLE_ITALIC, -1);
    out.push_back(
        {"BoldItalicBitsBelowFontZero", false, b, "Character::LoadFromFile(): Could not read font; aborting.\n"});
    b.clear();
    PutInt(b, 3);
    out.push_back({"NoLinkRecords", true, b,
                   "Fl_RichTextDisplay::LoadHyperlinksFromFile(): could not read app handler flag; aborting.\n"});
    b.clear();
    PutInt(b, 1);
    // A link record is a flag byte, the URL's length and the URL's bytes without a terminator.
    b.push_back(0);
    PutInt(b, -5);
    b.push_back('x');
    out.push_back({"NegativeUrlLength", true, b,
                   "Fl_RichTextDisplay::LoadHyperlinksFromFile(): could not read url; aborting.\n"});
    b.clear();
    PutInt(b, 1);
    b.push_back(0);
    PutInt(b, 0x7ffffff0);
    // 300 bytes are more than the 255 that are kept of a URL, so the data runs out in the part to
    // be skipped.
    for (int i = 0; i < 300; i++) b.push_back('u');
    out.push_back(
        {"HugeUrlLength", true, b, "Fl_RichTextDisplay::LoadHyperlinksFromFile(): could not read url; aborting.\n"});
    b.clear();
    PutInt(b, 1);
    b.push_back(1);
    out.push_back({"MissingUrlLength", true, b,
                   "Fl_RichTextDisplay::LoadHyperlinksFromFile(): could not read length of url; aborting.\n"});
    return out;
}

TEST_F(StyledFileTest, DamagedFilesEndInTheirMessageAndReturnZero) {
    for (const Damaged& d : DamagedFiles()) {
        Load(mOther, "");
        int before = Fl_RichTextDisplay::mHyperlinkList.mCount;
        FILE* f = FileWith(d.bytes);
        int result;
        std::string texts;
        {
            // The inner scope ends the timer before the typing below; the texts are copied out
            // first because they go with the catcher.
            AlertCatcher alerts;
            result = d.links ? mOther->LoadHyperlinksFromFile(f) : mOther->LoadFromFile(f);
            texts = alerts.mTexts;
        }
        fclose(f);
        EXPECT_EQ(0, result) << d.name;
        EXPECT_EQ(d.message, texts) << d.name;
        // Whatever was read stays usable: the editor can still be typed in.
        Type(mOther, "z");
        // A failed load may leave at most one new record behind.
        EXPECT_LE(Fl_RichTextDisplay::mHyperlinkList.mCount, before + 1) << d.name;
        mOther->DeleteAllText();
        Fl_RichTextDisplay::RemoveUnusedHyperlinks();
    }
}

// A link number that names no record is no link: the file loads whole.
TEST_F(StyledFileTest, LinkNumberWithoutARecordIsNoLink) {
    // The file holds one record, so 0 is the sole valid number: 5 and 1 lie past the end, 1 being
    // the nearest miss, and -7 lies below.
    for (int link : {5, -7, 1}) {
        Bytes b;
        PutInt(b, 1);
        b.push_back(0);
        PutInt(b, 4);
        for (char c : {'u', 'r', 'l', '0'}) b.push_back((unsigned char)c);
        PutInt(b, 2);
        PutChar(b, 'a', 0, 16, 56, 7, 0, link);
        PutChar(b, 'b', 0, 16, 56, 7, 0, 0);
        FILE* f = FileWith(b);
        Load(mOther, "");
        AlertCatcher alerts;
        ASSERT_EQ(1, mOther->LoadHyperlinksFromFile(f)) << link;
        EXPECT_EQ(1, mOther->LoadFromFile(f)) << link;
        fclose(f);
        EXPECT_EQ("", alerts.mTexts) << link;
        ASSERT_EQ("ab", Text(mOther)) << link;
        EXPECT_EQ(nullptr, mOther->GetChar(0)->mpHyperlink) << link;
        ASSERT_NE(nullptr, mOther->GetChar(1)->mpHyperlink) << link;
        // A count of 1 shows that the character with the bad number took no reference.
        EXPECT_EQ(1, mOther->GetChar(1)->mpHyperlink->mRefCount) << link;
        mOther->DeleteAllText();
        // Otherwise the next pass would load its record behind this one.
        Fl_RichTextDisplay::RemoveUnusedHyperlinks();
    }
}

// The last faces of FLTK's table (13 to 15) plus bold or italic give font
// numbers past the table; the widget makes and writes them itself, so it
// must read them back.
TEST_F(StyledFileTest, LastFacesWithBoldAndItalicRoundTrip) {
    const int faces[] = {FL_SCREEN, FL_SCREEN_BOLD, FL_ZAPF_DINGBATS};
    const int styles[] = {STYLE_BOLD, STYLE_ITALIC, STYLE_BOLD | STYLE_ITALIC | STYLE_UNDERLINE};
    for (int face : faces) {
        for (int style : styles) {
            Load("ab");
            mEditor->SetFont(0, 1, face);
            // Styling just the second character leaves the first as a check of the plain face.
            mEditor->Fl_RichTextDisplay::SetSingleStyle(1, 1, style, true);
            FILE* f = tmpfile();
            ASSERT_EQ(1, mEditor->SaveToFile(f));
            Bytes written = ReadAll(f);
            Load(mOther, "");
            AlertCatcher alerts;
            EXPECT_EQ(1, mOther->LoadFromFile(f)) << face << " style " << style;
            fclose(f);
            EXPECT_EQ("", alerts.mTexts);
            ASSERT_EQ("ab", Text(mOther)) << face << " style " << style;
            EXPECT_EQ(face, mOther->GetChar(0)->mFont);
            // The low two bits of the style, bold and italic, are added to the face; underline
            // adds nothing. Face 15 with both gives font 18.
            EXPECT_EQ(face + (style & 3), mOther->GetChar(1)->mFont);
            EXPECT_EQ(style, mOther->GetChar(1)->mStyle);
            FILE* g = tmpfile();
            ASSERT_EQ(1, mOther->SaveToFile(g));
            EXPECT_EQ(written, ReadAll(g));
            fclose(g);
        }
    }
}

// A face outside FLTK's table is drawn as Helvetica and so stored; a size
// of 65536 or more made FLTK end the program when the node was measured.
// Both are clamped by the widget's own calls and round-trip; sizes past
// 1000 are kept but drawn at 1000.
TEST_F(StyledFileTest, FacesAndSizesTheWidgetCannotUseAreClamped) {
    Load("abcd");
    mEditor->SetFont(0, 0, 5000);
    mEditor->SetFont(1, 1, -3);
    mEditor->SetSize(2, 2, 65536);
    mEditor->Fl_RichTextDisplay::SetSize(3, 3, 1 << 30);
    EXPECT_EQ(FL_HELVETICA, mEditor->GetChar(0)->mFont);
    EXPECT_EQ(FL_HELVETICA, mEditor->GetChar(1)->mFont);
    EXPECT_EQ(Character::kMaxFileFontSize, mEditor->GetChar(2)->mSize);
    EXPECT_EQ(Character::kMaxFileFontSize, mEditor->GetChar(3)->mSize);
    // Measured while the stored size is still the clamped maximum, for comparison with a true size
    // of 1000.
    const int widthAt1000 = mEditor->GetChar(2)->mWidth;
    mEditor->Fl_RichTextDisplay::SetSize(2, 2, 1000);
    EXPECT_EQ(widthAt1000, mEditor->GetChar(2)->mWidth)
        << "a size past 1000 is drawn as 1000, not a glyph of gigabytes";
    // Guards against both widths being equal because nothing was measured.
    EXPECT_GT(widthAt1000, 100);
    mEditor->Fl_RichTextDisplay::SetSize(0, 3, 16);  // keeps the window's drawing quick

    mEditor->SetSize(1, 1, 70000);
    FILE* f = tmpfile();
    ASSERT_EQ(1, mEditor->SaveToFile(f));
    // Saving leaves the position at the end of the file, where a load would find no data.
    rewind(f);
    Load(mOther, "");
    AlertCatcher alerts;
    EXPECT_EQ(1, mOther->LoadFromFile(f));
    fclose(f);
    EXPECT_EQ("", alerts.mTexts);
    ASSERT_EQ("abcd", Text(mOther));
    EXPECT_EQ(Character::kMaxFileFontSize, mOther->GetChar(1)->mSize);
}

TEST_F(StyledFileTest, LongUrlIsCutTo255Bytes) {
    Bytes b;
    PutInt(b, 1);
    b.push_back(0);
    // Of these 300 bytes 255 are kept. The other 45 must still be read past, or the character
    // count would be taken from the middle of the URL.
    PutInt(b, 300);
    for (int i = 0; i < 300; i++) b.push_back((unsigned char)('a' + i % 26));
    PutInt(b, 1);
    PutChar(b, 'q', 0, 16, 56, 7, 0, 0);
    FILE* f = FileWith(b);
    Load(mOther, "");
    ASSERT_EQ(1, mOther->LoadHyperlinksFromFile(f));
    ASSERT_EQ(1, mOther->LoadFromFile(f)) << "the dropped URL bytes are skipped";
    fclose(f);
    Hyperlink* link = mOther->GetChar(0)->mpHyperlink;
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(255u, strlen(link->mUrl));
    EXPECT_EQ(1, link->mRefCount);
}

TEST_F(StyledFileTest, DumpContentPrintsLinksTextCursorAndSelection) {
    Load("hi", 0);
    mEditor->SetHyperlink(0, 0, "http://dump/", false);
    // Capture has to start before the dump, which prints to stdout.
    testing::internal::CaptureStdout();
    mEditor->DumpContent();
    std::string out = testing::internal::GetCapturedStdout();
    // The dump numbers links from 1, while the file and GetHyperlink count from 0. With nothing
    // selected the range is printed as -1 to -1.
    EXPECT_EQ(
        "1 Hyperlinks in memory:\n1: http://dump/\nText:\nhi\nCursor location is h\nSelection range is -1 to -1\n",
        out);
}

}  // namespace
