// The contraction tails sung as a syllable of their own after a consonant
// sound ("could've", "it'll", "that'd"), letters with "'s" sung as their
// names ("P's"), and the hissing endings of "'s": each rule with the cases
// on both of its sides.
#include "DividedLine.h"
#include "LexiconTestFiles.h"
#include "SibilantEnding.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const char kWords[] =
    "alice al.ice 0\nanyone an.y.one 0\napache a.pa.che 1\nbach bach 0\nbench bench 0\ncompany com.pa.ny 0\n"
    "could could 0\ndon don 0\ndour dour 0\neach each 0\ngosh gosh 0\nhe he 0\nhow how 0\ni i 0\nit it 0\n"
    "jesse jes.se 0\nking king 0\nmart mart 0\nmickey mick.ey 0\nmust must 0\none one 0\npay pay 0\n"
    "posed posed 0\nrich rich 0\nrith rith 0\nroche roche 0\nrock rock 0\nroll roll 0\nshe she 0\n"
    "shirt shirt 0\nsouza sou.za 1\nthat that 0\nthere there 0\nthey they 0\nthis this 0\ntech tech 0\n"
    "today to.day 1\nwalk walk 0\nwe we 0\nwhat what 0\nwhere where 0\nwhich which 0\nwho who 0\nwhy why 0\n"
    "ya ya 0\nyou you 0\n";

struct Case {
    const char* token;
    int syllables;
    const char* step;  // DivisionStepName
};

class ContractionTest : public testing::Test {
protected:
    ContractionTest() : mFile(kWords), mDict(mFile.path()) {}

    void Expect(const Case& c) {
        int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
        AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
        int count = 0;
        testing::internal::CaptureStdout();
        DivisionStep step =
            mDict.GetSyllableDivisionsInToken(c.token, 0, static_cast<int>(strlen(c.token)), positions, count, accents);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(count, c.syllables) << c.token;
        EXPECT_EQ(std::string(DivisionStepName(step)), c.step) << c.token;
    }

    ScratchFile mFile;
    SyllableDictionary mDict;
};

const char* const kTail = "'ve 'll 're 'd sung";
const char* const kSplit = "split at apostrophes";

}  // namespace

TEST_F(ContractionTest, TailsAfterAConsonantSoundAreASyllable) {
    for (const Case& c : std::initializer_list<Case>{{"could've", 2, kTail},
                                                     {"must've", 2, kTail},
                                                     {"it'll", 2, kTail},
                                                     {"this'll", 2, kTail},
                                                     {"which'll", 2, kTail},  // a "ch" is a consonant sound
                                                     {"one'll", 2, kTail},    // a silent e after a consonant
                                                     {"anyone'll", 4, kTail},
                                                     {"what're", 2, kTail},
                                                     {"it'd", 2, kTail},
                                                     {"that'd", 2, kTail},
                                                     {"COULD'VE", 2, kTail}})
        Expect(c);
}

TEST_F(ContractionTest, TailsAfterAVowelSoundAddNothing) {
    for (const Case& c : std::initializer_list<Case>{{"I've", 1, kSplit},
                                                     {"you'll", 1, kSplit},
                                                     {"we'd", 1, kSplit},
                                                     {"they'd", 1, kSplit},
                                                     {"he'll", 1, kSplit},
                                                     {"she'd", 1, kSplit},     // "he" and "she": the e is said
                                                     {"how'd", 1, kSplit},     // w
                                                     {"there'd", 1, kSplit},   // r colours the vowel
                                                     {"today'll", 2, kSplit},  // a stressed vowel
                                                     {"you're", 1, kSplit}})
        Expect(c);
}

TEST_F(ContractionTest, LlAfterAnROrAnUnstressedVowelIsASyllable) {
    for (const Case& c :
         std::initializer_list<Case>{{"there'll", 2, kTail},    // an l cannot follow the r without a vowel
                                     {"company'll", 4, kTail},  // after an unstressed vowel
                                     {"Mickey'll", 3, kTail},
                                     {"there'd", 1, kSplit},
                                     {"there've", 1, kSplit},  // d and v join the r
                                     {"he'll", 1, kSplit},
                                     {"today'll", 2, kSplit}})  // after a stressed vowel
        Expect(c);
}

TEST_F(ContractionTest, ReIsASyllableExceptAfterItsPronouns) {
    for (const Case& c : std::initializer_list<Case>{{"who're", 2, kTail},
                                                     {"how're", 2, kTail},
                                                     {"why're", 2, kTail},
                                                     {"there're", 2, kTail},
                                                     {"where're", 2, kTail},
                                                     {"what're", 2, kTail},
                                                     {"you're", 1, kSplit},
                                                     {"we're", 1, kSplit},
                                                     {"They're", 1, kSplit}})
        Expect(c);
}

TEST_F(ContractionTest, ADAfterOtherConsonantsIsAPastTense) {
    for (const Case& c : std::initializer_list<Case>{{"walk'd", 1, kSplit}, {"this'd", 1, kSplit}}) Expect(c);
}

TEST_F(ContractionTest, LettersAreSungAsTheirNames) {
    for (const Case& c :
         std::initializer_list<Case>{{"W's", 3, "letter name"},  // "double-u"
                                     {"P's", 1, "letter name"},
                                     {"X's", 2, "letter name"},
                                     {"S's", 2, "letter name"},
                                     {"H's", 2, "letter name"},
                                     {"F'd", 1, "letter name"},  // "eff'd"
                                     {"I", 1, "list"},           // listed: the list decides
                                     {"z", 0, "letter rule"},    // alone, a consonant letter counts nothing, as before
                                     {"A's", 1, kSplit},         // so is a vowel with "'s"
                                     {"don't", 1, kSplit},
                                     {"I'm", 1, kSplit}})  // the tails of contractions count nothing
        Expect(c);
}

TEST_F(ContractionTest, ChSaidKDoesNotHiss) {
    for (const Case& c : std::initializer_list<Case>{{"tech's", 1, kSplit},
                                                     {"Bach's", 1, kSplit},
                                                     {"rich's", 2, "'s after a sibilant"},
                                                     {"each's", 2, "'s after a sibilant"},
                                                     {"bench's", 2, "'s after a sibilant"},
                                                     {"which's", 2, "'s after a sibilant"},
                                                     {"Roche's", 2, "'s after a sibilant"},  // a silent e after ch
                                                     {"she's", 1, kSplit}})
        Expect(c);
}

TEST_F(ContractionTest, LinesWithContractions) {
    EXPECT_EQ(DividedLine(mDict, "I could've told you it'll be").count, 7);
    EXPECT_EQ(DividedLine(mDict, "mind your P's and Q's").count, 5);
    EXPECT_EQ(DividedLine(mDict, "could've").positions, (std::vector<int>{0, 5}));  // the tail at the apostrophe
}

TEST_F(ContractionTest, InitialsAreSungAsTheLettersNames) {
    EXPECT_EQ(DividedLine(mDict, "B. B. King").count, 3);
    EXPECT_EQ(DividedLine(mDict, "K-Mart T-shirt").count, 4);
    EXPECT_EQ(DividedLine(mDict, "P.S.").count, 2);
    EXPECT_EQ(DividedLine(mDict, "W.").count, 3);
    // With "'s" after the full stop: the letter's "'s", a syllable after a hissing name.
    EXPECT_EQ(DividedLine(mDict, "B.'s").positions, (std::vector<int>{0}));
    EXPECT_EQ(DividedLine(mDict, "X.'s").positions, (std::vector<int>{0, 2}));
    EXPECT_EQ(DividedLine(mDict, "F.'d it").count, 2);
    // Elsewhere a lone consonant letter counts nothing, as before.
    EXPECT_EQ(DividedLine(mDict, "z it").count, 1);
    EXPECT_EQ(DividedLine(mDict, "don t").count, 1);
    EXPECT_EQ(DividedLine(mDict, "B.'sk").positions, (std::vector<int>{0}));  // the initial; "'sk" is no "'s"
}

TEST_F(ContractionTest, PiecesBetweenApostrophes) {
    for (const Case& c :
         std::initializer_list<Case>{{"rock'n'roll", 3, kSplit},
                                     {"pay'n", 2, kSplit},
                                     {"'n", 1, kSplit},      // "and"
                                     {"don'ts", 1, kSplit},  // a tail without a vowel counts nothing, listed or not
                                     {"b'gosh", 2, kSplit},
                                     {"d'Souza", 3, kSplit},  // a letter that cannot join the next
                                     {"b'rith", 1, kSplit},
                                     {"N'Dour", 1, kSplit},
                                     {"s'posed", 1, kSplit},
                                     {"d'ya", 1, kSplit},
                                     {"Re's", 1, kSplit},  // the word before the apostrophe has a syllable
                                     {"don't", 1, kSplit},
                                     {"I'm", 1, kSplit},
                                     {"'t", 0, kSplit}})
        Expect(c);
}

TEST_F(ContractionTest, SaidEAfterAHissingConsonant) {
    for (const Case& c : std::initializer_list<Case>{{"Jesse's", 2, kSplit},
                                                     {"Apache's", 3, kSplit},  // the e has a syllable: "'s" joins it
                                                     {"Alice's", 3, "'s after a sibilant"},
                                                     {"Roche's", 2, "'s after a sibilant"}})
        Expect(c);
}

TEST(SibilantEndingTest, EndingsThatHiss) {
    struct Ending {
        const char* word;
        int lastSyllable;
        bool hisses;
    };
    for (const Ending& e : std::initializer_list<Ending>{
             {"Taj", 0, true},       {"PJ", 0, false},   // j after a vowel only
             {"Reich", 0, false},    {"each", 0, true},  // "ei" before ch
             {"Ehrlich", 3, false},  {"lich", 0, true},  // the German "-lich"
             {"monarch", 3, false},  {"oligarch", 5, false}, {"patriarch", 6, false},
             {"march", 0, true},     {"search", 0, true},                           // the Greek "-arch"
             {"Milosevic", 6, true}, {"music", 2, false},                           // Slavic "-vic"
             {"Croix", 0, false},    {"Bordeaux", 4, false}, {"fox", 0, true},      // x after two vowels
             {"Illinois", 4, false}, {"chaos", 2, true},                            // s after "oi"
             {"Alice", 2, true},     {"Jesse", 3, false},    {"George", 0, true}})  // a said final e
        EXPECT_EQ(SibilantEnding::Hisses(e.word, static_cast<int>(strlen(e.word)), e.lastSyllable), e.hisses) << e.word;
}
