// The rhyme finder: how two words rhyme, ranking, one entry a word, the
// near-rhyme sections and the listing built from them.
#include "LexiconTestFiles.h"
#include "LyricSlot.h"
#include "RhymeDictionary.h"
#include "RhymeFinder.h"
#include "RhymeListing.h"
#include "RhymeService.h"
#include "WordFrequencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

class RhymeFinderTest : public testing::Test {
protected:
    // The finder receives the address of the frequencies before the constructor body loads them.
    // The ranked results below therefore depend on the finder reading ranks when it searches, not
    // when it is built.
    RhymeFinderTest() : mDict(Fixture("finder.dict").c_str()), mFinder(mDict, &mFrequencies) {
        std::string error;
        EXPECT_TRUE(mFrequencies.Load(Fixture("finder.freq"), mDict, error)) << error;
    }

    // The name must be an entry of finder.dict. A missing one is reported by name, but the
    // reference is formed all the same, because gtest's ASSERT macros work only in functions that
    // return void.
    const Word& W(const char* name) {
        Word* w = mDict.GetWord(name);
        EXPECT_NE(nullptr, w) << name;
        return *w;
    }

    static std::vector<std::string> Names(const RhymeFinder::Section& section) {
        std::vector<std::string> names;
        for (const RhymeFinder::Entry& e : section.entries) names.push_back(e.name);
        return names;
    }

    // Points into the caller's vector, so the result is good only as long as that vector is alive
    // and unchanged. Null means that the search gave no section of this type.
    const RhymeFinder::Section* SectionOf(const std::vector<RhymeFinder::Section>& sections, RhymeType type) {
        for (const RhymeFinder::Section& s : sections)
            if (s.type == type) return &s;
        return nullptr;
    }

    // Members are built in the order they are declared, and the finder takes the other two, so it
    // has to stay last.
    RhymeDictionary mDict;
    WordFrequencies mFrequencies;
    RhymeFinder mFinder;
};

TEST_F(RhymeFinderTest, RelationNamesTheSongwritersFamily) {
    // Direction matters: `a` is the word being rhymed and `b` the candidate. From "cat" to "cast"
    // a consonant is added, while from "cast" to "cat" one is taken away, so swapping a pair can
    // change its type.
    struct {
        const char *a, *b;
        RhymeType type;
    } cases[] = {
        {"cat", "hat", RhymeType::Perfect},
        {"cat", "combat", RhymeType::Perfect},  // only the tail counts
        {"love", "of", RhymeType::Perfect},
        {"cat", "cap", RhymeType::Family},     // t/p: stops
        {"cat", "cab", RhymeType::Family},     // voiced or not
        {"sun", "sung", RhymeType::Family},    // n/ng: nasals
        {"love", "stuff", RhymeType::Family},  // v/f: fricatives
        {"cat", "cast", RhymeType::Additive},
        {"cat", "cats", RhymeType::Additive},
        {"day", "date", RhymeType::Additive},
        {"cast", "cat", RhymeType::Subtractive},
        {"date", "day", RhymeType::Subtractive},
        {"cat", "lamp", RhymeType::Assonance},
        {"cat", "can", RhymeType::Assonance},  // t/n: a stop and a nasal are no family
        {"happy", "candy", RhymeType::Assonance},
        {"cat", "cut", RhymeType::Consonance},
        {"cat", "kit", RhymeType::Consonance},
        // What must not match.
        {"cat", "dog", RhymeType::None},
        {"cat", "acrobat", RhymeType::None},  // the tail has three vowels
        {"cat", "happy", RhymeType::None},    // one vowel more is no assonance
        {"day", "toe", RhymeType::None},      // no consonant to share
        {"cat", "sun", RhymeType::None},
        {"cast", "cut", RhymeType::None},  // other vowel and other consonants
    };
    for (const auto& c : cases)
        EXPECT_EQ(RhymeFinder::TypeName(c.type), RhymeFinder::TypeName(RhymeFinder::Relation(W(c.a), W(c.b))))
            << c.a << " / " << c.b;
}

// The pattern covers the whole word and not just the rhyming tail: "combat" gives 01, with its
// unstressed first vowel included. A digit is the vowel's stress mark, so "acrobat" reads primary,
// none, secondary.
TEST_F(RhymeFinderTest, StressPatternHasOneDigitAVowel) {
    EXPECT_EQ("1", RhymeFinder::StressPattern(W("cat")));
    EXPECT_EQ("10", RhymeFinder::StressPattern(W("happy")));
    EXPECT_EQ("01", RhymeFinder::StressPattern(W("combat")));
    EXPECT_EQ("102", RhymeFinder::StressPattern(W("acrobat")));
}

TEST_F(RhymeFinderTest, PerfectRhymesRankOrdinaryWordsFirstByFrequencyOncePerWord) {
    RhymeFinder::Options options;
    // Ranking stays on by default; only the near-rhyme sections are switched off, which leaves the
    // perfect rhymes alone in the result.
    options.nearRhymes = false;
    auto sections = mFinder.Find(W("cat"), options);
    ASSERT_EQ(1u, sections.size());
    EXPECT_EQ(RhymeType::Perfect, sections[0].type);
    // Ordinary by rank (that 2, at 5, hat 20, bat 40, combat 300), then the
    // rest: counted before uncounted, then file order. Cat itself and the
    // second pronunciation of hat are left out.
    std::vector<std::string> expected = {"that", "at", "hat", "bat", "combat", "matt", "kat", "pratt"};
    EXPECT_EQ(expected, Names(sections[0]));
    // Index 4 is "combat", the last of the ordinary words, and index 6 below is "kat". Rank 0
    // stands for a word without a count, not for the most frequent one, so it must sort behind
    // every positive rank.
    const RhymeFinder::Entry& combat = sections[0].entries[4];
    EXPECT_EQ(2, combat.syllables);
    EXPECT_EQ("01", combat.stress);
    EXPECT_EQ(300, combat.rank);
    EXPECT_TRUE(combat.ordinary);
    EXPECT_EQ(0, sections[0].entries[6].rank);
    EXPECT_FALSE(sections[0].entries[6].ordinary);
}

TEST_F(RhymeFinderTest, WithoutRankingThePerfectRhymesAreTheDictionarysOwnList) {
    RhymeFinder::Options options;
    // Turning ranking off also turns off the weeding: "cat" itself and "hat(1)" are back in the
    // list, which keeps the dictionary's order.
    options.commonWordsFirst = false;
    options.nearRhymes = false;
    auto sections = mFinder.Find(W("cat"), options);
    ASSERT_EQ(1u, sections.size());
    std::vector<std::string> expected = {"at", "bat", "cat", "combat", "hat", "hat(1)", "kat", "matt", "pratt", "that"};
    EXPECT_EQ(expected, Names(sections[0]));
}

TEST_F(RhymeFinderTest, NearRhymeSectionsFollowInOrderRankedWithTheRestHidden) {
    auto sections = mFinder.Find(W("cat"), RhymeFinder::Options());
    // The sections are compared by name and in sequence, so an extra or misplaced one fails too.
    // None of the subtractive type is expected for "cat".
    std::vector<std::string> types;
    for (const auto& s : sections) types.push_back(RhymeFinder::TypeName(s.type));
    EXPECT_EQ((std::vector<std::string>{"perfect", "family", "additive", "assonance", "consonance"}), types);
    // Each list is compared in full. "cap" before "cab" and "cats" before "cast" reverse the
    // alphabet, so the order has to come from the ranks.
    EXPECT_EQ((std::vector<std::string>{"cap", "cab"}), Names(*SectionOf(sections, RhymeType::Family)));
    EXPECT_EQ((std::vector<std::string>{"cats", "cast"}), Names(*SectionOf(sections, RhymeType::Additive)));
    EXPECT_EQ((std::vector<std::string>{"can", "lamp"}), Names(*SectionOf(sections, RhymeType::Assonance)));
    EXPECT_EQ((std::vector<std::string>{"cut", "date", "kit"}), Names(*SectionOf(sections, RhymeType::Consonance)));
}

TEST_F(RhymeFinderTest, WithoutFrequenciesListsKeepTheFileOrder) {
    // Null frequencies are allowed. The ranking option is still on, so "cat" and "hat(1)" stay out
    // as before, but with no ranks to compare, the words keep the order of the file.
    RhymeFinder plain(mDict, nullptr);
    RhymeFinder::Options options;
    options.nearRhymes = false;
    auto sections = plain.Find(W("cat"), options);
    std::vector<std::string> expected = {"at", "bat", "combat", "hat", "kat", "matt", "pratt", "that"};
    EXPECT_EQ(expected, Names(sections[0]));
}

TEST_F(RhymeFinderTest, AWordWithoutPerfectRhymesStillHasItsSection) {
    // The perfect section comes first even when it is empty. Callers can rely on that, and the
    // listing uses it to print "none".
    auto sections = mFinder.Find(W("dog"), RhymeFinder::Options());
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(RhymeType::Perfect, sections[0].type);
    EXPECT_TRUE(sections[0].entries.empty());
}

TEST_F(RhymeFinderTest, ListingGroupsEachSectionBySyllablesAndMarksTheSlot) {
    RhymeFinder::Options options;
    auto sections = mFinder.Find(W("cat"), options);
    // A mark is a start and an end offset into the returned text, the end being one past the last
    // letter. A word is marked when its stress pattern equals the one passed in; among the rhymes
    // of "cat" only "combat" has 01.
    std::vector<RhymeListing::Mark> marks;
    std::string text = RhymeListing::Format("Rhymes for Cat:", sections, "01", &marks);
    EXPECT_EQ(
        "rhymes for cat:\n\n"
        "== perfect rhymes ==\n1 syllable:\nthat, at, hat, bat, matt, kat, pratt\n\n2 syllables:\ncombat\n\n"
        "== family rhymes (kindred consonants) ==\n1 syllable:\ncap, cab\n\n"
        "== additive rhymes (a consonant added) ==\n1 syllable:\ncats, cast\n\n"
        "== assonance (same vowels) ==\n1 syllable:\ncan, lamp\n\n"
        "== consonance (same consonants) ==\n1 syllable:\ncut, date, kit\n\n",
        text);
    ASSERT_EQ(1u, marks.size());
    EXPECT_EQ("combat",
              text.substr(static_cast<size_t>(marks[0].start), static_cast<size_t>(marks[0].end - marks[0].start)));

    // Emptied so that the count below can only stand for the next call.
    marks.clear();
    RhymeListing::Format("", sections, "1", &marks);
    // The sections add up to 7 perfect, 2 family, 2 additive, 2 assonance and 3 consonance words;
    // "combat" has another pattern and is not counted.
    EXPECT_EQ(16u, marks.size());  // every one-syllable word
    // An empty title prints no heading, and null marks are allowed when the caller needs only the
    // text.
    std::string empty = RhymeListing::Format("", mFinder.Find(W("dog"), options), "", nullptr);
    EXPECT_EQ("== perfect rhymes ==\nnone\n\n", empty);
}

TEST(WordFrequencies, AMissingOrDisorderedFileLeavesEveryEntryUnranked) {
    RhymeDictionary dict(Fixture("finder.dict").c_str());
    WordFrequencies frequencies;
    std::string error;
    EXPECT_FALSE(frequencies.Load("/nonexistent/wordfreq.txt", dict, error));
    EXPECT_NE(std::string::npos, error.find("/nonexistent/wordfreq.txt")) << error;
    EXPECT_FALSE(frequencies.IsLoaded());
    // Ranks are asked for by position in the dictionary's word list, so 0 is its first entry.
    // Asking is allowed after a failed load and gives 0.
    EXPECT_EQ(0, frequencies.Rank(0));

    // The frequency file has to follow the dictionary's order. Here "hat" comes before "cat", and
    // the whole load is refused although each line is well formed.
    ScratchFile disordered("hat 2 1\ncat 1 1\n");
    // Cleared so that the text checked next can only come from the second load.
    error.clear();
    EXPECT_FALSE(frequencies.Load(disordered.path(), dict, error));
    EXPECT_NE(std::string::npos, error.find("order")) << error;
    EXPECT_FALSE(frequencies.IsOrdinary(0));
}

// Lines of another shape were passed over in silence, the words they held
// ranked as never used: they are told once, and the rest is read.
TEST(WordFrequencies, DamagedLinesAreToldOnce) {
    RhymeDictionary dict(Fixture("finder.dict").c_str());
    WordFrequencies frequencies;
    std::string error;
    // A dash for the rank is a valid way to say that a word has no count. "broken line" has too
    // few fields, and "x 1 yes" ends in something other than 0 or 1, so those two are the damaged
    // lines.
    ScratchFile file("# comment\nhat 20 1\nbroken line\nkat - 0\nx 1 yes\n");
    // Damage does not make the load fail: it returns true and describes the bad lines in `error`.
    // A caller has to look at both.
    ASSERT_TRUE(frequencies.Load(file.path(), dict, error));
    EXPECT_EQ(
        std::string(file.path()) + ", line 3: not \"word rank ordinary\": \"broken line\" (and 1 more damaged line)",
        error);
    ScratchFile good("hat 20 1\n");
    // `error` still holds the previous message here, so a clean load has to empty it itself.
    ASSERT_TRUE(frequencies.Load(good.path(), dict, error));
    EXPECT_EQ("", error);
}

TEST(WordFrequencies, AlternatesShareTheirWordsLine) {
    RhymeDictionary dict(Fixture("finder.dict").c_str());
    WordFrequencies frequencies;
    std::string error;
    ScratchFile file("# comment\nhat 20 1\nkat - 0\nbroken line\n");
    ASSERT_TRUE(frequencies.Load(file.path(), dict, error)) << error;
    for (int i = 0; i < dict.mWords.mCount; i++) {
        std::string name = dict.mWords.mpItems[i]->mName;
        // The single "hat" line serves both HAT and HAT(1), since the file names words and not
        // pronunciations. Every other entry must stay at 0, including KAT with its dash and the
        // words the file does not mention.
        int rank = name == "HAT" || name == "HAT(1)" ? 20 : 0;
        EXPECT_EQ(rank, frequencies.Rank(i)) << name;
        EXPECT_EQ(rank == 20, frequencies.IsOrdinary(i)) << name;
    }
}

}  // namespace

namespace {

TEST(RhymeService, AMissingFrequencyFileIsToldOnceAndRhymesKeepTheFileOrder) {
    RhymeDictionary dict(Fixture("finder.dict").c_str());
    RhymeService service(dict, "/nonexistent/wordfreq.txt");
    RhymeFinder::Options options;
    options.nearRhymes = false;
    // Capturing starts only after the service is built, so the one message must come from a
    // listing: the frequency file is read when it is first needed. Two listings and a single
    // newline show that it is not tried, or at least not reported, again.
    testing::internal::CaptureStderr();
    std::string first = service.Listing(*dict.GetWord("cat"), "", options, "", nullptr);
    std::string second = service.Listing(*dict.GetWord("hat"), "", options, "", nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ("== perfect rhymes ==\n1 syllable:\nat, bat, hat, kat, matt, pratt, that\n\n2 syllables:\ncombat\n\n",
              first);
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
    EXPECT_NE(std::string::npos, err.find("/nonexistent/wordfreq.txt")) << err;
    EXPECT_FALSE(service.Frequencies().IsLoaded());
}

TEST(RhymeService, BothOptionsOffGiveThePlainListingByteForByte) {
    RhymeDictionary dict(Fixture("finder.dict").c_str());
    RhymeService service(dict, Fixture("finder.freq"));
    RhymeFinder::Options off;
    off.commonWordsFirst = false;
    off.nearRhymes = false;
    // The expected text is the dictionary's own formatted listing, so the two paths are compared
    // directly. The service is given a frequency file here, which must make no difference with
    // both options off.
    for (const char* name : {"cat", "love", "day", "dog", "happy"}) {
        Word* word = dict.GetWord(name);
        List<Word*> rhymes;
        dict.GetRhymes(word, rhymes);
        char* plain = dict.GetFormattedRhymesListing(rhymes, "Rhymes for X:");
        // The pattern "1" would fit "cat" and others, yet the plain listing yields no marks at
        // all.
        std::vector<RhymeListing::Mark> marks;
        EXPECT_EQ(std::string(plain), service.Listing(*word, "Rhymes for X:", off, "1", &marks)) << name;
        EXPECT_TRUE(marks.empty());
        free(plain);
    }
}

TEST(LyricSlot, TheWordInTheSamePlaceOfTheOtherPanesLine) {
    // The two texts are matched by line and by word within the line, not by offset. At position 23
    // the cursor is on "cup", the fourth word of the first line, so the answer is the original's
    // fourth word there, "star".
    const std::string original = "Twinkle twinkle little star\nhow I wonder what you are\n";
    const std::string parody = "Sparkle sparkle coffee cup\ndon't you wake me up\n\n";
    struct {
        int position;  // in `parody`
        const char* expected;
    } cases[] = {
        {0, "Twinkle"}, {23, "star"},  // "cup"
        {7, ""},                       // the blank after "Sparkle"
        {27, "how"},                   // "don't", apostrophe inside
        {33, "I"},                     // "you"
        {45, "you"},                   // "up", the fifth word
        {48, ""},                      // an empty line the original does not have
        {200, ""},                     // outside the text
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, LyricSlot::MatchingWord(parody, c.position, original)) << c.position;
    // WordIndexAt takes an offset and returns an index counted from 0: offset 13 falls within
    // "all", the second word, because the apostrophes keep "rock'n'roll" whole.
    EXPECT_EQ(1, LyricSlot::WordIndexAt("rock'n'roll all night", 13));
    EXPECT_EQ("rock'n'roll", LyricSlot::WordAt("rock'n'roll all night", 0));
    // The number passed to WordAt is a word index, not an offset. This line has words 0 and 1
    // only, so asking for 2 gives an empty string.
    EXPECT_EQ("", LyricSlot::WordAt("'quoted' words", 2));
    // Accented letters and curly apostrophes are inside words: "naïve" is
    // one word, so the slot after it is the same in both panes.
    EXPECT_EQ("night", LyricSlot::MatchingWord("na\u00efve caf\u00e9 don\u2019t stay", 21, "all day don't night"));
    // Offsets count bytes of UTF-8, not letters: "naïve" takes 6 bytes, "café" 5 and the curly
    // apostrophe 3. With the blanks, the third word begins at 13 and "stay" at 21, so 14 lies in
    // word 2.
    EXPECT_EQ(2, LyricSlot::WordIndexAt("na\u00efve caf\u00e9 don\u2019t stay", 14));
    EXPECT_EQ("caf\u00e9", LyricSlot::WordAt("na\u00efve caf\u00e9 don\u2019t stay", 1));
}

}  // namespace
