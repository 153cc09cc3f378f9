// The analysis of a line takes what it knows of single words from a memo:
// the result must be the one the division gives without it, and a change of
// the word lists or of the elastic setting must show at once.
#include "LineAnalyzer.h"
#include "RhymeDictionary.h"
#include "SyllableDictionary.h"
#include "Word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Fixture(const char* name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/analysis/" + name; }

class WordAnalysisMemoTest : public testing::Test {
protected:
    WordAnalysisMemoTest() : mSyllables(Fixture("elastic_words.txt").c_str()), mRhymes(Fixture("rhymes.dict").c_str()) {
        mSyllables.SetTrace(false);
        std::string error;
        mSyllables.Elastic().Load(Fixture("elastic.txt"), error);
    }

    // The line as the division gives it with nothing remembered: an
    // analyzer that traces takes nothing from its memo.
    LineAnalysis Unremembered(const std::string& line) {
        LineAnalyzer tracing(mSyllables, &mRhymes);
        tracing.SetQuiet(false);
        mSyllables.SetTrace(true);
        testing::internal::CaptureStdout();
        LineAnalysis analysis = tracing.Analyze(line);
        testing::internal::GetCapturedStdout();
        mSyllables.SetTrace(false);
        return analysis;
    }

    SyllableDictionary mSyllables;
    RhymeDictionary mRhymes;
};

void ExpectSame(const LineAnalysis& a, const LineAnalysis& b, const std::string& line) {
    EXPECT_EQ(a.syllables, b.syllables) << line;
    EXPECT_EQ(a.words, b.words) << line;
    EXPECT_EQ(a.starts, b.starts) << line;
    EXPECT_EQ(a.accents, b.accents) << line;
    EXPECT_EQ(a.stress, b.stress) << line;
    EXPECT_EQ(a.shortest, b.shortest) << line;
    EXPECT_EQ(a.longest, b.longest) << line;
    EXPECT_EQ(a.droppable, b.droppable) << line;
    EXPECT_EQ(a.stretchable, b.stretchable) << line;
    EXPECT_EQ(a.unknown, b.unknown) << line;
    EXPECT_EQ(a.unknownSpans, b.unknownSpans) << line;
    EXPECT_EQ(a.lastWord, b.lastWord) << line;
    EXPECT_EQ(a.rhymeKey, b.rhymeKey) << line;
    EXPECT_EQ(a.lastWordEntry, b.lastWordEntry) << line;
    EXPECT_EQ(a.lastWordEntries, b.lastWordEntries) << line;
    EXPECT_EQ(a.rhymeKeys, b.rhymeKeys) << line;
}

}  // namespace

TEST_F(WordAnalysisMemoTest, RememberedWordsGiveTheDivisionsOwnResult) {
    const std::vector<std::string> lines = {
        "every day, heaven is a prayer",
        "Every Hour, every day!",
        "zorp blick zorp, my day",
        "B. J. is a day in heaven",
        "42 days to today",
        "I love my day",
        "o'er the prayer, heav'n",
        "caf\xC3\xA9 \xE2\x80\x9C"
        "every\xE2\x80\x9D hour",
        "  heaven   heaven heaven",
        "",
    };
    LineAnalyzer analyzer(mSyllables, &mRhymes);
    for (int pass = 0; pass < 2; pass++)  // the second pass takes every word it can from the memo
        for (const std::string& line : lines) ExpectSame(analyzer.Analyze(line), Unremembered(line), line);
}

TEST_F(WordAnalysisMemoTest, ChangedListsAndSettingShowAtOnce) {
    RhymeDictionary rhymes{RhymeDictionary::EmptyList{}};  // the window's lists come in later
    LineAnalyzer analyzer(mSyllables, &rhymes);
    LineAnalysis before = analyzer.Analyze("zorp every day");
    EXPECT_EQ(before.unknown, std::vector<std::string>{"zorp"});
    EXPECT_EQ(before.rhymeKey, "");
    EXPECT_EQ(before.longest - before.shortest, 1);

    rhymes.TakeListFrom(mRhymes);
    mSyllables.SetUserWord("zorp zo.rp 0");
    LineAnalysis after = analyzer.Analyze("zorp every day");
    EXPECT_EQ(after.syllables, before.syllables + 1) << "the user's division of zorp";
    EXPECT_TRUE(after.unknown.empty());
    EXPECT_EQ(after.rhymeKey, "EY");

    analyzer.SetElastic(false);
    after = analyzer.Analyze("zorp every day");
    EXPECT_EQ(after.shortest, after.longest);
    EXPECT_TRUE(after.droppable.empty());
}
