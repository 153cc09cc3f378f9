// The song's theme in the window: the Theme field saved with the song, the
// rhymes on the theme listed first, "Words like WORD", and the option that
// turns the ranking off. The word lists are the small ones under data/ here
// (thesaurus.txt: coffee, cup, jar, mug, java ...).
#include "AppTestSupport.h"

#include "FileManip.h"

#include <FL/Fl_Input.H>

#include <fstream>
#include <sstream>

namespace {

using ThemeWindowTest = AppTest;

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The field as the user types into it: its value, then its callback.
void SetTheme(MainAppWindow* w, const char* theme) {
    w->mpThemeField->value(theme);
    w->mpThemeField->do_callback();
}

// The words of the panel set in bold, in order, comma-separated.
std::string BoldWords(Fl_RichTextDisplay* panel) {
    std::string words;
    bool inWord = false;
    for (Character* c = panel->mpFirstChar; c; c = c->mpNext) {
        bool bold = (ShownStyle(c) & STYLE_BOLD) != 0;
        if (bold && !inWord && !words.empty()) words += ",";
        if (bold) c->AppendBytes(words);
        inWord = bold;
    }
    return words;
}

TEST_F(ThemeWindowTest, TheThemeIsSavedWithTheSongAndRestoredOnOpening) {
    // A file of an older version: notes before the first tag, no theme.
    const std::string path = mFolder / "song.txt";
    WriteText(path, "draft two\n<ORIGINAL>\nlittle star\n</ORIGINAL>\n<PARODY>\ncoffee cup\n</PARODY>\n");
    w->OpenFile(path.c_str());
    EXPECT_STREQ("", w->mpThemeField->value());
    EXPECT_FALSE(w->Doc().Changed());

    SetTheme(w, "coffee, mornings");
    EXPECT_TRUE(w->Doc().Changed()) << "a new theme is a change to save";
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ(
        "Theme: coffee, mornings\ndraft two\n<ORIGINAL>\nlittle star\n</ORIGINAL>\n<PARODY>\ncoffee cup\n"
        "</PARODY>\n",
        FileText(path));

    w->NewFile();
    EXPECT_STREQ("", w->mpThemeField->value()) << "a new song has no theme";
    w->OpenFile(path.c_str());
    EXPECT_STREQ("coffee, mornings", w->mpThemeField->value());
    EXPECT_FALSE(w->Doc().Changed());

    // Emptied, the theme line goes and the other notes stay.
    SetTheme(w, "");
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ("draft two\n<ORIGINAL>\nlittle star\n</ORIGINAL>\n<PARODY>\ncoffee cup\n</PARODY>\n", FileText(path));
}

// Undoing the panes back to their saved text cleared the changed mark while
// the theme still held an unsaved change; editing the theme back to the
// saved one leaves nothing unsaved.
TEST_F(ThemeWindowTest, TheChangedMarkFollowsTheThemeAndThePanesTogether) {
    Load("little star", "coffee cup");
    const std::string saved = Title();
    SetTheme(w, "coffee");
    EXPECT_EQ(saved + "*", Title());
    Type(w->ParodyEditor(), "x");
    Key(w->ParodyEditor(), 'z', FL_CTRL, "\x1a");
    EXPECT_EQ(saved + "*", Title()) << "the theme is still changed";
    EXPECT_TRUE(w->Doc().Changed());
    SetTheme(w, "");
    EXPECT_EQ(saved, Title());
    EXPECT_FALSE(w->Doc().Changed());
}

TEST_F(ThemeWindowTest, RhymesOnTheThemeComeFirstAndTheOptionTurnsThemOff) {
    Load("twinkle little star", "");
    w->HandleFocusChange(w->OriginalEditor());
    PlaceCursor(w->OriginalEditor(), 16);  // inside "star"
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    const std::string plain = Text(w->TopRhymes());
    EXPECT_EQ(std::string::npos, plain.find("on the theme")) << "no theme, no section: " << plain;

    SetTheme(w, "coffee");
    const std::string themed = Text(w->TopRhymes());  // listed anew with the theme
    EXPECT_EQ("rhymes for star:\n\n== on the theme: coffee ==\n1 syllable:\n\xE2\x80\xA2jar\n\n" + plain.substr(18),
              themed);
    EXPECT_EQ(0u, BoldWords(w->TopRhymes()).find("jar,")) << "jar fits the slot: " << BoldWords(w->TopRhymes());

    w->SetRhymeOption("themeRanking", false);
    EXPECT_EQ(plain, Text(w->TopRhymes()));
    ASSERT_EQ(0, w->GetRhymes(w->BotRhymes()));
    EXPECT_EQ(plain, Text(w->BotRhymes()));
    w->SetRhymeOption("themeRanking", true);
    EXPECT_EQ(themed, Text(w->TopRhymes()));
}

// Left empty, the theme is the parody's own words.
TEST_F(ThemeWindowTest, WithoutAThemeTheParodysWordsRankTheRhymes) {
    Load("twinkle little star", "coffee coffee");
    PlaceCursor(w->OriginalEditor(), 16);
    w->HandleFocusChange(w->OriginalEditor());
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    EXPECT_EQ(
        0u, Text(w->TopRhymes()).find("rhymes for star:\n\n== on the theme: coffee ==\n1 syllable:\n\xE2\x80\xA2jar\n"))
        << Text(w->TopRhymes());
}

TEST_F(ThemeWindowTest, AThemeOfNoKnownWordIsSaidInThePanel) {
    Load("twinkle little star", "");
    PlaceCursor(w->OriginalEditor(), 16);
    SetTheme(w, "xyzzy plugh");
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    EXPECT_EQ(0u, Text(w->TopRhymes())
                      .find("rhymes for star:\n\n== on the theme: xyzzy, plugh ==\nno word of the theme is in the "
                            "thesaurus\n\n== perfect rhymes =="))
        << Text(w->TopRhymes());
}

TEST_F(ThemeWindowTest, WordsLikeGroupsTheRelatedWordsAndBoldsThoseThatFitTheSlot) {
    // "cup" in the parody stands where "star" stands in the original: one stressed syllable.
    Load("little star", "coffee cup");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 8);  // inside "cup"
    ASSERT_EQ(0, w->ShowWordsLike(w->BotRhymes()));
    // The parody's words, the theme here, reorder the related words but lift none far.
    EXPECT_EQ("words like cup:\n\n1 syllable:\njar, mug, bean, brew\n\n2 syllables:\ncoffee, java\n\n",
              Text(w->BotRhymes()));
    EXPECT_EQ("jar,mug,bean,brew", BoldWords(w->BotRhymes()));

    // From the menu of the upper panel.
    Fl_Menu_Button* menu = w->TopPanel().Options();
    const Fl_Menu_Item* item = menu->find_item("Words like the word at the cursor");
    ASSERT_NE(nullptr, item);
    menu->picked(item);
    EXPECT_EQ(0u, Text(w->TopRhymes()).find("words like cup:")) << Text(w->TopRhymes());

    // "little", in coffee's place, is not in the word list: coffee's own stress serves.
    PlaceCursor(w->ParodyEditor(), 3);  // inside "coffee"
    ASSERT_EQ(0, w->ShowWordsLike(w->BotRhymes()));
    EXPECT_EQ("words like coffee:\n\n1 syllable:\njar, bean, brew, cup, mug\n\n2 syllables:\njava\n\n",
              Text(w->BotRhymes()));
    EXPECT_EQ("java", BoldWords(w->BotRhymes()));
}

// A missing thesaurus: one line in the panel; the rhymes are listed as ever.
TEST_F(ThemeWindowTest, AMissingThesaurusIsSaidOnceAndTheRhymesStillCome) {
    w->mRelated.SetPath(mFolder / "no-thesaurus.txt");
    Load("twinkle little star", "");
    PlaceCursor(w->OriginalEditor(), 16);
    SetTheme(w, "coffee");
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    const std::string text = Text(w->TopRhymes());
    EXPECT_EQ(0u, text.find("rhymes for star:\n\n== on the theme: coffee ==\nthe thesaurus cannot be used: " +
                            (mFolder / "no-thesaurus.txt") + ": cannot be read\n\n== perfect rhymes ==\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("jar")) << text;
    EXPECT_EQ(2, w->ShowWordsLike(w->BotRhymes()));
    EXPECT_NE(std::string::npos, Text(w->BotRhymes()).find("cannot be used")) << Text(w->BotRhymes());
    EXPECT_TRUE(mDesktop.alerts.empty());
}

}  // namespace
