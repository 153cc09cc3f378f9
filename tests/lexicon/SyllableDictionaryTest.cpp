/*
 * Checks how one line of a syllable list becomes a WordSyllable, and how a whole file of such
 * lines becomes a SyllableDictionary that can be searched. A line holds a name, a dotted division
 * and a stress number, parted by single blanks. The line tests go through Parse, which copies an
 * entry into plain values; the file tests write a ScratchFile and build a dictionary from its
 * path. Unreadable and oversized lines are tried at both levels: first how one line is judged,
 * then that loading goes on past it.
 */
#include "LexiconTestFiles.h"
#include "SyllableDictionary.h"
#include "WordSyllable.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Starts are offsets into the word with its dots left out, and accent is the index of the stressed
// syllable, counted from 0 and kept as the line gives it.
struct Entry {
    std::string name;
    std::vector<int> starts;
    int accent;
};

// The buffers hold exactly the most an entry keeps: 31 characters with their terminator, and 16
// starts. An oversized line can therefore be parsed here too, but if either limit grew, these
// arrays would have to grow with it.
Entry Parse(const std::string& line) {
    WordSyllable w(line.c_str());
    char name[32];
    w.GetName(name);
    int starts[16];
    int n = w.GetSyllables(starts);
    return {name, std::vector<int>(starts, starts + n), w.mAccent};
}

}  // namespace

// Each inner dot starts a syllable at the number of letters before it: "beau.ti.ful" gives 0, 4
// and 6. A closing dot opens one more, empty syllable, so "x.y." has a start at 2, past its last
// letter. The stress is not held to the syllable count: -3 stays -3, and a number too large for an
// int ends at the largest int.
TEST(WordSyllable, ParsesLines) {
    struct {
        const char* line;
        Entry expected;
    } cases[] = {
        {"happy hap.py 0", {"happy", {0, 3}, 0}},
        {"mother moth.er 0", {"mother", {0, 4}, 0}},
        {"beautiful beau.ti.ful 0", {"beautiful", {0, 4, 6}, 0}},
        {"a a 0", {"a", {0}, 0}},
        {"well-being well-be.ing 1", {"well-being", {0, 7}, 1}},  // the hyphen counts as a character
        {"odd .odd 2", {"odd", {0}, 2}},                          // a leading "." counts as a letter
        {"x x.y. -3", {"x", {0, 1, 2}, -3}},
        {"x x 2nd", {"x", {0}, 2}},  // the stress reads like atoi
        {"x x none", {"x", {0}, 0}},
        {"x x 99999999999", {"x", {0}, 2147483647}},
        {"x  0", {"x", {0}, 0}},  // empty dotted form: one syllable
    };
    for (const auto& c : cases) {
        Entry e = Parse(c.line);
        EXPECT_EQ(e.name, c.expected.name) << c.line;
        EXPECT_EQ(e.starts, c.expected.starts) << c.line;
        EXPECT_EQ(e.accent, c.expected.accent) << c.line;
    }
}

// A line without exactly two blanks ended the program, its message printed
// on standard output (into --report --json). It is named instead, and
// parsing it anyway makes an empty entry.
TEST(WordSyllable, LinesWithoutExactlyTwoBlanksAreNamedNotFatal) {
    // These have one blank, three, none, no text at all, and only a newline.
    for (const char* line : {"happy hap.py", "happy hap.py 0 x", "happy", "", "\n"}) {
        EXPECT_NE(nullptr, WordSyllable::Problem(line)) << line;
        EXPECT_EQ("", Parse(line).name) << line;
    }
    // Null means a good line, so a Problem that objected to everything would fail here.
    EXPECT_EQ(nullptr, WordSyllable::Problem("happy hap.py 0"));
}

// The syllable list keeps the lines it can read and tells the others once.
TEST(SyllableDictionaryFile, DamagedLinesAreLeftOutAndToldOnce) {
    ScratchFile file("a a 0\none blank\n\nhappy hap.py 0\n");
    testing::internal::CaptureStdout();
    SyllableDictionary dictionary(file.path());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_NE(nullptr, dictionary.GetWord("happy"));
    EXPECT_EQ(std::string(file.path()) +
                  ", line 2: not three fields (word, division, stressed syllable) between two blanks: \"one blank\"",
              dictionary.Damage());
}

TEST(WordSyllable, OversizedLinesAreRecognisedAndNeverOverrun) {
    std::string name31(31, 'a'), name32(32, 'a');
    // Each pair lies on either side of a limit: 31 and 32 characters, 16 and 17 syllables ("a" and
    // then 15 or 16 times ".b").
    std::string dots16 = "a", dots17 = "a";
    for (int i = 0; i < 15; i++) dots16 += ".b";
    for (int i = 0; i < 16; i++) dots17 += ".b";
    struct {
        std::string line;
        bool oversized;
        const char* why;
    } cases[] = {
        {name31 + " " + dots16 + " 0", false, ""},
        {name32 + " x 0", true, "Skipping syllable entry with a name longer than 31 characters -->"},
        {"x " + dots17 + " 0", true, "Skipping syllable entry with more than 16 syllables -->"},
        {"bad", false, ""},  // malformed lines are the constructor's to report
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(WordSyllable::IsOversized(c.line.c_str()), c.oversized) << c.line;
        const std::string err = testing::internal::GetCapturedStderr();
        if (*c.why) {
            // Position 0 means that nothing may be printed ahead of the message.
            EXPECT_EQ(err.find(std::string("quorva: ") + c.why), 0u) << c.line;
        } else {
            EXPECT_EQ("", err) << c.line;
        }
    }
    // Built anyway: the name is cut to 31 characters, syllables stop at 16.
    Entry e = Parse(name32 + " " + dots17 + ".c.d 1");
    EXPECT_EQ(e.name, name31);
    // An assertion, since the next line reads element 15. Every syllable is one letter long, so
    // the sixteenth starts at 15.
    ASSERT_EQ(e.starts.size(), 16u);
    EXPECT_EQ(e.starts[15], 15);
    EXPECT_EQ(e.accent, 1);
}

namespace {
// Googletest makes a new fixture object for each test, so the list is read afresh each time.
class SyllableDictionaryTest : public testing::Test {
protected:
    SyllableDictionaryTest() : mDict(Fixture("syllables.txt").c_str()) {}
    SyllableDictionary mDict;
};
}  // namespace

// Hyphens are passed over in the listed name, not in the key: "wellbeing" finds "well-being",
// while the key "well-being" finds nothing. The entry found keeps its hyphen in mName. The
// beginning of a listed word, such as "moth", is no match.
TEST_F(SyllableDictionaryTest, FindsWordsIgnoringCaseAndHyphens) {
    struct {
        const char* key;
        const char* found;
    } cases[] = {
        {"mother", "mother"},        {"Mother", "mother"},    {"MOTHER", "mother"}, {"wellbeing", "well-being"},
        {"WellBeing", "well-being"}, {"well-being", nullptr}, {"a", "a"},           {"want", "want"},
        {"beautiful", "beautiful"},  {"moth", nullptr},       {"zzz", nullptr},     {"", nullptr},
    };
    for (const auto& c : cases) {
        WordSyllable* w = mDict.GetWord(c.key);
        if (!c.found) {
            EXPECT_EQ(w, nullptr) << c.key;
        } else {
            ASSERT_NE(w, nullptr) << c.key;
            EXPECT_STREQ(w->mName, c.found);
        }
    }
}

// A list that cannot be opened leaves an empty dictionary that still answers lookups with null.
TEST(SyllableDictionaryFile, EmptyAndSingleEntryDictionaries) {
    testing::internal::CaptureStderr();
    SyllableDictionary missing("/nonexistent/websters.txt");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: could not open /nonexistent/websters.txt for reading\n");
    EXPECT_EQ(missing.mWords.mCount, 0);
    EXPECT_EQ(missing.GetWord("happy"), nullptr);

    ScratchFile one("happy hap.py 0\n");
    SyllableDictionary single(one.path());
    ASSERT_NE(single.GetWord("HAPPY"), nullptr);
    // One key sorts before the only entry and the next one after it, so a search has to end
    // properly on both sides.
    EXPECT_EQ(single.GetWord("apple"), nullptr);
    EXPECT_EQ(single.GetWord("zoo"), nullptr);
}

TEST(SyllableDictionaryFile, SkipsOversizedLinesWithAMessage) {
    std::string longName(40, 'x');
    ScratchFile file("a a 0\n" + longName + " x 0\nb b.b.b.b.b.b.b.b.b.b.b.b.b.b.b.b.b 0\nc c 0\n");
    testing::internal::CaptureStderr();
    SyllableDictionary dict(file.path());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("name longer than 31 characters -->" + longName), std::string::npos);
    EXPECT_NE(err.find("more than 16 syllables -->b b.b"), std::string::npos);
    // Neither oversized entry is stored, not even cut short as Parse would make it; "a" and "c"
    // remain.
    ASSERT_EQ(dict.mWords.mCount, 2);
    EXPECT_NE(dict.GetWord("c"), nullptr);
}

// An empty line ended the program; it holds nothing, and is passed over.
TEST(SyllableDictionaryFile, AnEmptyLineIsPassedOver) {
    // WordSyllable::Problem does object to an empty line, so the dictionary has to treat it apart
    // from damaged ones.
    ScratchFile file("a a 0\n\nb b 0\n");
    SyllableDictionary dict(file.path());
    EXPECT_EQ(2, dict.mWords.mCount);
    EXPECT_EQ("", dict.Damage());
}
