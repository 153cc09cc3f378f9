// How the rhyme-scheme letters read line ends: every pronunciation, a last
// secondary stress, near rhymes within a stanza, and the guards that keep
// near rhymes from joining too much. Whole songs go through SongAnalysis
// with a small dictionary (scheme.dict, lines of data/cmudict.0.7a).
#include "EndRhymeRule.h"
#include "LineAnalyzer.h"
#include "RhymeDictionary.h"
#include "RhymeFinder.h"
#include "RhymeMatch.h"
#include "SongAnalysis.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Fixture(const char* name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/analysis/" + name; }

class SchemeReadingTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sSyllables = new SyllableDictionary(Fixture("words.txt").c_str());
        sRhymes = new RhymeDictionary(Fixture("scheme.dict").c_str());
    }
    static void TearDownTestSuite() {
        delete sSyllables;
        delete sRhymes;
    }

    SchemeReadingTest() : mAnalyzer(*sSyllables, sRhymes), mSong(mAnalyzer) {}

    // The letters of the original, '.' for none, and '~' after a letter
    // joined by a near rhyme.
    std::string Letters(const std::string& original) {
        mSong.SetText(SongAnalysis::ORIGINAL, original);
        std::string letters;
        for (int i = 0; i < mSong.LineCount(SongAnalysis::ORIGINAL); i++) {
            const SchemeMark& mark = mSong.Mark(SongAnalysis::ORIGINAL, i);
            letters += mark.letter ? mark.letter : '.';
            if (mark.near) letters += '~';
        }
        return letters;
    }

    bool Rhymes(const char* a, const char* b) {
        return EndRhymeRule::Rhymes(mAnalyzer.Analyze(std::string("we sing of ") + a),
                                    mAnalyzer.Analyze(std::string("and of ") + b));
    }

    static SyllableDictionary* sSyllables;
    static RhymeDictionary* sRhymes;
    LineAnalyzer mAnalyzer;
    SongAnalysis mSong;
};

SyllableDictionary* SchemeReadingTest::sSyllables = nullptr;
RhymeDictionary* SchemeReadingTest::sRhymes = nullptr;

TEST_F(SchemeReadingTest, LineEndsRhymeByAnyPronunciationAndOnALastSecondaryStress) {
    struct Case {
        const char* a;
        const char* b;
        bool rhyme;
    } cases[] = {
        {"give", "live", true},           // live: L AY V and L IH V
        {"read", "indeed", true},         // read: R EH D and R IY D
        {"minds", "winds", true},         // winds: W IH N D Z and W AY N D Z
        {"muse", "use", true},            // use: Y UW S and Y UW Z
        {"prognosticate", "date", true},  // the last stress, EY2, is secondary
        {"ruminate", "state", true},     {"daffodils", "hills", true},
        {"graces", "faces", true},                                 // unstressed IH and AH are one weak vowel
        {"hear", "fear", true},                                    // IY and IH before R
        {"immortality", "me", true},                               // a beat on the last of two weak syllables
        {"innocent", "spent", true},     {"time", "mine", false},  // near rhymes are not rhymes here
        {"love", "move", false},         {"give", "five", false},  // five is not in the dictionary: no key
        {"cat", "dog", false},           {"date", "day", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rhymes(c.a, c.b), c.rhyme) << c.a << " / " << c.b;
        EXPECT_EQ(Rhymes(c.b, c.a), c.rhyme) << c.b << " / " << c.a;
    }
}

TEST_F(SchemeReadingTest, ANearRhymeJoinsLinesWithoutAPerfectPartnerAndSaysWhichKind) {
    struct Case {
        const char* first;
        const char* second;
        RhymeType type;
    } cases[] = {
        {"time", "mine", RhymeType::Family},                                              // m, n: nasals
        {"home", "alone", RhymeType::Family},     {"love", "enough", RhymeType::Family},  // v, f: fricatives
        {"cat", "cast", RhymeType::Additive},     {"date", "day", RhymeType::Subtractive},
        {"field", "held", RhymeType::Consonance},  // love / move: an eye rhyme now (below)
    };
    for (const Case& c : cases) {
        const std::string song = std::string("the town at ") + c.first + "\nmy old dog\nall of my " + c.second;
        EXPECT_EQ(Letters(song), "A~BA~") << c.first << " / " << c.second;
        const SchemeMark& mark = mSong.Mark(SongAnalysis::ORIGINAL, 2);
        EXPECT_EQ(mark.partner, 0) << c.second;
        EXPECT_EQ(mark.nearType, c.type) << c.first << " / " << c.second;
    }
}

TEST_F(SchemeReadingTest, NearRhymesAreGuarded) {
    struct Case {
        const char* song;
        const char* letters;
    } cases[] = {
        // A perfect partner comes first: time and line rhyme with others.
        {"time\nline\nrhyme\nfine", "ABAB"},
        // Assonance alone does not join lines.
        {"cat\nred\nlamp", "ABC"},
        // Nor does consonance from a front vowel to a back one.
        {"green\nred\ntown", "ABC"},
        // A function word joins only by perfect rhyme: in and sing are a family rhyme...
        {"sing\nred\nin", "ABC"},
        {"sing\nred\ntin", "A~BA~"},
        // ... and the same word or a perfect rhyme still joins it.
        {"the sea\nred\nwith me", "ABA"},
        // A near rhyme reaches back four lines, no further.
        {"time\nred\ncat\ndog\nmine", "A~BCDA~"},
        {"time\nred\ncat\ndog\nchair\nmine", "ABCDEF"},
        // Nor across a blank line into another stanza.
        {"time\nred\n\nmine\nred", "AB.AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(Letters(c.song), c.letters) << c.song;
}

// Rhymes of older verse, with near rhymes off so that nothing else joins
// the lines: elided and old spellings, words the dictionary lacks, eye
// rhymes, and a beat on a weak last syllable spelt like a stressed one.
TEST_F(SchemeReadingTest, LineEndsOfOlderVerseShareALetter) {
    struct Case {
        const char* a;
        const char* b;
        bool join;
    } cases[] = {
        // Elided and old spellings: hurled, ore, oppressed.
        {"hurl'd", "world", true},
        {"o'er", "more", true},
        {"opprest", "breast", true},
        // Not in the dictionary: rhymes as its ending, lime.
        {"clime", "time", true},
        // Eye rhymes: the same spelling from the stressed vowel, or from
        // the stress on the syllable before the last.
        {"one", "alone", true},
        {"care", "are", true},
        {"this", "is", true},
        {"love", "move", true},
        {"blood", "good", true},
        {"lover", "over", true},
        // Older sounds: were as where, been as bean, besides their own.
        {"were", "fair", true},
        {"were", "her", true},
        {"been", "mean", true},
        {"been", "in", true},
        // A weak last syllable spelt as the stressed word.
        {"reason", "on", true},
        {"recital", "all", true},
        {"wearily", "sky", true},
        // Two weak syllables do not join by spelling, nor the common
        // endings -ed, -er, -en; a function word ending in a vowel rhymes
        // as it sounds.
        {"happy", "lady", false},
        {"lighted", "bed", false},
        {"lower", "her", false},
        {"omen", "when", false},
        {"to", "go", false},
        {"cat", "dog", false},
    };
    mSong.SetNearRhymes(false);
    for (const Case& c : cases) {
        const std::string song = std::string("we sing of ") + c.a + "\nand of " + c.b;
        EXPECT_EQ(Letters(song), c.join ? "AA" : "AB") << c.a << " / " << c.b;
        const std::string reversed = std::string("we sing of ") + c.b + "\nand of " + c.a;
        EXPECT_EQ(Letters(reversed), c.join ? "AA" : "AB") << c.b << " / " << c.a;
    }
    mSong.SetNearRhymes(true);
}

TEST_F(SchemeReadingTest, WithNearRhymesOffLinesJoinByPerfectRhymeOnly) {
    EXPECT_EQ(Letters("time\nred\nmine\nsing\nred\ntin"), "A~BA~C~BC~");
    mSong.SetNearRhymes(false);
    EXPECT_EQ(Letters("time\nred\nmine\nsing\nred\ntin"), "ABCDBE");
    mSong.SetNearRhymes(true);
    EXPECT_EQ(Letters("time\nred\nmine\nsing\nred\ntin"), "A~BA~C~BC~");
}

TEST_F(SchemeReadingTest, TheParodyKeepsANearRhymeNearOrBetter) {
    mSong.SetText(SongAnalysis::ORIGINAL, "the time\nis red\nis mine");
    struct Case {
        const char* parody;
        bool broken;
    } cases[] = {
        {"a cat\nis red\na dog", true},                                            // no rhyme at all
        {"a cat\nis red\na cast", false},                                          // a near rhyme
        {"a tin\nis red\na sing", false},                                          // another near rhyme
        {"the day\nis red\nthe date", false}, {"the sea\nis red\na tree", false},  // a perfect one
    };
    for (const Case& c : cases) {
        mSong.SetText(SongAnalysis::PARODY, c.parody);
        EXPECT_EQ(mSong.Mark(SongAnalysis::PARODY, 2).letter, 'A') << c.parody;
        EXPECT_EQ(mSong.Mark(SongAnalysis::PARODY, 2).broken, c.broken) << c.parody;
    }
}

TEST_F(SchemeReadingTest, RhymeMatchTellsHowTwoWordsRhyme) {
    struct Case {
        const char* a;
        const char* b;
        const char* how;
    } cases[] = {
        {"time", "rhyme", "perfect"}, {"live", "give", "perfect"},  {"date", "ruminate", "secondary stress"},
        {"time", "mine", "family"},   {"cat", "lamp", "assonance"}, {"cat", "dog", "none"},
        {"unknown", "cat", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RhymeMatch::Describe(RhymeMatch::OfWords(*sRhymes, c.a, c.b)), c.how) << c.a << " / " << c.b;
}

}  // namespace
