// Lines with elastic words: their range of sung counts, whether two lines'
// ranges meet, the syllables the red marks align, and the setting that turns
// it all off.
#include "LineAnalyzer.h"
#include "PairComparison.h"
#include "SongAnalysis.h"
#include "SungAlignment.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Fixture(const char* name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/analysis/" + name; }

class ElasticLines : public testing::Test {
protected:
    ElasticLines() : mSyllables(Fixture("elastic_words.txt").c_str()), mAnalyzer(mSyllables, nullptr) {
        std::string error;
        mLoaded = mSyllables.Elastic().Load(Fixture("elastic.txt"), error);
    }

    SyllableDictionary mSyllables;
    LineAnalyzer mAnalyzer;
    bool mLoaded = false;
};

}  // namespace

TEST_F(ElasticLines, ALineCountsFromItsShortestToItsLongest) {
    ASSERT_TRUE(mLoaded);
    struct {
        const char* line;
        int syllables, shortest, longest;
        std::vector<int> droppable, stretchable;
    } cases[] = {
        {"every day", 4, 3, 4, {1}, {}},
        {"heaven is a prayer", 5, 4, 6, {1}, {4}},  // heav.en may drop "en"; prayer may stretch
        {"every hour, every day", 9, 6, 9, {1, 4, 6}, {}},
        {"love is today", 4, 4, 4, {}, {}},
        {"", 0, 0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        const LineAnalysis a = mAnalyzer.Analyze(c.line);
        EXPECT_EQ(a.syllables, c.syllables) << c.line;
        EXPECT_EQ(a.shortest, c.shortest) << c.line;
        EXPECT_EQ(a.longest, c.longest) << c.line;
        EXPECT_EQ(a.droppable, c.droppable) << c.line;
        EXPECT_EQ(a.stretchable, c.stretchable) << c.line;
    }
}

TEST_F(ElasticLines, TwoLinesFitWhenTheirRangesMeet) {
    struct {
        const char* original;
        const char* parody;
        bool fits;
    } cases[] = {
        {"every day", "love is today", true},      // 3-4 against 4
        {"every day", "say my day", true},         // 3-4 against 3
        {"every day", "say my", false},            // 3-4 against 2
        {"every day", "love is a day in", false},  // 3-4 against 5
        {"heaven", "love", true},                  // 1-2 against 1
        {"heaven", "today", true},                 // 1-2 against 2
        {"prayer", "today", true},                 // 1-2 against 2: stretched
        {"prayer", "say my day", false},
        {"love", "today", false},  // no elastic word: the counts must be equal
        {"love", "say", true},
    };
    for (const auto& c : cases) {
        const LineAnalysis o = mAnalyzer.Analyze(c.original), p = mAnalyzer.Analyze(c.parody);
        EXPECT_EQ(LineAnalysis::RangesMeet(o, p), c.fits) << c.original << " / " << c.parody;
        EXPECT_EQ(PairComparison::Compare(o, p).fits, c.fits) << c.original << " / " << c.parody;
    }
}

TEST_F(ElasticLines, RedMarksAlignTheCountThatFits) {
    const LineAnalysis o = mAnalyzer.Analyze("every day"), p = mAnalyzer.Analyze("say my day");
    // 3-4 against 3: sung at 3, "e" dropped; ev / ry / day against say / my / day.
    int originalCount = 0, parodyCount = 0;
    SungAlignment::ChooseCounts(PairComparison::SungLine(o), PairComparison::SungLine(p), originalCount, parodyCount);
    EXPECT_EQ(originalCount, 3);
    EXPECT_EQ(parodyCount, 3);
    EXPECT_EQ(SungAlignment::Sung(PairComparison::SungLine(o), 3), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(PairComparison::Compare(o, p).clashes.empty());  // before: "day" against "ry", a fourth beyond
    const std::vector<bool> red =
        SungAlignment::Clashes(PairComparison::SungLine(o), PairComparison::SungLine(p), true);
    EXPECT_EQ(red, (std::vector<bool>{false, false, false, false}));

    // A stretched syllable: "prayer" sung as two against "today".
    const LineAnalysis prayer = mAnalyzer.Analyze("prayer"), today = mAnalyzer.Analyze("today");
    EXPECT_EQ(SungAlignment::Sung(PairComparison::SungLine(prayer), 2), (std::vector<int>{0, -1}));
    // "prayer" (stressed, one syllable) against "to" (unstressed): not a
    // clash of a longer word's stress; the stretched half against "day"
    // (stressed in a longer word) is.
    EXPECT_EQ(PairComparison::Compare(prayer, today).clashes, (std::vector<int>{1}));
}

TEST_F(ElasticLines, WithoutElasticWordsTheComparisonIsAsBefore) {
    const LineAnalysis o = mAnalyzer.Analyze("love is today"), p = mAnalyzer.Analyze("say my day");
    const PairComparison pair = PairComparison::Compare(o, p);
    EXPECT_FALSE(pair.fits);
    EXPECT_EQ(pair.countDifference, -1);
    EXPECT_EQ(pair.clashes, (std::vector<int>{3}));  // "day" has no partner
}

TEST_F(ElasticLines, TheSettingOffGivesTodaysCounts) {
    mAnalyzer.SetElastic(false);
    for (const char* line : {"every day", "heaven is a prayer", "every hour, every day"}) {
        const LineAnalysis a = mAnalyzer.Analyze(line);
        EXPECT_EQ(a.shortest, a.syllables) << line;
        EXPECT_EQ(a.longest, a.syllables) << line;
        EXPECT_TRUE(a.droppable.empty() && a.stretchable.empty()) << line;
    }
    SongAnalysis song(mAnalyzer);
    song.SetText(SongAnalysis::ORIGINAL, "every day\nheaven");
    song.SetText(SongAnalysis::PARODY, "say my day\nlove");
    EXPECT_TRUE(song.CountDiffers(0));
    EXPECT_TRUE(song.CountDiffers(1));
    mAnalyzer.SetElastic(true);
    song.Forget();
    song.SetText(SongAnalysis::ORIGINAL, "every day\nheaven");
    song.SetText(SongAnalysis::PARODY, "say my day\nlove");
    EXPECT_FALSE(song.CountDiffers(0));
    EXPECT_FALSE(song.CountDiffers(1));
}
