// The first screen of rhymes: ordinary words first, names and rare
// spellings in a last, folded section, no letters for ordinary words, no
// entries that are no words, secondary-stress rhymes; then multisyllabic and
// phrase rhymes, and the listing of the new sections.
#include "LexiconTestFiles.h"
#include "RhymeDictionary.h"
#include "RhymeFinder.h"
#include "RhymeListing.h"
#include "WordFrequencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each test gets its own dictionary, frequencies, finder and options, so an option changed in one
// test can't leak into another. The constructor turns on firstScreen and longRhymes; tests that
// need an older or narrower result switch one off before they call Find.
class FirstScreenTest : public testing::Test {
protected:
    FirstScreenTest() : mDict(Fixture("screen.dict").c_str()), mFinder(nullptr) {
        std::string error;
        // The ranks are loaded against mDict, so the dictionary must be built first and the finder
        // made after both. EXPECT is used because gtest's ASSERT macros return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(mFrequencies.Load(Fixture("screen.freq"), mDict, error)) << error;
        mFinder.reset(new RhymeFinder(mDict, &mFrequencies));
        mOptions.firstScreen = mOptions.longRhymes = true;
    }

    // Reads mOptions at the time of the call, so options must be set before it. A word missing
    // from the fixture records a failure and gives no sections, rather than dereferencing null.
    std::vector<RhymeFinder::Section> Find(const char* word) {
        Word* w = mDict.GetWord(word);
        EXPECT_NE(nullptr, w) << word;
        return w ? mFinder->Find(*w, mOptions) : std::vector<RhymeFinder::Section>();
    }

    // Joins the entries of every section of the given type in listing order, so comparing the
    // result checks ranking as well as content. A type with no section gives an empty list.
    static std::vector<std::string> Names(const std::vector<RhymeFinder::Section>& sections, RhymeType type) {
        std::vector<std::string> names;
        for (const RhymeFinder::Section& s : sections)
            if (s.type == type)
                for (const RhymeFinder::Entry& e : s.entries) names.push_back(e.name);
        return names;
    }

    static std::vector<std::string> Types(const std::vector<RhymeFinder::Section>& sections) {
        std::vector<std::string> types;
        for (const RhymeFinder::Section& s : sections) types.push_back(RhymeFinder::TypeName(s.type));
        return types;
    }

    // The finder is built from mDict and the address of mFrequencies. Members are destroyed in
    // reverse order, so declaring it after them makes it go first.
    RhymeDictionary mDict;
    WordFrequencies mFrequencies;
    std::unique_ptr<RhymeFinder> mFinder;
    RhymeFinder::Options mOptions;
};

using Strings = std::vector<std::string>;

TEST_F(FirstScreenTest, NamesAndRareSpellingsGoToALastFoldedSection) {
    const std::vector<RhymeFinder::Section> sections = Find("star");
    EXPECT_EQ(Names(sections, RhymeType::Perfect)[0], "car");
    EXPECT_EQ(Types(sections).back(), "rare");
    EXPECT_TRUE(sections.back().folded);
    // The whole list is compared, so a stray non-word in the section fails the test too.
    EXPECT_EQ(Names(sections, RhymeType::Rare), (Strings{"starr"}));  // la_carre and r. are no words
    const std::string listing = RhymeListing::Format("", sections, "", nullptr);
    // The count in the heading is the number of hidden entries: starr alone gives 1.
    EXPECT_NE(listing.find("== names and rare words: 1 folded away"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("starr"), std::string::npos) << listing;

    // With showRare on, the same section stays last but is open, and its entries are printed.
    mOptions.showRare = true;
    const std::vector<RhymeFinder::Section> open = Find("star");
    EXPECT_FALSE(open.back().folded);
    EXPECT_NE(RhymeListing::Format("", open, "", nullptr).find("starr"), std::string::npos);
}

TEST_F(FirstScreenTest, NamesShowWhenThereIsNothingElse) {
    // With longRhymes on, poet also has phrase rhymes (know it, show it), so they are switched off
    // to leave the names alone.
    mOptions.longRhymes = false;
    const std::vector<RhymeFinder::Section> sections = Find("poet");
    EXPECT_EQ(Names(sections, RhymeType::Rare), (Strings{"kohut", "mowat"}));
    // The section is open although showRare is off, since folding it would leave nothing to see.
    EXPECT_FALSE(sections.back().folded);
}

TEST_F(FirstScreenTest, LettersAndAbbreviationsAreNoRhymesOfOrdinaryWords) {
    struct Case {
        const char* word;
        const char* notShown;
    } cases[] = {{"day", "a"}, {"say", "kay"}, {"me", "cd"}, {"see", "tv"}, {"far", "r."}, {"car", "la_carre"}};
    for (const Case& c : cases) {
        // A pair fails only if the entry turns up outside the rare section; being listed among the
        // rare words is allowed.
        for (const RhymeFinder::Section& s : Find(c.word))
            for (const RhymeFinder::Entry& e : s.entries)
                EXPECT_FALSE(e.name == c.notShown && s.type != RhymeType::Rare) << c.word << ": " << e.name;
    }
    EXPECT_EQ(Names(Find("day"), RhymeType::Perfect), (Strings{"say", "way"}));
    // Letters still rhyme with letters (tv is no ordinary word: among the names).
    const Strings forCd = Names(Find("cd"), RhymeType::Rare);
    EXPECT_NE(std::find(forCd.begin(), forCd.end(), "tv"), forCd.end());
}

TEST_F(FirstScreenTest, ALastSecondaryStressRhymes) {
    // The last four words are absent from the list that the same query gives with firstScreen off,
    // where starr and r. stand instead.
    EXPECT_EQ(Names(Find("star"), RhymeType::Perfect),
              (Strings{"car", "far", "seminar", "caviar", "registrar", "avatar"}));
    const Strings forAvatar = Names(Find("avatar"), RhymeType::Perfect);
    EXPECT_EQ(forAvatar[0], "car");
    // The rhyme must hold both ways: star lists avatar, and avatar lists star.
    EXPECT_NE(std::find(forAvatar.begin(), forAvatar.end(), "star"), forAvatar.end());
}

TEST_F(FirstScreenTest, TheOldListsStayWithTheFirstScreenOff) {
    mOptions.firstScreen = false;
    const std::vector<RhymeFinder::Section> sections = Find("star");
    EXPECT_EQ(Names(sections, RhymeType::Perfect), (Strings{"car", "far", "starr", "r."}));
    const Strings types = Types(sections);
    // Without the first screen no section is split off, so starr and r. stay among the perfect
    // rhymes.
    EXPECT_EQ(std::count(types.begin(), types.end(), "rare"), 0);
}

TEST_F(FirstScreenTest, MultisyllabicRhymesRankByMatchedSyllablesThenFrequency) {
    const std::vector<RhymeFinder::Section> sections = Find("ordinary");
    // extraordinary is a perfect rhyme, very one on the secondary stress:
    // rhymes on the main stress come first, however common the other.
    EXPECT_EQ(Names(sections, RhymeType::Perfect), (Strings{"extraordinary", "very"}));
    // Neither word may appear in the perfect list above, which is compared in full.
    EXPECT_EQ(Names(sections, RhymeType::Multisyllabic), (Strings{"dictionary", "visionary"}));
    EXPECT_TRUE(Names(Find("star"), RhymeType::Multisyllabic).empty());  // one syllable
}

TEST_F(FirstScreenTest, PhraseRhymesJoinTwoCommonWords) {
    const Strings orange = Names(Find("orange"), RhymeType::Phrase);
    EXPECT_EQ(orange, (Strings{"door hinge"}));  // "for" leads no phrase
    const Strings poet = Names(Find("poet"), RhymeType::Phrase);
    EXPECT_EQ(poet, (Strings{"know it", "show it"}));
    const std::string listing = RhymeListing::Format("", Find("poet"), "", nullptr);
    // Checks heading, syllable group and comma-joined entries as one string; know it counts as 2
    // syllables, one from each word.
    EXPECT_NE(listing.find("== phrase rhymes (two words) ==\n2 syllables:\nknow it, show it"), std::string::npos)
        << listing;
}

}  // namespace
