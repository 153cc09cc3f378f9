// Spelling in the window, with the fixture dictionary: the wavy underline,
// the context menu's suggestions, Add to dictionary, Ignore, lyric forms,
// the setting, and a window without any dictionary.
#include "AppTestSupport.h"
#include "Snapshot.h"
#include "SpellingMarks.h"
#include "SpellingUnderline.h"

#include <FL/Fl.H>

#include <fstream>
#include <sstream>

namespace {

// Each test loads lyrics, places the cursor and then looks at the marks, the menu or the drawn
// pixels. MenuAt builds the menu for the word at the cursor, and RunSpellingItem then acts on that
// word, so the menu has to be built before an item is run. Items go by number: 0 is the first
// suggestion, 100 adds the word, 101 ignores it and 102 switches checking on or off. A window made
// anew within a test has to load the fixture dictionary again, as SetUp does it only for the
// first.
class SpellingWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The path is relative, so the tests must run from the directory that holds tests. A
        // failed assertion here keeps the test body from running.
        ASSERT_TRUE(w->LoadSpelling({"tests/spelling/data/hunspell"}));
    }
    // The labels of the context menu's spelling items for the character at `pos`.
    std::vector<std::string> MenuAt(Fl_RichTextEditor* editor, int pos) {
        PlaceCursor(editor, pos);
        w->BuildSpellingMenu(editor, -1, -1);
        std::vector<std::string> labels;
        // FLTK ends a menu level with an item that has no text; those are skipped, and the labels
        // of submenus land in the same flat list.
        for (const Fl_Menu_Item& item : w->mSpellingMenu)
            if (item.text) labels.push_back(item.text);
        return labels;
    }
    // The misspelt words of a pane, as written.
    std::vector<std::string> Misspelt(Fl_RichTextEditor* editor) {
        std::vector<std::string> words;
        const SpellingMarks& marks = w->SpellingOf(editor);
        const std::vector<std::string>& lines = editor->Lines();
        // Marks are kept by pane, 0 for the original and 1 for the parody, and by line. Each span
        // is a start and a length within its line.
        for (size_t i = 0; i < lines.size(); ++i)
            for (const auto& span : marks.Line(editor == w->OriginalEditor() ? 0 : 1, static_cast<int>(i)))
                words.push_back(lines[i].substr(span.first, span.second));
        return words;
    }
    // A file that cannot be opened gives an empty string, so the comparison fails and shows it.
    static std::string FileText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SpellingWindowTest, MisspeltWordsOfBothPanesGetAWavyRedLine) {
    Load("hello wrold", "love cofee");
    EXPECT_EQ(std::vector<std::string>{"wrold"}, Misspelt(w->OriginalEditor()));
    EXPECT_EQ(std::vector<std::string>{"cofee"}, Misspelt(w->ParodyEditor()));
    PlaceCursor(w->OriginalEditor(), 0);
    ShowAndDraw();
    Snapshot shot(w);
    for (Fl_RichTextEditor* e : {w->OriginalEditor(), w->ParodyEditor()}) {
        // "wrold" starts at position 6 of its line and "cofee" at position 5.
        Character* first = e == w->OriginalEditor() ? e->GetChar(6) : e->GetChar(5);
        // Character positions are relative to the pane, while the picture covers the whole window,
        // so the pane's own offset is added.
        const int y = e->y() + first->mY + e->RowOffset(first->mLine);
        EXPECT_GT(shot.Count(e->x() + first->mX, y + 3, e->x() + first->mX + 30, y + 7, SpellingUnderline::kColor), 8)
            << "under the misspelt word";
        // The strip ends 6 pixels before the misspelt word, which keeps the start of its own wave
        // out of the count.
        EXPECT_EQ(0,
                  shot.Count(e->x() + e->mLeftMargin, y + 3, e->x() + first->mX - 6, y + 7, SpellingUnderline::kColor))
            << "nothing under the right word before it";
    }
}

TEST_F(SpellingWindowTest, TheMenuOffersSuggestionsAndASuggestionReplacesTheWord) {
    Load("hello wrold again", "love");
    std::vector<std::string> menu = MenuAt(w->OriginalEditor(), 8);
    // Fatal, because the lookup four from the end would otherwise run outside a shorter list.
    ASSERT_GE(menu.size(), 4u);
    EXPECT_EQ("world", menu[0]);
    EXPECT_LE(menu.size(), 8u + 3u + 2u);
    EXPECT_NE(menu.end(), std::find(menu.begin(), menu.end(), "Add 'wrold' to dictionary"));
    EXPECT_NE(menu.end(), std::find(menu.begin(), menu.end(), "Ignore 'wrold'"));
    EXPECT_EQ("Check spelling", menu[menu.size() - 4]) << "then the language submenu of two";
    EXPECT_EQ("en_US", menu.back());
    // Replaces the word the menu was built for, "wrold" around position 8, and leaves the words
    // beside it alone.
    w->RunSpellingItem(0);
    EXPECT_EQ("hello world again", Text(w->OriginalEditor()));
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ(std::vector<std::string>{"again"}, Misspelt(w->OriginalEditor())) << "not in the fixture";

    std::vector<std::string> right = MenuAt(w->OriginalEditor(), 2);  // "hello"
    EXPECT_EQ("Check spelling", right[0]) << "no word items for a right word";
}

TEST_F(SpellingWindowTest, AddKeepsTheWordIgnoreOnlyForNow) {
    Load("zibble florp", "florp");
    // The labels are not needed here; the call makes "zibble" the word that Add works on. Position
    // 9 then lies in "florp", which spans 7 to 11.
    MenuAt(w->OriginalEditor(), 2);
    w->RunSpellingItem(100);  // Add
    MenuAt(w->OriginalEditor(), 9);
    w->RunSpellingItem(101);  // Ignore
    EXPECT_TRUE(Misspelt(w->OriginalEditor()).empty());
    EXPECT_TRUE(Misspelt(w->ParodyEditor()).empty()) << "ignored in both panes";
    // Only the added word is written to the file; the ignored one must not appear there.
    EXPECT_EQ("zibble\n", FileText(MainAppWindow::PersonalSpellingPath()));

    // The old window is destroyed before the new one is built, so the new one can know the word
    // only from the file.
    mWindow.reset();  // the next start knows the added word only
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    ASSERT_TRUE(w->LoadSpelling({"tests/spelling/data/hunspell"}));
    Load("zibble florp", "");
    EXPECT_EQ(std::vector<std::string>{"florp"}, Misspelt(w->OriginalEditor()));
}

TEST_F(SpellingWindowTest, LyricFormsAndTheUsersWordsAreRight) {
    Load("goin\u2019 gonna nothin' zibble", "love");
    // The typographic apostrophe of the first word counts as a plain one. The mark on "nothin'"
    // leaves its apostrophe out. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"nothin", "zibble"}), Misspelt(w->OriginalEditor()))
        << "the test word list holds goin' and gonna";
    std::string error;
    ASSERT_TRUE(w->SaveUserWord("zibble zib.ble 0", error)) << error;
    // The saved word counts at once, without loading the dictionary again.
    EXPECT_EQ(std::vector<std::string>{"nothin"}, Misspelt(w->OriginalEditor()));
}

TEST_F(SpellingWindowTest, TheSettingTurnsItOffAndNoDictionaryGreysIt) {
    Load("wrold", "cofee");
    ASSERT_TRUE(w->SpellingOn());
    std::vector<std::string> menu = MenuAt(w->OriginalEditor(), 1);
    w->RunSpellingItem(102);  // Check spelling
    EXPECT_FALSE(w->SpellingOn());
    EXPECT_NE(std::string::npos, FileText(w->mSettings.Path()).find("\"checkSpelling\": false"))
        << FileText(w->mSettings.Path());
    EXPECT_EQ("Check spelling", MenuAt(w->OriginalEditor(), 1)[0]) << "no suggestions while off";
    w->RunSpellingItem(102);
    EXPECT_TRUE(w->SpellingOn());

    // A folder without a dictionary also drops the one loaded before, so checking is off although
    // the setting was just switched on again.
    EXPECT_FALSE(w->LoadSpelling({mFolder.Path()}));
    EXPECT_FALSE(w->SpellingOn());
    w->BuildSpellingMenu(w->OriginalEditor(), -1, -1);
    ASSERT_EQ(1u, w->mSpellingMenu.size());
    EXPECT_STREQ("Check spelling (no dictionary: install hunspell-en-us)", w->mSpellingMenu[0].text);
    EXPECT_FALSE(w->mSpellingMenu[0].active());
    ShowAndDraw();  // draws without marks or a crash
}

TEST_F(SpellingWindowTest, AnUnreadablePersonalListIsTold) {
    mWindow.reset();
    const std::string list = MainAppWindow::PersonalSpellingPath();
    std::string command = "mkdir -p '" + list + "'";
    // A directory in the list's place cannot be read as a file whatever the user's rights are. It
    // has to exist before the window is built, as the alert is expected right after construction.
    ASSERT_EQ(0, system(command.c_str()));
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_NE(std::string::npos, mDesktop.alerts[0].find(list)) << mDesktop.alerts[0];
    ASSERT_TRUE(w->LoadSpelling({"tests/spelling/data/hunspell"}));
    Load("wrold", "");
    EXPECT_EQ(std::vector<std::string>{"wrold"}, Misspelt(w->OriginalEditor())) << "checking goes on";
}

// A keystroke re-checks the line it changed, not the song.
TEST_F(SpellingWindowTest, TypingChecksOnlyTheChangedLine) {
    std::string song;
    for (int i = 0; i < 300; ++i) song += "hello world number " + std::to_string(i) + "\n";
    Load(song, song);
    // Settles the checks that the load caused, so the count taken next grows only by what the
    // typing causes.
    w->SpellingOf(w->OriginalEditor());
    const long before = w->mpSpellingMarks->CheckedLines();
    // Position 5 is the blank after "hello", so the letter joins the next word and makes "xworld".
    PlaceCursor(w->OriginalEditor(), 5);
    Type(w->OriginalEditor(), "x");
    w->SpellingOf(w->OriginalEditor());
    EXPECT_EQ(before + 1, w->mpSpellingMarks->CheckedLines());
    // Comes after the count is compared, since it asks for the marks again. Only the first word
    // matters, so the words of the other lines need not be in the fixture.
    std::vector<std::string> misspelt = Misspelt(w->OriginalEditor());
    ASSERT_FALSE(misspelt.empty());
    EXPECT_EQ("xworld", misspelt[0]) << "typed after the space";
}

}  // namespace
