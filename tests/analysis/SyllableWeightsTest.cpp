#include "ElasticCurrentLines.h"
#include "FunctionWords.h"
#include "LineAnalyzer.h"
#include "LineBeat.h"
#include "PairComparison.h"
#include "RhymeDictionary.h"
#include "SyllableDictionary.h"
#include "SyllableWeight.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Fixture(const char* name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/analysis/" + name; }

class WeightsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sSyllables = new SyllableDictionary(Fixture("weights_words.txt").c_str());
        sSyllables->SetTrace(false);
        sRhymes = new RhymeDictionary(Fixture("weights.dict").c_str());
    }
    static void TearDownTestSuite() {
        delete sSyllables;
        delete sRhymes;
    }

    WeightsTest() : mAnalyzer(*sSyllables, sRhymes) {}

    std::vector<int> Clashes(const char* original, const char* parody, PairComparison::By by) {
        return PairComparison::Compare(mAnalyzer.Analyze(original), mAnalyzer.Analyze(parody), by).clashes;
    }

    static SyllableDictionary* sSyllables;
    static RhymeDictionary* sRhymes;
    LineAnalyzer mAnalyzer;
};

SyllableDictionary* WeightsTest::sSyllables = nullptr;
RhymeDictionary* WeightsTest::sRhymes = nullptr;

TEST(FunctionWordsTest, OneSyllableWordsLeanAsTheirClassSays) {
    struct Case {
        const char* word;
        WordWeight weight;
    } cases[] = {
        {"the", WordWeight::kFunction},   {"of", WordWeight::kFunction},   {"and", WordWeight::kFunction},
        {"would", WordWeight::kFunction}, {"thy", WordWeight::kFunction},  {"'em", WordWeight::kFunction},
        {"I'm", WordWeight::kFunction},   {"The", WordWeight::kFunction},  {"not", WordWeight::kEither},
        {"this", WordWeight::kEither},    {"all", WordWeight::kEither},    {"one", WordWeight::kEither},
        {"star", WordWeight::kContent},   {"break", WordWeight::kContent}, {"love", WordWeight::kContent},
        {"three", WordWeight::kContent},  {"oh", WordWeight::kContent},    {"", WordWeight::kContent},
    };
    for (const Case& c : cases) EXPECT_EQ(FunctionWords::Of(c.word, strlen(c.word)), c.weight) << c.word;
}

// Words give the weights; the beat settles what they leave open.
TEST_F(WeightsTest, EachSyllableIsWeighedByItsWordAndTheLinesBeat) {
    struct Case {
        const char* line;
        const char* words;    // what the words give
        const char* weights;  // the line heard alone
    } cases[] = {
        // Longer words keep their stress; content words are strong.
        {"Twinkle, twinkle, little star", "SwSwSwc", "SwSwSwS"},
        // Function words weak; "of" between two weak syllables takes the beat.
        {"in the middle of the car", "ffSwffc", "wwSwSwS"},
        {"the sun", "fc", "wS"},
        // A secondary stress goes either way; the beat makes it strong.
        {"antelope", "Swx", "SwS"},
        // "not" and "this" go either way: the beat settles them (a line
        // starts weak where it can).
        {"not a cup", "xfc", "wwS"},
        {"a cup is not the sun", "fcfxfc", "wSwSwS"},
        // Three strong syllables in a row: the middle one yields.
        {"sun star car", "ccc", "SwS"},
        // A function word that ends the line may carry its rhyme.
        {"the middle of", "fSwf", "wSwS"},
        {"the star of", "fcf", "wSw"},
        // A token divided piece by piece: its pieces go either way.
        {"the sun'star", "fxx", "wSw"},
        {"", "", ""},
        {"...", "", ""},
    };
    for (const Case& c : cases) {
        const LineAnalysis line = mAnalyzer.Analyze(c.line);
        EXPECT_EQ(line.wordWeights, c.words) << c.line;
        EXPECT_EQ(line.weights, c.weights) << c.line;
    }
}

TEST_F(WeightsTest, WeightsComeTheSameFromTheMemoOfWords) {
    const LineAnalysis first = mAnalyzer.Analyze("a little antelope in the morning");
    const LineAnalysis again = mAnalyzer.Analyze("a little antelope in the morning");
    EXPECT_EQ(again.wordWeights, first.wordWeights);
    EXPECT_EQ(again.weights, first.weights);
    mAnalyzer.SetWeighing(false);
    const LineAnalysis unweighed = mAnalyzer.Analyze("a little antelope in the morning");
    EXPECT_TRUE(unweighed.wordWeights.empty());
    EXPECT_TRUE(unweighed.weights.empty());
    EXPECT_EQ(unweighed.stress, first.stress);
    mAnalyzer.SetWeighing(true);
    EXPECT_EQ(mAnalyzer.Analyze("a little antelope in the morning").weights, first.weights);
}

// The tune is the template: the parody's either syllables take the
// original's weight at their place before its own beat is heard.
TEST_F(WeightsTest, TheOriginalLineIsTheTemplateOfItsParody) {
    struct Case {
        const char* original;
        const char* parody;
        const char* sung;  // the parody's weights as sung to the original
    } cases[] = {
        {"in the morning", "not a cup", "wwS"},
        {"twinkle little", "not a cup", "SwS"},
        {"the little sun", "this is not a cup", "wSwwS"},
        {"", "not a cup", "wwS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PairComparison::SungWeights(mAnalyzer.Analyze(c.original), mAnalyzer.Analyze(c.parody)), c.sung)
            << c.original << " / " << c.parody;
    EXPECT_EQ(LineBeat::Settle("xfc", "S"), "SwS");
    EXPECT_EQ(LineBeat::Settle("xfc", ""), "wwS");
}

TEST_F(WeightsTest, ClashesShowWhereASingerHearsThem) {
    using By = PairComparison::By;
    struct Case {
        const char* original;
        const char* parody;
        std::vector<int> stress;   // red by the stress of longer words alone (the setting off)
        std::vector<int> weights;  // red with every syllable weighed
    } cases[] = {
        // "in" on the strong beat of "Twin-".
        {"Twinkle, twinkle, little star", "in the middle of the car", {}, {0}},
        // "cup" where "the" is sung, "the" where "sun" is; "a" ending the
        // line takes the tune's weight.
        {"the sun is a star", "cup the sun is a", {}, {0, 1, 2}},
        // Weak against weak, strong against strong: nothing red.
        {"the little star", "a middle car", {}, {}},
        // "not" goes either way: it takes the weight of "Twin-".
        {"twinkle little star", "not a middle car", {}, {}},
        // Longer words are compared as before.
        {"twinkle", "antelope", {2}, {2}},
        {"little star", "the morning", {1}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clashes(c.original, c.parody, By::kStress), c.stress) << c.original << " / " << c.parody;
        EXPECT_EQ(Clashes(c.original, c.parody, By::kWeights), c.weights) << c.original << " / " << c.parody;
    }
    EXPECT_FALSE(SyllableWeights::Clash(SyllableWeight::kEither, SyllableWeight::kStrong));
    EXPECT_FALSE(SyllableWeights::Clash(SyllableWeight::kWeak, SyllableWeight::kEither));
    EXPECT_TRUE(SyllableWeights::Clash(SyllableWeight::kWeak, SyllableWeight::kStrong));
}

// Off, the current lines are red exactly where they were before weights.
TEST_F(WeightsTest, CurrentLinesWithWeighingOffAreRedAsBefore) {
    ElasticCurrentLines lines(*sSyllables, sRhymes);
    const char* original = "Twinkle, twinkle, little star";
    const char* parody = "in the middle of the car";
    lines.Update(original, parody);
    EXPECT_EQ(lines.Red(false), std::vector<bool>({true, false, false, false, false, false, false}));
    EXPECT_EQ(lines.Weights(true), "SwSwSwS");
    EXPECT_EQ(lines.Weights(false), "wwSwSwS");
    lines.SetWeighing(false);
    lines.Update(original, parody);
    LineAnalyzer plain(*sSyllables, nullptr);
    plain.SetWeighing(false);
    EXPECT_EQ(lines.Red(false), PairComparison::RedSyllables(plain.Analyze(parody), plain.Analyze(original), false));
    EXPECT_EQ(lines.Red(false), std::vector<bool>(7, false));
    EXPECT_TRUE(lines.Weights(true).empty());
    EXPECT_TRUE(lines.Weights(false).empty());
}

}  // namespace
