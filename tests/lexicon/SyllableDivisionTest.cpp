#include "DividedLine.h"
#include "LexiconTestFiles.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Division {
    int count;
    std::vector<int> starts;
    int accent;
};

class SyllableDivisionTest : public testing::Test {
protected:
    SyllableDivisionTest() : mDict(Fixture("syllables.txt").c_str()), mEmpty("/dev/null") {}

    Division Divide(const char* word) {
        int starts[16];
        int count = -7, accent = -7;
        mDict.GetSyllableDivisions(word, starts, count, accent);
        return {count, std::vector<int>(starts, starts + (count > 0 ? count : 0)), accent};
    }

    Division ByRule(const char* word) {
        int starts[16];
        for (int& s : starts) s = -1;
        int count = -7;
        mEmpty.GetSyllableDivisions2(word, starts, count);
        return {count, std::vector<int>(starts, starts + (count > 0 ? count : 0)), 0};
    }

    DividedLine DivideLine(const char* text) {
        DividedLine line(mDict, text);
        mTrace = line.trace;
        return line;
    }

    SyllableDictionary mDict;
    SyllableDictionary mEmpty;
    std::string mTrace;
};

}  // namespace

TEST_F(SyllableDivisionTest, LetterPatternRule) {
    struct {
        const char* word;
        int count;
        std::vector<int> starts;
    } cases[] = {
        {"happy", 2, {0, 3}},
        {"baby", 2, {0, 2}},
        {"mother", 2, {0, 2}},
        {"table", 2, {0, 3}},
        {"little", 2, {0, 3}},
        {"apple", 2, {0, 2}},
        {"crumble", 2, {0, 4}},
        {"jumping", 2, {0, 4}},
        {"running", 2, {0, 3}},
        {"wanted", 2, {0, 4}},
        {"jumped", 2, {-1, 0}},
        {"quiet", 2, {0, 3}},
        {"piano", 3, {0, 2, 4}},
        {"radio", 3, {0, 2, 4}},
        {"nation", 2, {0, 2}},
        {"idea", 2, {0, 1}},
        {"science", 1, {0}},
        {"make", 1, {0}},
        {"tree", 1, {0}},
        {"be", 0, {}},
        {"the", 0, {}},
        {"hmm", 0, {}},
        {"strength", 1, {0}},
        {"monster", 2, {0, 3}},
        {"singing", 2, {0, 2}},
        {"elephant", 3, {0, 1, 3}},
        {"banana", 3, {0, 2, 4}},
        {"union", 3, {0, 1, 3}},
        {"photograph", 3, {0, 3, 6}},
        {"butterfly", 3, {0, 3, 6}},
        {"HAPPY", 2, {0, 3}},
        {"ing", 1, {0}},
        {"ed", 1, {0}},
        // As the rule answered before its steps were named, quirks included:
        // suffixes, split vowels, digraphs, "le", upper case, more vowel runs
        // than a word may have syllables, and no letters.
        {"happy", 2, {0, 3}},
        {"Thinking", 2, {0, 5}},
        {"walked", 2, {-1, 0}},
        {"wanted", 2, {0, 4}},
        {"rubbed", 2, {-1, 0}},
        {"hopping", 2, {0, 3}},
        {"fathers", 2, {0, 2}},
        {"nation", 2, {0, 2}},
        {"stadium", 3, {0, 3, 5}},
        {"ruined", 2, {-1, 0}},
        {"quietly", 3, {0, 3, 5}},
        {"syzygy", 3, {0, 2, 4}},
        {"rhythm", 1, {0}},
        {"strengths", 1, {0}},
        {"bubble", 2, {0, 3}},
        {"candle", 2, {0, 3}},
        {"aeiouaeiou", 3, {0, 3, 8}},
        {"onomatopoeia", 6, {0, 1, 3, 5, 7, 11}},
        {"abracadabrasupercalifragilisticexpialidocious",
         16,
         {0, 2, 4, 6, 9, 11, 13, 16, 18, 21, 23, 25, 28, 30, 33, 37}},
        {"cooperated", 4, {0, 3, 5, 8}},
        {"meander", 2, {0, 4}},
        {"pushing", 2, {0, 2}},
        {"batched", 2, {0, 3}},
        {"ed", 1, {0}},
        {"ing", 1, {0}},
        {"YOUTH", 1, {0}},
        {"violin", 3, {0, 2, 4}},
        {"Brooklyn", 2, {0, 5}},
        {"tableware", 3, {0, 3, 5}},
        {"phonograph", 3, {0, 3, 6}},
        {"ukulele", 4, {0, 1, 3, 5}},
        {"create", 1, {0}},
        {"bluest", 1, {0}},
        {"oi", 1, {0}},
        {"x", 0, {}},
        {"", 0, {}},
    };
    for (const auto& c : cases) {
        Division d = ByRule(c.word);
        EXPECT_EQ(d.count, c.count) << c.word;
        EXPECT_EQ(d.starts, c.starts) << c.word;
    }
}

TEST_F(SyllableDivisionTest, StressGuessFromTheEnding) {
    struct {
        const char* word;
        int count;
        int accent;
    } cases[] = {
        {"employee", 2, 1},  {"volunteer", 3, 0}, {"union", 3, 1},    {"table", 2, -1},   {"nation", 2, 0},
        {"democracy", 4, 1}, {"curiosity", 5, 2}, {"electric", 3, 1}, {"lemonade", 3, 2}, {"natural", 3, 0},
        {"EMPLOYEE", 2, 1},  {"ee", 1, 0},        {"pizza", 2, 0},    {"quickly", 2, 0},
    };
    int starts[16] = {};
    for (const auto& c : cases) EXPECT_EQ(mDict.GetAccent2(c.word, starts, c.count), c.accent) << c.word;
}

TEST_F(SyllableDivisionTest, WordsByListSuffixAndRule) {
    struct {
        const char* word;
        Division expected;
    } cases[] = {
        // In the list.
        {"happy", {2, {0, 3}, 0}},
        {"Mother", {2, {0, 4}, 0}},
        {"wellbeing", {2, {0, 7}, 1}},
        // A known stem with a suffix.
        {"faster", {2, {0, 4}, 0}},
        {"quickly", {2, {0, 5}, 0}},
        {"jumping", {2, {0, 4}, 0}},
        {"jumped", {1, {0}, 0}},
        {"wanted", {2, {0, 4}, 0}},
        {"running", {2, {0, 3}, 0}},
        {"stopping", {2, {0, 4}, 0}},
        {"stopped", {1, {0}, 0}},
        {"committed", {3, {0, 3, 6}, 1}},
        {"RUNNING", {2, {0, 3}, 0}},
        // Plurals of known stems.
        {"horses", {2, {0, 4}, 0}},
        {"makes", {2, {0, 3}, 0}},
        {"cares", {1, {0}, 0}},
        {"goes", {1, {0}, 0}},
        // By rule, stress by ending; one syllable is stressed.
        {"pianos", {3, {0, 2, 4}, 0}},
        {"employee", {2, {0, 2}, 1}},
        {"it", {1, {0}, 0}},
        {"lemonade", {3, {0, 2, 4}, 2}},
        {"the", {0, {}, 0}},
    };
    for (const auto& c : cases) {
        Division d = Divide(c.word);
        EXPECT_EQ(d.count, c.expected.count) << c.word;
        EXPECT_EQ(d.starts, c.expected.starts) << c.word;
        EXPECT_EQ(d.accent, c.expected.accent) << c.word;
    }
}

TEST_F(SyllableDivisionTest, SuffixAttemptReportsNotFound) {
    int starts[16];
    int count = 0, accent = 0;
    mDict.GetSyllableDivisionsSuffix("singing", starts, count, accent, "ing", true);
    EXPECT_EQ(count, -1);
    mDict.GetSyllableDivisionsSuffix("ing", starts, count, accent, "ing", true);
    EXPECT_EQ(count, -1);
    mDict.GetSyllableDivisionsSuffix("runly", starts, count, accent, "ly", false);
    EXPECT_EQ(count, 2);
    mDict.GetSyllableDivisionsSuffix("runnly", starts, count, accent, "ly", false);  // no doubling for "ly"
    EXPECT_EQ(count, -1);
}

TEST_F(SyllableDivisionTest, EmptyWordIsAProblem) {
    int starts[16];
    int count = 5, accent = 9;
    testing::internal::CaptureStdout();
    mDict.GetSyllableDivisions("", starts, count, accent);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Problem with word provided\n");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(accent, 9);
}

TEST_F(SyllableDivisionTest, DividesALine) {
    DividedLine line = DivideLine("The horses, running fast - wanted it's quiet!");
    EXPECT_EQ(line.count, 10);
    EXPECT_EQ(line.positions, (std::vector<int>{4, 8, 12, 15, 20, 27, 31, 34, 39, 42}));
    EXPECT_EQ(line.accents, (std::vector<int>{2, 0, 2, 0, 1, 2, 0, 1, 2, 0}));
    std::string trace;
    for (int i = 0; i < 8; i++) trace += "Accented syllable: 0\n";  // one line a token
    EXPECT_EQ(mTrace, trace);
}

TEST_F(SyllableDivisionTest, LineEdgeCases) {
    struct {
        const char* text;
        int count;
        std::vector<int> positions;
        std::vector<int> accents;
    } table[] = {
        {"", 0, {}, {}},
        {" ,';\t?!&.-\"()", 0, {}, {}},
        {"don't", 1, {0}, {1}},
        {"well-being", 2, {0, 5}, {1, 1}},
        {"well\xE2\x80\x94"
         "being",
         2,
         {0, 7},
         {1, 1}},  // an em dash parts words as a hyphen does
        {"well\xC2\xA0"
         "being",
         2,
         {0, 6},
         {1, 1}},                              // and a no-break space as a blank
        {"9 happy", 3, {0, 2, 5}, {1, 2, 0}},  // a numeral counts as it is spoken
        {"a:baby", 3, {0, 1, 3}, {2, 0, 0}},   // after the colon positions lie one byte early
        {"I hoped", 3, {0, 1, 2}, {1, 2, 0}},  // an unfound start gives the byte before the token
        {"Happy\n", 2, {0, 3}, {2, 0}},
    };
    for (const auto& c : table) {
        DividedLine line = DivideLine(c.text);
        EXPECT_EQ(line.count, c.count) << c.text;
        EXPECT_EQ(line.positions, c.positions) << c.text;
        EXPECT_EQ(line.accents, c.accents) << c.text;
    }
}

// A start the division could not place lies on the byte before its token:
// -1 at the line's start, otherwise a separator. Starts inside a token, the
// early ones after a colon included, are the word's own.
TEST_F(SyllableDivisionTest, StartBeforeItsWordIsRecognised) {
    struct {
        const char* text;
        int position;
        bool before;
    } table[] = {
        {"jumped", -1, true},        {"I hoped", 1, true},
        {"x,hoped", 1, true},        {"I hoped", 2, false},
        {"a:baby", 1, false},        {"happy", 0, false},
        {"happy", 3, false},         {"happy", 9, false},
        {"I\xC2\xA0hoped", 1, true}, {"I\xE2\x80\x94hoped", 1, true},
        {"caf\xC3\xA9", 3, false},
    };
    for (const auto& c : table)
        EXPECT_EQ(SyllableDictionary::StartsBeforeItsWord(c.text, c.position), c.before) << c.text << " " << c.position;
}

TEST_F(SyllableDivisionTest, WordsStopAtSixteenSyllables) {
    // Twenty vowel runs by rule: the first sixteen starts found are kept.
    std::string twenty;
    for (int i = 0; i < 20; i++) twenty += "ba";
    Division d = Divide(twenty.c_str());
    EXPECT_EQ(d.count, 16);
    ASSERT_EQ(d.starts.size(), 16u);
    for (int i = 0; i < 16; i++) EXPECT_EQ(d.starts[i], 2 * i);

    // Any length handed in directly: the rule's work copies fit the word.
    std::string huge;
    for (int i = 0; i < 400; i++) huge += "pa";
    huge += "ing";
    d = Divide(huge.c_str());
    EXPECT_EQ(d.count, 16);

    // A stem of sixteen syllables takes no further syllable for its suffix.
    std::string dotted;
    for (int i = 0; i < 15; i++) dotted += "a.";
    dotted += "ke";
    std::string stem = std::string(15, 'a') + "ke";
    ScratchFile file(stem + " " + dotted + " 3\n");
    SyllableDictionary dict(file.path());
    for (const char* suffix : {"ing", "er", "s"}) {
        std::string word = stem + suffix;
        int starts[16];
        int count = 0, accent = 0;
        dict.GetSyllableDivisions(&word[0], starts, count, accent);
        EXPECT_EQ(count, 16) << suffix;
        EXPECT_EQ(starts[15], 15) << suffix;
        EXPECT_EQ(accent, 3) << suffix;
    }
}

TEST_F(SyllableDivisionTest, LongTokensAreDividedByTheirFirst255Letters) {
    // 300 letters: "ab" over and over; by rule every "b" after the first
    // starts a syllable, so only the limit of 16 counts.
    std::string token;
    for (int i = 0; i < 150; i++) token += "ab";
    DividedLine line = DivideLine(("x " + token + " it").c_str());
    ASSERT_EQ(line.count, 17);
    EXPECT_EQ(line.positions[0], 2);
    EXPECT_EQ(line.positions[15], 2 + 29);
    EXPECT_EQ(line.positions[16], 2 + 300 + 1);  // "it" after the long token
}

TEST_F(SyllableDivisionTest, LinesStopRecordingAt1024Syllables) {
    std::string text;
    for (int i = 0; i < 1100; i++) text += "go ";
    DividedLine line = DivideLine(text.c_str());  // arrays of exactly 1024 entries
    EXPECT_EQ(line.count, SyllableDictionary::MAX_LINE_SYLLABLES);
    EXPECT_EQ(line.positions.back(), 3 * 1023);

    // A word that straddles the limit is recorded up to it.
    std::string almost;
    for (int i = 0; i < 1023; i++) almost += "go ";
    line = DivideLine((almost + "happy").c_str());
    EXPECT_EQ(line.count, 1024);
    EXPECT_EQ(line.positions.back(), 3 * 1023);
}
