// Lyrics as the web writes them: UTF-8 lyrics files and old Latin-1 ones
// come back byte for byte, syllable colours land on whole characters, and
// the rhyme panels find accented words and curly contractions.
#include "AppTestSupport.h"

#include <FL/Fl.H>

#include "Utf8.h"

namespace {

using Utf8DocumentTest = AppTest;

const Fl_Color kSyl1 = fl_rgb_color(245, 255, 205);
const Fl_Color kSyl2 = fl_rgb_color(255, 205, 245);

TEST_F(Utf8DocumentTest, Utf8LyricsFileRoundTripsByteForByte) {
    const std::string bytes =
        "<ORIGINAL>\nI don\xE2\x80\x99t want a caf\xC3\xA9 au lait\n\xE2\x80\x9CNa\xC3\xAFve\xE2\x80\x9D, "
        "jalape\xC3\xB1o \xF0\x9F\x8E\xB5\n</ORIGINAL>\n<PARODY>\nI\xE2\x80\x99m \xC5\x93uvre\n</PARODY>\n";
    const std::string path = mFolder.Put("utf8.txt", bytes);
    w->OpenFile(path.c_str());
    EXPECT_EQ(
        "I don\xE2\x80\x99t want a caf\xC3\xA9 au lait\n\xE2\x80\x9CNa\xC3\xAFve\xE2\x80\x9D, "
        "jalape\xC3\xB1o \xF0\x9F\x8E\xB5",
        Text(w->OriginalEditor()));
    EXPECT_EQ(3, w->ParodyEditor()->GetChar(1)->Length());  // the apostrophe is one character
    w->Doc().SetChanged(true);
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ(bytes, ReadBytes(path));
}

TEST_F(Utf8DocumentTest, Latin1LyricsFileRoundTripsByteForByte) {
    const std::string bytes = "<ORIGINAL>\nCaf\xE9 na\xEFve, se\xF1or\n</ORIGINAL>\n<PARODY>\n\xA1Ol\xE9!\n</PARODY>\n";
    const std::string path = mFolder.Put("latin1.txt", bytes);
    w->OpenFile(path.c_str());
    Character* e = w->OriginalEditor()->GetChar(3);
    ASSERT_NE(nullptr, e);
    EXPECT_TRUE(e->IsInvalidByte());  // shown as a replacement mark
    EXPECT_EQ("\xA1Ol\xE9!", Text(w->ParodyEditor()));
    // Edits elsewhere leave the bytes alone.
    PlaceCursor(w->ParodyEditor(), 4);
    Type(w->ParodyEditor(), "!");
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ("<ORIGINAL>\nCaf\xE9 na\xEFve, se\xF1or\n</ORIGINAL>\n<PARODY>\n\xA1Ol\xE9!!\n</PARODY>\n",
              ReadBytes(path));
}

// naïve café: na|ïve|ca|fé. The colours follow the syllables on whole
// characters, the blank between the words keeps none.
TEST_F(Utf8DocumentTest, SyllableColoursLandOnWholeCharacters) {
    Load("na\xC3\xAFve caf\xC3\xA9", "na\xC3\xAFve caf\xC3\xA9");
    Fl_RichTextEditor* e = w->OriginalEditor();
    ASSERT_EQ(4, w->mOriginalLine.mNumSyllables);
    const Fl_Color want[] = {kSyl1, kSyl1, kSyl2, kSyl2, kSyl2, e->color(), kSyl1, kSyl1, kSyl2, kSyl2};
    for (int pos = 0; pos < 10; pos++) ASSERT_EQ(want[pos], e->GetChar(pos)->mBackColor) << pos;
    // Stress on the second syllable of each word: ïve and fé are bold.
    EXPECT_EQ(STYLE_BOLD, ShownStyle(e->GetChar(2)));
    EXPECT_EQ(STYLE_BOLD, ShownStyle(e->GetChar(9)));
    EXPECT_EQ(0, ShownStyle(e->GetChar(0)));
}

// jalapeño: ja|la|pe|ño; the last start is ñ's byte in the line, its
// colour on ñ and o.
TEST_F(Utf8DocumentTest, SyllableAfterAMultiByteLetterIsColouredWhole) {
    Load("jalape\xC3\xB1o", "jalape\xC3\xB1o");
    ASSERT_EQ(4, w->mOriginalLine.mNumSyllables);
    EXPECT_EQ(6, w->mOriginalLine.mPositions[3]);  // ñ's first byte
    Fl_RichTextEditor* e = w->OriginalEditor();
    EXPECT_EQ(kSyl2, e->GetChar(6)->mBackColor);  // ño
    EXPECT_EQ(kSyl2, e->GetChar(7)->mBackColor);
    EXPECT_EQ(kSyl1, e->GetChar(5)->mBackColor);  // pe
}

TEST_F(Utf8DocumentTest, RhymesOfACurlyContractionAndReplaceOfAnAccentedWord) {
    Load("", "I don\xE2\x80\x99t want a caf\xC3\xA9\n");
    w->HandleFocusChange(w->ParodyEditor());
    w->ParodyEditor()->SelectText(2, 6);  // don’t
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    EXPECT_EQ("rhymes for don\xE2\x80\x99t:\n\n== perfect rhymes ==\n1 syllable:\nwon't\n\n", Text(w->TopRhymes()));

    // The cursor inside café: its letters, é included, are the current word.
    w->ParodyEditor()->DeselectText();
    PlaceCursor(w->ParodyEditor(), 15);
    ASSERT_EQ(0, w->GetRhymes(w->BotRhymes()));
    EXPECT_EQ("rhymes for caf\xC3\xA9:\n\n== perfect rhymes ==\n1 syllable:\nday\n\n", Text(w->BotRhymes()));
    std::string listing = Text(w->BotRhymes());
    int day = static_cast<int>(Utf8::CharacterCount(listing.data(), listing.find("day")));
    w->BotRhymes()->SelectText(day, day + 2);
    w->BotPanel().Row().replace->do_callback();
    EXPECT_EQ("I don\xE2\x80\x99t want a day\n", Text(w->ParodyEditor()));
}

// The rhyme that fits the other pane's word is bold on its own letters,
// though the header before it holds an accented word; the slot is found
// though the line before the chosen word holds one.
TEST_F(Utf8DocumentTest, BoldRhymesAndSlotsAfterMultiByteText) {
    Load("we day\n", "a caf\xC3\xA9\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 3);  // inside café
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    std::string listing = Text(w->TopRhymes());
    const int day = static_cast<int>(Utf8::CharacterCount(listing.data(), listing.find("day")));
    for (int i = 0; i < 3; i++) EXPECT_EQ(STYLE_BOLD, w->TopRhymes()->GetChar(day + i)->mStyle) << listing;
    EXPECT_EQ(0, w->TopRhymes()->GetChar(day - 1)->mStyle);
    EXPECT_EQ(0, w->TopRhymes()->GetChar(day + 3)->mStyle);

    // "café love": love is the second word; its slot in "we combat" is
    // combat (0 1), so above fits and glove does not.
    Load("we combat\n", "caf\xC3\xA9 love\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 6);
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    listing = Text(w->TopRhymes());
    const int above = static_cast<int>(listing.find("above"));
    const int glove = static_cast<int>(listing.find("glove"));
    ASSERT_GT(above, 0);
    EXPECT_EQ(STYLE_BOLD, w->TopRhymes()->GetChar(above)->mStyle) << listing;
    EXPECT_EQ(0, w->TopRhymes()->GetChar(glove)->mStyle) << listing;
}

}  // namespace
