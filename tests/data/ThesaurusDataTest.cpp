// data/thesaurus.txt as shipped, read through the program's own reader, and
// what it offers a songwriter: related words and rhymes ranked by a theme
// that a songwriter would accept, on the real word lists.
#include "RelatedWords.h"
#include "RhymeDictionary.h"
#include "RhymeService.h"
#include "Thesaurus.h"
#include "ThemedRhymes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AddressSanitizer.h"

namespace {

const std::string kData = std::string(QUORVA_SOURCE_DIR) + "/data/";

TEST(ThesaurusData, LoadsWholeAndNamesItsSourceAndLicence) {
    Thesaurus thesaurus;
    std::string error;
    ASSERT_TRUE(thesaurus.Load(kData + "thesaurus.txt", error)) << error;
    EXPECT_GT(thesaurus.Size(), 30000);
    std::ifstream in(kData + "thesaurus.txt");
    std::string header, line;
    while (std::getline(in, line) && line.rfind("#", 0) == 0) header += line + "\n";
    EXPECT_NE(header.find("WordNet 3.0 Copyright 2006 by Princeton University"), std::string::npos);
    EXPECT_NE(header.find("tools/gen_thesaurus.py"), std::string::npos);
}

#ifdef QUORVA_ASAN
// The pronouncing dictionary takes minutes to load under AddressSanitizer
// (see WordListsTest.cpp); the fixture tests cover the rules there.
TEST(ThesaurusData, SongwriterTableSkippedUnderAddressSanitizer) {
    GTEST_SKIP() << "the full word lists take minutes to load under AddressSanitizer";
}
#else

class ThesaurusSongwriterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sDictionary = new RhymeDictionary((kData + "cmudict.0.7a").c_str());
        sService = new RhymeService(*sDictionary, kData + "wordfreq.txt");
        sThesaurus = new Thesaurus;
        std::string error;
        ASSERT_TRUE(sThesaurus->Load(kData + "thesaurus.txt", error)) << error;
        sRelated = new RelatedWords(*sThesaurus, *sDictionary, &sService->Frequencies());
    }
    static void TearDownTestSuite() {
        delete sRelated;
        delete sThesaurus;
        delete sService;
        delete sDictionary;
    }

    static std::vector<std::string> FirstRelated(const std::vector<std::string>& theme, size_t count) {
        std::vector<std::string> names;
        for (const RelatedWords::Entry& e : sRelated->Find(theme, count)) names.push_back(e.word);
        return names;
    }

    static RhymeDictionary* sDictionary;
    static RhymeService* sService;
    static Thesaurus* sThesaurus;
    static RelatedWords* sRelated;
};
RhymeDictionary* ThesaurusSongwriterTest::sDictionary = nullptr;
RhymeService* ThesaurusSongwriterTest::sService = nullptr;
Thesaurus* ThesaurusSongwriterTest::sThesaurus = nullptr;
RelatedWords* ThesaurusSongwriterTest::sRelated = nullptr;

// For each word, words a songwriter expects among its first 30 related ones.
TEST_F(ThesaurusSongwriterTest, RelatedWordsASongwriterWouldAccept) {
    const struct {
        const char* word;
        std::vector<std::string> expected;
    } table[] = {
        {"coffee", {"bean", "espresso", "beverage", "cocoa", "latte", "caffeine", "tea", "milk"}},
        {"cups", {"glass", "bowl", "goblet", "chalice", "teacup"}},  // by its stem cup
        {"ocean", {"sea", "coast", "shore", "island"}},
        {"rain", {"water", "shower", "snow", "drizzle"}},
        {"night", {"evening", "day", "dark", "twilight", "dusk"}},
        {"love", {"honey", "dear", "passion", "lover"}},
        {"car", {"wheel", "engine", "truck"}},
        {"brewing", {"beer", "ale", "brew"}},
    };
    for (const auto& row : table) {
        std::vector<std::string> first = FirstRelated({row.word}, 30);
        for (const std::string& word : row.expected)
            EXPECT_NE(std::find(first.begin(), first.end(), word), first.end()) << row.word << " -> " << word;
    }
}

// A word's common senses first: cup is a cup to drink from before it is a
// golf hole, a trophy or a verb (insert, introduce); money is money before
// the rare senses that name it (good, take, place).
TEST_F(ThesaurusSongwriterTest, CommonSensesComeFirst) {
    const struct {
        const char* word;
        size_t count;                    // of the first entries
        std::vector<std::string> among;  // all of these
        std::vector<std::string> not_;   // none of these
    } table[] = {
        {"cup",
         12,
         {"glass", "bowl", "teacup", "goblet", "chalice"},
         {"hole", "trophy", "insert", "introduce", "transfuse"}},
        {"money", 25, {"fund", "wealth", "bank", "price"}, {"good", "take", "place", "part", "change"}},
        {"love", 12, {"dear", "beloved", "affection"}, {"sexual", "zero", "nil"}},
        {"star", 12, {"planet"}, {"asterisk"}},
    };
    for (const auto& row : table) {
        std::vector<std::string> first = FirstRelated({row.word}, row.count);
        for (const std::string& word : row.among)
            EXPECT_NE(std::find(first.begin(), first.end(), word), first.end()) << row.word << " -> " << word;
        for (const std::string& word : row.not_)
            EXPECT_EQ(std::find(first.begin(), first.end(), word), first.end()) << row.word << " -> " << word;
    }
}

TEST_F(ThesaurusSongwriterTest, EntriesCarryThePronunciationsSyllablesAndStress) {
    for (const RelatedWords::Entry& e : sRelated->Find({"coffee"}, 50)) {
        EXPECT_GE(e.syllables, 1) << e.word;
        EXPECT_EQ(e.stress.size(), static_cast<size_t>(e.syllables)) << e.word;
    }
    std::vector<RelatedWords::Entry> entries = sRelated->Find({"coffee"}, 100);
    auto espresso = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.word == "espresso"; });
    ASSERT_NE(espresso, entries.end());
    EXPECT_EQ(espresso->syllables, 3);
}

// "star" on the theme "coffee": the first rhymes offered are about coffee.
TEST_F(ThesaurusSongwriterTest, RhymesOfStarOnTheThemeCoffee) {
    RhymeFinder::Options options;
    Word* star = sDictionary->GetWord("star");
    ASSERT_NE(star, nullptr);
    std::vector<ThemedRhymes::Entry> themed =
        ThemedRhymes::Find(*sRelated, {"coffee"}, sService->Finder().Find(*star, options));
    ASSERT_GE(themed.size(), 1u);
    // No perfect rhyme of star is linked to coffee in WordNet; the near
    // rhyme hot is. (dark is linked only by coffee's rare sense of a
    // colour, so it falls below the themed section's threshold.)
    EXPECT_EQ(themed[0].rhyme.name, "hot");
    // With cup in the theme, jar (a vessel like a cup) comes first, a perfect rhyme.
    themed = ThemedRhymes::Find(*sRelated, {"coffee", "cup", "morning"}, sService->Finder().Find(*star, options));
    ASSERT_FALSE(themed.empty());
    EXPECT_EQ(themed[0].rhyme.name, "jar");
    EXPECT_EQ(themed[0].type, RhymeType::Perfect);
}

#endif

}  // namespace
