// The rhyme lists with the real word lists (data/): only words a lyric can
// use by default, slurs never, crude words on request, phrase rhymes that
// are phrases, perfect rhymes in the order a songwriter reaches for them.
// The lists are loaded once for the whole suite.
#include "AddressSanitizer.h"
#include "RhymeDictionary.h"
#include "RhymeFinder.h"
#include "RhymeService.h"
#include "WordFrequencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#ifdef QUORVA_ASAN
// The pronouncing dictionary takes minutes to load under AddressSanitizer
// (see WordListsTest.cpp); the fixture tests of tests/lexicon cover the rules there.
TEST(LyricWords, SkippedUnderAddressSanitizer) {
    GTEST_SKIP() << "the full word lists take minutes to load under AddressSanitizer";
}
#else

namespace {

using Strings = std::vector<std::string>;

const std::string kData = std::string(QUORVA_SOURCE_DIR) + "/data/";

class LyricWordsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sDictionary = new RhymeDictionary((kData + "cmudict.0.7a").c_str());
        sService = new RhymeService(*sDictionary, kData + "wordfreq.txt");
    }
    static void TearDownTestSuite() {
        delete sService;
        delete sDictionary;
    }

    // The sections as the panel lists them by default.
    static std::vector<RhymeFinder::Section> Find(const char* word, bool strong = false, bool rare = false) {
        RhymeFinder::Options options;
        options.firstScreen = options.longRhymes = true;
        options.strongLanguage = strong;
        options.showRare = rare;
        Word* w = sDictionary->GetWord(word);
        EXPECT_NE(nullptr, w) << word;
        return w ? sService->Finder().Find(*w, options) : std::vector<RhymeFinder::Section>();
    }

    // Every entry, each section's in order; folded sections only when `folded`.
    static Strings Names(const std::vector<RhymeFinder::Section>& sections, bool folded = false) {
        Strings names;
        for (const RhymeFinder::Section& s : sections)
            if (folded || !s.folded)
                for (const RhymeFinder::Entry& e : s.entries) names.push_back(e.name);
        return names;
    }

    static Strings Section(const std::vector<RhymeFinder::Section>& sections, RhymeType type) {
        for (const RhymeFinder::Section& s : sections)
            if (s.type == type) {
                Strings names;
                for (const RhymeFinder::Entry& e : s.entries) names.push_back(e.name);
                return names;
            }
        return {};
    }

    static bool Has(const Strings& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    static RhymeDictionary* sDictionary;
    static RhymeService* sService;
};

RhymeDictionary* LyricWordsTest::sDictionary = nullptr;
RhymeService* LyricWordsTest::sService = nullptr;

TEST_F(LyricWordsTest, DefaultListsHoldWordsNotAbbreviationsLettersOrForeignWords) {
    const struct {
        const char* word;
        Strings listed;
        Strings notListed;  // neither in the default sections nor anywhere but the folded names and rare words
    } cases[] = {
        {"go",
         {"know", "show", "slow", "though", "oh"},
         {"co", "jo", "mo", "quo", "wo", "vo", "gro", "rho", "eau", "aux"}},
        {"yesterday", {"day", "way", "say", "away"}, {"re", "de", "ne", "ae", "chez", "quai", "brae"}},
        {"star", {"car", "guitar", "bizarre"}, {"foobar", "ar", "thar", "lar"}},
        {"me", {"see", "free", "tree"}, {"b", "c", "d", "dee", "zee", "vee"}},
        {"bell", {"well", "tell"}, {"el", "ell"}},
        {"them", {"gem", "stem"}, {"em"}},
    };
    for (const auto& c : cases) {
        const Strings shown = Names(Find(c.word));
        for (const std::string& w : c.listed) EXPECT_TRUE(Has(shown, w)) << c.word << ": " << w;
        for (const std::string& w : c.notListed) EXPECT_FALSE(Has(shown, w)) << c.word << ": " << w;
    }
}

// Read from the program's own table, so that the test names none of them.
TEST_F(LyricWordsTest, SlursAreNeverListedInAnySectionOrMode) {
    std::ifstream table(std::string(QUORVA_SOURCE_DIR) + "/tools/lyricwords/never.txt");
    ASSERT_TRUE(table.good());
    int checked = 0;
    for (std::string slur; std::getline(table, slur);) {
        if (slur.empty() || slur[0] == '#') continue;
        Word* entry = sDictionary->GetWord(slur.c_str());
        if (!entry) continue;
        // A word that rhymes with the slur, perfectly or nearly, has it nowhere.
        List<Word*> rhymes;
        sDictionary->GetRhymes(entry, rhymes);
        for (int i = 0; i < rhymes.mCount && i < 3; i++) {
            std::string name = rhymes.mpItems[i]->mName;
            for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
            if (name.rfind(slur, 0) == 0) continue;
            EXPECT_FALSE(Has(Names(Find(name.c_str(), true, true), true), slur)) << "a rhyme of " << name;
            checked++;
        }
        RhymeFinder::Options plain;
        plain.commonWordsFirst = plain.nearRhymes = false;
        EXPECT_EQ(std::string::npos, sService->Listing(*entry, "", plain, "", nullptr).find("\n" + slur + ","));
    }
    EXPECT_GT(checked, 20);
}

TEST_F(LyricWordsTest, CrudeWordsOnlyWithStrongLanguage) {
    const struct {
        const char* word;
        const char* crude;
    } cases[] = {{"hit", "shit"}, {"luck", "fuck"}, {"kiss", "piss"}, {"rich", "bitch"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(Has(Names(Find(c.word), true), c.crude)) << c.word;
        EXPECT_TRUE(Has(Names(Find(c.word, true)), c.crude)) << c.word;
    }
    EXPECT_TRUE(Has(Names(Find("hell")), "well"));  // mild words stay: damn, hell
    EXPECT_TRUE(Has(Names(Find("jam")), "damn"));
}

TEST_F(LyricWordsTest, PhraseRhymesAreRealPhrasesOrAVerbAndItsPronoun) {
    const Strings fire = Section(Find("fire"), RhymeType::Phrase);
    EXPECT_TRUE(Has(fire, "buy her")) << testing::PrintToString(fire);
    EXPECT_TRUE(Has(fire, "spare tire")) << testing::PrintToString(fire);
    for (const char* nonsense : {"why are", "why or", "guy are", "hi or", "on fire"})
        EXPECT_FALSE(Has(fire, nonsense)) << nonsense;
    EXPECT_TRUE(Has(Section(Find("seller"), RhymeType::Phrase), "tell her"));
    EXPECT_TRUE(Has(Section(Find("poet"), RhymeType::Phrase), "know it"));
    const Strings money = Section(Find("money"), RhymeType::Phrase);
    for (const char* nonsense : {"de knee", "duh ne"}) EXPECT_FALSE(Has(money, nonsense)) << nonsense;
    EXPECT_FALSE(Has(Section(Find("yesterday"), RhymeType::Phrase), "fester de"));
    // A phrase that ends in the word itself is no rhyme of it.
    for (const std::string& p : Section(Find("cup"), RhymeType::Phrase)) EXPECT_NE(p.substr(p.rfind(' ') + 1), "cup");
    EXPECT_LE(Section(Find("fire"), RhymeType::Phrase).size(), 24u);
}

TEST_F(LyricWordsTest, PerfectRhymesOnTheMainStressComeFirst) {
    const Strings star = Section(Find("star"), RhymeType::Perfect);
    auto at = [&](const char* w) { return std::find(star.begin(), star.end(), w) - star.begin(); };
    for (const char* main : {"guitar", "afar", "bizarre", "cigar"}) {
        ASSERT_TRUE(Has(star, main)) << main;
        EXPECT_LT(at(main), at("radar")) << main;
        EXPECT_LT(at(main), at("hectare")) << main;
    }
    // Common before rare within a tier: car before czar.
    EXPECT_LT(at("car"), at("czar"));
}

}  // namespace

#endif
