// The window shown before its word lists are in: what is typed then is
// kept and stays plain, and once the lists are in it is styled, counted and
// rhymed as if they had been there from the start. The loading thread is
// held (WordListLoader::Hold) so that "before" is certain.
#include "AppTestSupport.h"

#include "SongMeter.h"
#include "SpellingMarks.h"
#include "SpellingUnderline.h"
#include "StatusLine.h"
#include "WordListLoader.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

const Fl_Color kSyl1 = fl_rgb_color(245, 255, 205);
const Fl_Color kSyl2 = fl_rgb_color(255, 205, 245);

class WordListLoadingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        mWindow.reset();  // the fixture's window had its lists at once
        WordListLoader::Hold();
        mWindow.reset(new MainAppWindow(true));
        w = mWindow.get();
    }
    void TearDown() override {
        WordListLoader::Release();  // a window waits for its loading thread when it goes
        AppTest::TearDown();
    }

    // Lets the lists in and runs the event loop until the window has them,
    // as the program does (no AwaitWordLists).
    void ReleaseAndWait() {
        WordListLoader::Release();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!w->WordListsReady() && std::chrono::steady_clock::now() < until) Fl::wait(0.01);
        ASSERT_TRUE(w->WordListsReady());
    }

    // True when no character of the pane has a syllable colour, a mark or red.
    static bool Plain(Fl_RichTextEditor* e) {
        for (Character* c = e->mpFirstChar; c; c = c->mpNext)
            if (c->mBackColor != e->color() || ShownStyle(c) != 0 || c->mColor != FL_BLACK) return false;
        return true;
    }
};

TEST_F(WordListLoadingTest, TypingWhileTheListsLoadIsKeptAndStyledOnceTheyAreIn) {
    ShowAndDraw();
    Type(w->OriginalEditor(), "happy day\nsunny");
    Type(w->ParodyEditor(), "about\nlove");
    Key(w->OriginalEditor(), FL_Up);  // the current line is "happy day"
    Key(w->OriginalEditor(), FL_Home);
    w->HandleFocusChange(w->OriginalEditor());
    Fl::flush();

    ASSERT_FALSE(w->WordListsReady());
    EXPECT_EQ("happy day\nsunny", Text(w->OriginalEditor()));
    EXPECT_EQ("about\nlove", Text(w->ParodyEditor()));
    EXPECT_TRUE(Plain(w->OriginalEditor()));  // not divided by the letter-pattern rule meanwhile
    EXPECT_TRUE(Plain(w->ParodyEditor()));
    EXPECT_EQ(0, w->Meter()->Analysis().LineCount(SongAnalysis::ORIGINAL));  // gutters wait

    ReleaseAndWait();
    EXPECT_EQ("happy day\nsunny", Text(w->OriginalEditor()));
    EXPECT_EQ("about\nlove", Text(w->ParodyEditor()));
    // hap|py|day as the list divides it: stressed hap bold, colours alternating.
    Fl_RichTextEditor* o = w->OriginalEditor();
    EXPECT_EQ(3, w->mOriginalLine.mNumSyllables);
    for (int pos : {0, 1, 2}) EXPECT_EQ(kSyl1, o->GetChar(pos)->mBackColor) << pos;
    EXPECT_EQ(STYLE_BOLD, ShownStyle(o->GetChar(0)));
    for (int pos : {3, 4}) EXPECT_EQ(kSyl2, o->GetChar(pos)->mBackColor) << pos;
    // Every line is counted, the lines typed before the current one too.
    const SongAnalysis& song = w->Meter()->Analysis();
    ASSERT_EQ(2, song.LineCount(SongAnalysis::ORIGINAL));
    ASSERT_EQ(2, song.LineCount(SongAnalysis::PARODY));
    EXPECT_EQ(2, song.Line(SongAnalysis::ORIGINAL, 1).syllables);  // sun.ny
    EXPECT_EQ(2, song.Line(SongAnalysis::PARODY, 0).syllables);    // a.bout

    // Typing goes on as before.
    PlaceCursor(w->ParodyEditor(), 9);  // after "love"
    Type(w->ParodyEditor(), "ly");
    EXPECT_EQ("about\nlovely", Text(w->ParodyEditor()));
}

TEST_F(WordListLoadingTest, TheStatusLineSaysTheListsAreLoadingUntilTheyAreIn) {
    ShowAndDraw();
    Type(w->ParodyEditor(), "love");
    EXPECT_NE(std::string::npos, w->StatusLineWidget()->Text().find("Loading word lists"));
    ReleaseAndWait();
    EXPECT_EQ(std::string::npos, w->StatusLineWidget()->Text().find("Loading word lists"));
    EXPECT_NE(std::string::npos, w->StatusLineWidget()->Text().find("syllables"));  // the song counts
}

TEST_F(WordListLoadingTest, GetRhymesPressedWhileTheListsLoadWaitsForThem) {
    ShowAndDraw();
    w->SetRhymeOption("commonWordsFirst", false);
    w->SetRhymeOption("nearRhymes", false);
    Type(w->ParodyEditor(), "I Love you");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 3);
    std::thread release([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        WordListLoader::Release();
    });
    w->TopPanel().Row().getRhymes->do_callback();
    release.join();
    EXPECT_TRUE(w->WordListsReady());
    EXPECT_EQ("rhymes for love:\n\n1 syllable:\ndove, glove, love, of\n\n2 syllables:\nabove\n\n",
              Text(w->TopRhymes()));
}

TEST_F(WordListLoadingTest, AFileOpenedWhileTheListsLoadShowsPlainThenStyled) {
    Load("happy day\n", "about\n");
    EXPECT_EQ("happy day\n", Text(w->OriginalEditor()));
    EXPECT_TRUE(Plain(w->OriginalEditor()));
    EXPECT_TRUE(Plain(w->ParodyEditor()));
    ReleaseAndWait();
    EXPECT_EQ(3, w->mOriginalLine.mNumSyllables);
    EXPECT_EQ(kSyl1, w->OriginalEditor()->GetChar(0)->mBackColor);
    // hap (primary) against a (none): red, as with the lists there at once.
    EXPECT_EQ(FL_RED, w->OriginalEditor()->GetChar(0)->mColor);
}

// The dictionary of the usual folders is read on a thread once the lists
// are in; marks follow it, and the context menu waits for it.
TEST_F(WordListLoadingTest, TheSpellingDictionaryIsReadAfterTheListsAndTheMenuWaitsForIt) {
    const char* before = getenv("DICPATH");
    const std::string kept = before ? before : "";
    WordListLoader::Release();  // the fixture's window goes
    mWindow.reset();
    WordListLoader::Hold();
    setenv("DICPATH", "tests/app/data/hunspell", 1);
    mWindow.reset(new MainAppWindow(true));  // finds its dictionaries where DICPATH says
    w = mWindow.get();
    if (before) setenv("DICPATH", kept.c_str(), 1);
    else unsetenv("DICPATH");
    w->mSettings.SetString("spellingLanguage", "en_US");
    Type(w->OriginalEditor(), "hello wrold");
    EXPECT_FALSE(w->SpellingOn()) << "not read before the lists are in";

    ReleaseAndWait();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!w->SpellingOn() && std::chrono::steady_clock::now() < until) Fl::wait(0.01);
    ASSERT_TRUE(w->SpellingOn());
    EXPECT_EQ("en_US", w->mpSpellChecker->Language());
    const SpellingMarks& marks = w->SpellingOf(w->OriginalEditor());
    ASSERT_EQ(1u, marks.Line(0, 0).size());
    EXPECT_EQ(SpellChecker::Span(6, 5), marks.Line(0, 0)[0]);

    // A window whose dictionary is still being read: its menu waits for it.
    setenv("DICPATH", "tests/app/data/hunspell", 1);
    mWindow.reset(new MainAppWindow(false));
    w = mWindow.get();
    if (before) setenv("DICPATH", kept.c_str(), 1);
    else unsetenv("DICPATH");
    Type(w->OriginalEditor(), "wrold");
    PlaceCursor(w->OriginalEditor(), 2);
    w->BuildSpellingMenu(w->OriginalEditor(), -1, -1);
    ASSERT_FALSE(w->mSpellingMenu.empty());
    EXPECT_STREQ("world", w->mSpellingMenu[0].text);
}

}  // namespace
