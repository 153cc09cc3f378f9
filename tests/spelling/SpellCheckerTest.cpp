// SpellChecker with the real Hunspell library and a small fixture dictionary.
#include "LyricForms.h"
#include "SpellChecker.h"
#include "SpellingLoader.h"
#include "SyllableDictionary.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

// Both paths are relative to the source folder, from which the tests have to run.
const std::string kFolder = "tests/spelling/data/hunspell";
const std::string kMore = "tests/spelling/data/hunspell-more";

// The misspelt words of a line, as written.
std::vector<std::string> Misspelt(SpellChecker& checker, const std::string& line) {
    std::vector<std::string> words;
    // Check gives byte offsets and lengths, so cutting them out of the line yields each word
    // exactly as typed, curly apostrophes included.
    for (const SpellChecker::Span& s : checker.Check(line)) words.push_back(line.substr(s.first, s.second));
    return words;
}

class SpellCheckerTest : public ::testing::Test {
protected:
    // The dictionaries come sorted by language, which puts en_US second. The size is asserted
    // first because the index relies on it, and a fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        auto found = SpellChecker::FindDictionaries({kFolder});
        ASSERT_EQ(2u, found.size());
        ASSERT_TRUE(mChecker.Load(found[1]));  // en_US
        ASSERT_EQ("en_US", mChecker.Language());
    }
    SpellChecker mChecker;
};

TEST(SpellCheckerSetup, DictionariesAreFoundAndChosen) {
    // A folder that does not exist adds nothing, and a language found in two folders is listed
    // once.
    auto found = SpellChecker::FindDictionaries({kMore, kFolder, "/no/such/folder"});
    std::vector<std::string> languages;
    for (const auto& d : found) languages.push_back(d.language);
    EXPECT_EQ((std::vector<std::string>{"de_DE", "en_GB", "en_US"}), languages) << "fr_FR has no .aff";
    EXPECT_EQ(kMore + "/en_US.dic", found[2].dic) << "the first folder wins";

    // A wanted language that is installed wins over the locale. Otherwise the locale counts,
    // without its encoding or modifier: "en_GB@euro" gives en_GB. When neither matches, en_US is
    // taken.
    const struct {
        const char* wanted;
        const char* locale;
        const char* chosen;
    } cases[] = {
        {"en_GB", "de_DE.UTF-8", "en_GB"},
        {"", "de_DE.UTF-8", "de_DE"},
        {"", "en_GB@euro", "en_GB"},
        {"pt_BR", "C", "en_US"},
        {"", "", "en_US"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.chosen, SpellChecker::ChooseLanguage(found, c.wanted, c.locale)) << c.wanted << " " << c.locale;
    // Without en_US to fall back on, the one dictionary there is gets chosen; with none at all the
    // answer is empty.
    EXPECT_EQ("de_DE", SpellChecker::ChooseLanguage({found[0]}, "", "C"));
    EXPECT_EQ("", SpellChecker::ChooseLanguage({}, "en_US", "en_US"));

    SpellChecker none;
    EXPECT_FALSE(none.Load({"xx", "/no/such.aff", "/no/such.dic"}));
    EXPECT_FALSE(none.Loaded());
    EXPECT_TRUE(none.Check("anything at all").empty()) << "without a dictionary nothing is misspelt";
}

TEST_F(SpellCheckerTest, MisspeltWordsOfALine) {
    // The fixture's dictionary is small, so ordinary words such as "When" count as misspelt.
    // Accents are folded in one direction only: "lóve" passes as "love", but "cafe" is not
    // accepted for "café". Words with a digit are left unmarked, hyphenated words are checked part
    // by part, and an invalid byte does not stop the words around it from being checked.
    const struct {
        std::string line;
        std::vector<std::string> misspelt;
    } cases[] = {
        {"Sparkle, sparkle, coffee cup,", {}},
        {"Sparkel, sparkle, cofee cup!", {"Sparkel", "cofee"}},
        {"When the day\u2019s still dragging on", {"When", "day\u2019s"}},
        {"don\u2019t don't dont", {"dont"}},
        {"un caf\u00e9 cafe", {"un", "cafe"}},
        // Accented forms of the dictionary's words; "cafés" folds to no word.
        {"W\u00f6rld l\u00f3ve c\u00f6ffee caf\u00e9s", {"caf\u00e9s"}},
        {"2nd mp3 4ever the", {}},
        {"hello-wrld -- 'word' \"love\"", {"wrld"}},
        {"bad \xff byte", {"bad", "byte"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.misspelt, Misspelt(mChecker, c.line)) << c.line;

    const std::string line = "caf\u00e9 wrold";
    auto spans = mChecker.Check(line);
    ASSERT_EQ(1u, spans.size());
    // The "é" takes bytes 3 and 4 and the space byte 5, so "wrold" starts at 6.
    EXPECT_EQ(SpellChecker::Span(6, 5), spans[0]) << "byte spans, after a two-byte letter";
}

TEST_F(SpellCheckerTest, LyricFormsTheWordListsKnowAreRight) {
    const std::string line = "goin' o'er y\u2019all gonna 'tis nothin'";
    // With no known forms set, an apostrophe at the edge of a word is left out of the span, so
    // "goin'" is reported as "goin".
    EXPECT_EQ((std::vector<std::string>{"goin", "o'er", "y\u2019all", "gonna", "tis", "nothin"}),
              Misspelt(mChecker, line));
    // The forms are written with straight apostrophes, yet the line's curly "y’all" has to match,
    // so the checker must ask with the straight one. It must also ask with the edge apostrophes
    // on, or "goin'" and "'tis" would not be found.
    std::set<std::string> forms = {"goin'", "o'er", "y'all", "gonna", "'tis"};
    // The set is captured by value because the checker is a member of the fixture and outlives
    // this local.
    mChecker.SetKnownForms([forms](const std::string& w) { return forms.count(w) > 0; });
    EXPECT_EQ((std::vector<std::string>{"nothin"}), Misspelt(mChecker, line));
}

TEST_F(SpellCheckerTest, SuggestionsAreAtMostEight) {
    auto suggestions = mChecker.Suggest("wrold");
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ("world", suggestions[0]);
    EXPECT_LE(mChecker.Suggest("o").size(), SpellChecker::kMaxSuggestions);
    auto accented = mChecker.Suggest("cafe");
    // The accented word may stand anywhere among the suggestions; only its presence matters.
    EXPECT_NE(accented.end(), std::find(accented.begin(), accented.end(), "caf\u00e9"));
}

TEST_F(SpellCheckerTest, AddedAndIgnoredWordsAreRightAndAddedOnesKept) {
    TempFolder folder;
    std::string error;
    // The path given here is also where AddToPersonal writes later, as that call takes no path of
    // its own.
    ASSERT_TRUE(mChecker.LoadPersonal(folder / "spelling.txt", error)) << "a missing list is an empty one";
    EXPECT_EQ((std::vector<std::string>{"zibble", "florp"}), Misspelt(mChecker, "zibble florp"));
    ASSERT_TRUE(mChecker.AddToPersonal("zibble", error)) << error;
    mChecker.Ignore("florp");
    EXPECT_TRUE(Misspelt(mChecker, "zibble florp").empty());

    SpellChecker later;  // the next start: the added word is kept, the ignored one is not
    // A second checker shares nothing with the first but the files, so whatever it accepts beyond
    // the dictionary must have come from the personal list.
    later.Load(SpellChecker::FindDictionaries({kFolder})[1]);
    ASSERT_TRUE(later.LoadPersonal(folder / "spelling.txt", error)) << error;
    EXPECT_EQ((std::vector<std::string>{"florp"}), Misspelt(later, "zibble florp"));
}

// The personal list was read and appended to with streams of its own: a
// named pipe in its place stopped the spelling's loading, and then Add to
// Dictionary, for ever. Both are refused with the reason.
TEST_F(SpellCheckerTest, ANamedPipeAsThePersonalListIsRefused) {
    TempFolder folder;
    const std::string fifo = folder / "spelling.txt";
    // With no process at the other end, a plain open of the pipe would block, so a hang here means
    // that the refusal is gone.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    std::string error;
    EXPECT_FALSE(mChecker.LoadPersonal(fifo, error));
    EXPECT_EQ("cannot read " + fifo + ": not a regular file (a named pipe)", error);
    error.clear();
    // The failed load still leaves its path in place: this message names the pipe although only
    // LoadPersonal was given it.
    EXPECT_FALSE(mChecker.AddToPersonal("zibble", error));
    EXPECT_EQ("cannot write " + fifo + ": not a regular file (a named pipe)", error);
}

TEST_F(SpellCheckerTest, AnUnreadableOrUnwritableListIsToldAndCheckingGoesOn) {
    TempFolder folder;
    std::string error;
    // A folder in the list's place can be neither read nor appended to by any user, whereas
    // permission bits would not stop a test run as root.
    mkdir((folder / "list-is-a-folder").c_str(), 0755);
    EXPECT_FALSE(mChecker.LoadPersonal(folder / "list-is-a-folder", error));
    EXPECT_NE(std::string::npos, error.find("list-is-a-folder")) << error;
    error.clear();
    EXPECT_FALSE(mChecker.AddToPersonal("zibble", error));
    EXPECT_FALSE(error.empty());
    // The return value tells only whether the word was saved. The word is accepted in this checker
    // even when saving fails.
    EXPECT_TRUE(Misspelt(mChecker, "zibble").empty()) << "right for now all the same";
    EXPECT_EQ((std::vector<std::string>{"wrold"}), Misspelt(mChecker, "wrold"));
}

}  // namespace

namespace {

TEST(LyricForms, LyricFormsOfTheWordListsAndTheUsersWordsAreKnown) {
    TempFolder folder;
    // Each line holds a word, the same word with dots between its syllables, and a number;
    // SetUserWord below takes the same form.
    std::string lists =
        folder.Put("websters.txt", "goin' go.in' 0\ngonna gon.na 0\nlitle lit.le 0\no'er o'er 0\ny'all y'all 0\n");
    SyllableDictionary dictionary(lists.c_str());
    dictionary.SetTrace(false);
    dictionary.SetUserWord("zibble zib.ble 0");
    // Being in a list is not enough, as "litle" shows, and neither is looking like a lyric form,
    // as "wanna" shows. The user's own "zibble" needs no such shape, and "Gonna" shows that
    // capitals do not matter.
    const struct {
        const char* word;
        bool known;
    } cases[] = {
        {"goin'", true},    {"Gonna", true},
        {"o'er", true},     {"y'all", true},
        {"zibble", true},   {"litle", false} /* an old spelling of the list is left to the dictionary */,
        {"nothin'", false}, {"wanna", false} /* lyric-shaped, but not in the lists */,
    };
    for (const auto& c : cases) EXPECT_EQ(c.known, LyricForms::IsKnown(dictionary, c.word)) << c.word;
}

TEST(SpellingLoaderTest, ADictionaryReadOnItsThreadChecksAsOneLoadedAtOnce) {
    const auto found = SpellChecker::FindDictionaries({kFolder});
    ASSERT_EQ(2u, found.size());
    SpellChecker checker;
    std::string error;
    checker.Ignore("wrold");  // words accepted before the dictionary came stay right
    SpellingLoader loader(found[1]);
    // Called straight after the loader is made, without asking Ready first, so InstallInto itself
    // has to wait until the reading is done.
    ASSERT_TRUE(loader.InstallInto(checker));
    EXPECT_TRUE(loader.Ready());
    EXPECT_EQ("en_US", checker.Language());
    EXPECT_EQ(std::vector<std::string>{"cofee"}, Misspelt(checker, "hello wrold cofee"));

    SpellingLoader missing({"xx_XX", "/no/such.aff", "/no/such.dic"});
    // A failed install also takes away the dictionary the checker had: "cofee", marked a moment
    // ago, is no longer marked.
    EXPECT_FALSE(missing.InstallInto(checker));
    EXPECT_FALSE(checker.Loaded());
    EXPECT_TRUE(Misspelt(checker, "cofee").empty());
}

// The example shipped with the program, checked with the system's own
// dictionary as a user sees it: no word of its lyrics is marked ("café" was).
TEST(SpellCheckerExample, TheExampleSongHasNoMisspeltWord) {
    SpellChecker checker;
    bool loaded = false;
    for (const SpellChecker::Dictionary& d : SpellChecker::FindDictionaries(SpellChecker::DefaultFolders()))
        if (d.language == "en_US") loaded = checker.Load(d);
    if (!loaded) GTEST_SKIP() << "no en_US dictionary installed (hunspell-en-us)";
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/examples/twinkle-coffee-cup.txt");
    std::string line;
    // Only lines between an opening and a closing tag are checked; the tag lines change the flag
    // and are not checked themselves.
    bool inLyrics = false;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line == "<ORIGINAL>" || line == "<PARODY>") inLyrics = true;
        else if (line == "</ORIGINAL>" || line == "</PARODY>") inLyrics = false;
        else if (inLyrics) {
            checked++;
            EXPECT_EQ(std::vector<std::string>{}, Misspelt(checker, line)) << line;
        }
    }
    // Without this the test would pass on nothing if the example could not be opened or its tags
    // were renamed.
    EXPECT_GT(checked, 20);
}

}  // namespace
