// Hyperlink records: counted references, the class-wide list, release,
// opening by click, and the styled text file sections.
#include "DisplayFixture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

class HyperlinkTest : public DisplayTest {
protected:
    static List<Hyperlink*>& Links() { return Fl_RichTextDisplay::mHyperlinkList; }
    // The base TearDown runs before the records are counted. The handler and widget are
    // class-wide, like the list, and would otherwise carry over to the next test. A test that
    // makes a record no node uses has to purge it itself, or the last check fails.
    void TearDown() override {
        DisplayTest::TearDown();
        Fl_RichTextDisplay::mHyperlinkHandler = nullptr;
        Fl_RichTextDisplay::mpHandlerWidget = nullptr;
        EXPECT_EQ(Links().mCount, 0) << "records left behind";
    }
};

TEST_F(HyperlinkTest, LinkingARangeCountsEveryNode) {
    Add("0123456789");
    mDisplay->SetStyle(0, 9, STYLE_BOLD | STYLE_ITALIC);
    // The ends come in reverse and still cover nodes 2 to 5, hence the count of 4. Linking
    // replaces the bold italic these nodes had with the underlined blue look of a link; it doesn't
    // add to it.
    mDisplay->SetHyperlink(5, 2, const_cast<char*>("http://example.org/"), false);
    ASSERT_EQ(Links().mCount, 1);
    Hyperlink* link = Fl_RichTextDisplay::GetHyperlink(0);
    EXPECT_EQ(link->mRefCount, 4);
    EXPECT_STREQ(link->mUrl, "http://example.org/");
    EXPECT_EQ(link->mHandler, nullptr);
    for (int i = 0; i < 10; i++) {
        bool linked = i >= 2 && i <= 5;
        EXPECT_EQ(At(i)->mpHyperlink, linked ? link : nullptr) << i;
        EXPECT_EQ(At(i)->mStyle, linked ? STYLE_UNDERLINE : STYLE_BOLD | STYLE_ITALIC) << i;
        EXPECT_EQ(At(i)->mFont, linked ? FL_HELVETICA : FL_HELVETICA_BOLD_ITALIC) << i;
        EXPECT_EQ(At(i)->mColor, linked ? FL_BLUE : FL_BLACK) << i;
    }
    mDisplay->SetHyperlink(-1, 3, "x", false);
    mDisplay->SetHyperlink(3, -1, "x", false);
    EXPECT_EQ(Links().mCount, 1);
}

TEST_F(HyperlinkTest, DeletingTheLastLinkedNodeReleasesTheRecord) {
    Add("0123456789");
    mDisplay->SetHyperlink(2, 5, "first", false);
    mDisplay->SetHyperlink(7, 8, "second", false);
    Hyperlink* second = Fl_RichTextDisplay::GetHyperlink(1);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlinkNum(second), 1);
    mDisplay->DeleteText(2, 4);
    EXPECT_EQ(Links().mCount, 2);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlink(0)->mRefCount, 1);
    // The one linked node left of the four now stands at 2. Its record goes with it, and the
    // second record moves from number 1 to 0: a number can change when a record is removed, while
    // the pointer stays good.
    mDisplay->DeleteText(2, 2);
    EXPECT_EQ(Links().mCount, 1);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlinkNum(second), 0);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlink(1), nullptr);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlink(-1), nullptr);
    mDisplay->DeleteAllText();
}

TEST_F(HyperlinkTest, TypingAfterALinkedNodeContinuesTheLink) {
    Add("ab");
    mDisplay->SetHyperlink(0, 1, "u", false);
    Add("c");
    Hyperlink* link = Fl_RichTextDisplay::GetHyperlink(0);
    EXPECT_EQ(At(2)->mpHyperlink, link);
    EXPECT_EQ(link->mRefCount, 3);
    EXPECT_EQ(At(2)->mColor, FL_BLUE);
}

TEST_F(HyperlinkTest, RemovingLinksRestoresPlainText) {
    Add("abcd");
    mDisplay->SetFont(0, 3, FL_COURIER);
    mDisplay->SetBackColor(0, 3, FL_YELLOW);
    At(3)->mColor = FL_RED;
    mDisplay->SetHyperlink(0, 2, "u", false);
    // Reversed ends work here too. Unlinking gives the nodes the default font, size and colour,
    // not the Courier they had before the link, but leaves the background alone.
    mDisplay->RemoveHyperlink(2, 0);
    EXPECT_EQ(Links().mCount, 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(At(i)->mpHyperlink, nullptr);
        EXPECT_EQ(At(i)->mFont, 0);
        EXPECT_EQ(At(i)->mSize, 16);
        EXPECT_EQ(At(i)->mColor, 56u);
        EXPECT_EQ(At(i)->mStyle, 0);
        EXPECT_EQ(At(i)->mBackColor, FL_YELLOW);
    }
    // A node without a link keeps its attributes.
    At(3)->RemoveHyperlink();
    EXPECT_EQ(At(3)->mFont, FL_COURIER);
    EXPECT_EQ(At(3)->mColor, FL_RED);
}

TEST_F(HyperlinkTest, LongUrlsAreCutTo255Bytes) {
    Add("a");
    std::string url(300, 'u');
    mDisplay->SetHyperlink(0, 0, url.c_str(), false);
    EXPECT_EQ(strlen(Fl_RichTextDisplay::GetHyperlink(0)->mUrl), 255u);
    // Relinking the only node drops the last reference to the first record, so the new one is
    // number 0. A null address is stored as an empty string.
    mDisplay->SetHyperlink(0, 0, nullptr, false);
    EXPECT_STREQ(Fl_RichTextDisplay::GetHyperlink(0)->mUrl, "");
}

TEST_F(HyperlinkTest, EmptyRangeLeavesAnUncountedRecord) {
    Add("ab");
    // The text has nodes 0 and 1, so the range finds none, yet a record is made with a count of 0.
    // No node can release it by going away; RemoveUnusedHyperlinks has to, and "here" then moves
    // from 1 to 0.
    mDisplay->SetHyperlink(5, 9, "nowhere", false);
    ASSERT_EQ(Links().mCount, 1);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlink(0)->mRefCount, 0);
    mDisplay->SetHyperlink(0, 0, "here", false);
    Fl_RichTextDisplay::RemoveUnusedHyperlinks();
    ASSERT_EQ(Links().mCount, 1);
    EXPECT_STREQ(Fl_RichTextDisplay::GetHyperlink(0)->mUrl, "here");
}

TEST_F(HyperlinkTest, CopiesHoldTheirOwnReferences) {
    Add("abc");
    mDisplay->SetHyperlink(0, 2, "u", false);
    Hyperlink* link = Fl_RichTextDisplay::GetHyperlink(0);
    Character* copy = nullptr;
    Fl_RichTextDisplay::CopyCharacters(At(0), At(1), &copy);
    EXPECT_EQ(link->mRefCount, 5);
    mDisplay->DeleteAllText();
    EXPECT_EQ(link->mRefCount, 2);  // the copies keep it alive
    EXPECT_EQ(Links().mCount, 1);
    // Setting a node's own record again keeps it.
    copy->SetHyperlink(link);
    EXPECT_EQ(link->mRefCount, 2);
    // The neighbour has the same record, so the count has to stay at 2. With null as the source,
    // in the next call, the node just loses its link.
    copy->CopyHyperlink(copy->mpNext);
    EXPECT_EQ(link->mRefCount, 2);
    copy->CopyHyperlink(nullptr);
    EXPECT_EQ(link->mRefCount, 1);
    copy->SetHyperlink(nullptr);  // ignored
    EXPECT_EQ(copy->mpHyperlink, nullptr);
    // The second copy goes first, as its pointer is read from the first. It holds the last
    // reference, so the record goes with it.
    delete copy->mpNext;
    delete copy;
    EXPECT_EQ(Links().mCount, 0);
}

TEST_F(HyperlinkTest, EmptyingTheListKeepsRecordsOtherDisplaysStillUse) {
    Add("ab");
    mOther->AddText("xy");
    mDisplay->SetHyperlink(0, 1, "mine", false);
    mOther->SetHyperlink(0, 0, "theirs", false);
    mDisplay->SetHyperlink(9, 9, "unused", false);
    // Unlinks this display's nodes and drops the records left without references, here "mine" and
    // "unused". The node in the other display still holds "theirs", which moves to number 0.
    mDisplay->EmptyHyperlinkList();
    EXPECT_EQ(At(0)->mpHyperlink, nullptr);
    ASSERT_EQ(Links().mCount, 1);
    EXPECT_EQ(mOther->GetChar(0)->mpHyperlink, Fl_RichTextDisplay::GetHyperlink(0));
    EXPECT_STREQ(mOther->GetChar(0)->mpHyperlink->mUrl, "theirs");
    mOther->EmptyHyperlinkList();
    EXPECT_EQ(Links().mCount, 0);
    EXPECT_EQ(Links().mpItems, nullptr);
    EXPECT_EQ(Links().mGrowBy, 20);
}

namespace {

std::vector<std::string> gOpened;

void Opener(Hyperlink* link, Fl_Widget* widget) {
    gOpened.push_back(link->mUrl);
    if (widget) gOpened.push_back("widget");
}

}  // namespace

TEST_F(HyperlinkTest, ClickOnLinkedTextOpensTheLink) {
    gOpened.clear();
    // Set before the link is made: with the flag true, the record has its widget as soon as
    // SetHyperlink returns, as the check of mpHandlerData before the first click shows.
    Fl_RichTextDisplay::mHyperlinkHandler = Opener;
    Fl_RichTextDisplay::mpHandlerWidget = mOther;
    mDisplay->mHasCursor = true;
    Add("go here\nnext");
    mDisplay->SetHyperlink(3, 6, "target", true);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlink(0)->mpHandlerData, mOther);
    Click(MidX(4, 1), RowY(0));  // right half of h: the cursor stands after it
    EXPECT_EQ(gOpened, (std::vector<std::string>{"target", "widget"}));
    Click(MidX(3, -1), RowY(0));  // left half of the first linked node: before it
    EXPECT_EQ(gOpened.size(), 2u);
    Click(350, RowY(0));  // past the row's end
    EXPECT_EQ(gOpened.size(), 2u);
    // A link made without the flag uses the desktop opener, not the handler.
    mDisplay->SetHyperlink(8, 11, "x", false);
    EXPECT_EQ(Fl_RichTextDisplay::GetHyperlink(1)->mHandler, nullptr);
}

// ------------------------------------------------------------ styled text file

namespace {

// Writes the number of links, then for each a flag byte, a four-byte length and the address
// without its terminator; then the number of nodes and their records. The loaders in the round
// trip below read the two sections in this order.
void WriteSections(Fl_RichTextDisplay* d, FILE* f) {
    int32_t n = Fl_RichTextDisplay::mHyperlinkList.mCount;
    fwrite(&n, 4, 1, f);
    for (int i = 0; i < n; i++) {
        Hyperlink* link = Fl_RichTextDisplay::GetHyperlink(i);
        unsigned char flag = link->mHandler ? 1 : 0;
        int32_t len = static_cast<int32_t>(strlen(link->mUrl));
        fwrite(&flag, 1, 1, f);
        fwrite(&len, 4, 1, f);
        fwrite(link->mUrl, 1, static_cast<size_t>(len), f);
    }
    int32_t count = 0;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) count++;
    fwrite(&count, 4, 1, f);
    // In a helper, a failed ASSERT leaves only this function, and the calling test goes on.
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) ASSERT_EQ(c->SaveToFile(f), 1);
}

}  // namespace

TEST_F(HyperlinkTest, CharacterSectionIs25BytesPerNode) {
    Add("ab");
    FILE* f = tmpfile();
    for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext) ASSERT_EQ(c->SaveToFile(f), 1);
    EXPECT_EQ(ftell(f), 50);
    rewind(f);
    unsigned char bytes[25];
    ASSERT_EQ(fread(bytes, 25, 1, f), 1u);
    fclose(f);
    int32_t fields[6];
    // The integers start at an odd offset, after the one text byte, so they are copied out and not
    // read through an int pointer, which could be misaligned.
    memcpy(fields, bytes + 1, sizeof(fields));
    EXPECT_EQ(bytes[0], 'a');
    EXPECT_EQ(fields[0], 0);
    EXPECT_EQ(fields[1], 16);
    EXPECT_EQ(fields[2], 56);
    EXPECT_EQ(static_cast<Fl_Color>(fields[3]), mDisplay->color());
    EXPECT_EQ(fields[4], 0);
    EXPECT_EQ(fields[5], -1);
}

TEST_F(HyperlinkTest, StyledTextRoundTripKeepsLinksAndStyles) {
    Add("plain link\nbold");
    mDisplay->SetHyperlink(6, 9, "http://a.example/", false);
    mDisplay->SetStyle(11, 14, STYLE_BOLD | STYLE_STRIKE);
    mDisplay->SetColor(0, 0, FL_RED);
    FILE* f = tmpfile();
    WriteSections(mDisplay, f);
    rewind(f);
    mDisplay->EmptyHyperlinkList();
    mDisplay->DeleteAllText();
    ASSERT_EQ(mOther->LoadHyperlinksFromFile(f), 1);
    ASSERT_EQ(mOther->LoadFromFile(f), 1);
    fclose(f);
    EXPECT_EQ(Text(mOther), "plain link\nbold");
    ASSERT_EQ(Links().mCount, 1);
    Hyperlink* link = Fl_RichTextDisplay::GetHyperlink(0);
    EXPECT_EQ(link->mRefCount, 4);
    EXPECT_EQ(mOther->GetChar(6)->mpHyperlink, link);
    EXPECT_EQ(mOther->GetChar(5)->mpHyperlink, nullptr);
    EXPECT_EQ(mOther->GetChar(11)->mFont, FL_HELVETICA_BOLD);
    EXPECT_EQ(mOther->GetChar(11)->mStyle, STYLE_BOLD | STYLE_STRIKE);
    EXPECT_EQ(mOther->GetChar(0)->mColor, FL_RED);
    EXPECT_EQ(mOther->GetChar(11)->mY, 40);
    EXPECT_EQ(mOther->mpCurrentChar, nullptr);
    EXPECT_EQ(mOther->mTotalLines, 2);
    mOther->DeleteAllText();
}

TEST_F(HyperlinkTest, LoadedRecordsGoAheadOfExistingOnes) {
    Add("z");
    mDisplay->SetHyperlink(0, 0, "old", false);
    FILE* f = tmpfile();
    // After the count come two records of 6 and 7 bytes: flag 0, length 1, a; then flag 1, length
    // 2, bc. They keep the numbers 0 and 1 they have in the file, and "old" moves from 0 to 2.
    const unsigned char section[] = {2, 0, 0, 0, 0, 1, 0, 0, 0, 'a', 1, 2, 0, 0, 0, 'b', 'c'};
    fwrite(section, sizeof(section), 1, f);
    rewind(f);
    ASSERT_EQ(mOther->LoadHyperlinksFromFile(f), 1);
    fclose(f);
    ASSERT_EQ(Links().mCount, 3);
    EXPECT_STREQ(Fl_RichTextDisplay::GetHyperlink(0)->mUrl, "a");
    EXPECT_STREQ(Fl_RichTextDisplay::GetHyperlink(1)->mUrl, "bc");
    EXPECT_STREQ(Fl_RichTextDisplay::GetHyperlink(2)->mUrl, "old");
    // No characters were loaded, so neither new record has a reference, and just "old", held by
    // the z, is left.
    Fl_RichTextDisplay::RemoveUnusedHyperlinks();
    EXPECT_EQ(Links().mCount, 1);
}
