// The contraction tails sung as a syllable of their own after a consonant
// sound ("could've", "it'll", "that'd"), letters with "'s" sung as their
// names ("P's"), and the hissing endings of "'s": each rule with the cases
// on both of its sides.
#include "DividedLine.h"
#include "LexiconTestFiles.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const char kWords[] =
    "anyone an.y.one 0\nbach bach 0\nbench bench 0\ncompany com.pa.ny 0\ncould could 0\neach each 0\n"
    "he he 0\nhow how 0\ni i 0\nit it 0\nmust must 0\none one 0\nrich rich 0\nroche roche 0\nshe she 0\n"
    "that that 0\nthere there 0\nthey they 0\nthis this 0\ntech tech 0\nwalk walk 0\nwe we 0\nwhat what 0\n"
    "which which 0\nyou you 0\n";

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
        DivisionStep step = mDict.GetSyllableDivisionsInToken(c.token, 0, static_cast<int>(strlen(c.token)),
                                                              positions, count, accents);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(count, c.syllables) << c.token;
        EXPECT_EQ(std::string(DivisionStepName(step)), c.step) << c.token;
    }

    ScratchFile mFile;
    SyllableDictionary mDict;
};

const char* const kTail = "'ve 'll 're 'd after a consonant";
const char* const kSplit = "split at apostrophes";

}  // namespace

TEST_F(ContractionTest, TailsAfterAConsonantSoundAreASyllable) {
    for (const Case& c : std::initializer_list<Case>{
             {"could've", 2, kTail}, {"must've", 2, kTail}, {"it'll", 2, kTail}, {"this'll", 2, kTail},
             {"which'll", 2, kTail},  // a "ch" is a consonant sound
             {"one'll", 2, kTail},    // a silent e after a consonant
             {"anyone'll", 4, kTail}, {"what're", 2, kTail}, {"it'd", 2, kTail}, {"that'd", 2, kTail},
             {"COULD'VE", 2, kTail}})
        Expect(c);
}

TEST_F(ContractionTest, TailsAfterAVowelSoundAddNothing) {
    for (const Case& c : std::initializer_list<Case>{
             {"I've", 1, kSplit}, {"you'll", 1, kSplit}, {"we'd", 1, kSplit}, {"they'd", 1, kSplit},
             {"he'll", 1, kSplit}, {"she'd", 1, kSplit},  // "he" and "she": the e is said
             {"how'd", 1, kSplit},                        // w
             {"there'd", 1, kSplit},                      // r colours the vowel
             {"company'll", 3, kSplit},                   // y
             {"you're", 1, kSplit}})
        Expect(c);
}

TEST_F(ContractionTest, ADAfterOtherConsonantsIsAPastTense) {
    for (const Case& c : std::initializer_list<Case>{{"walk'd", 1, kSplit}, {"this'd", 1, kSplit}}) Expect(c);
}

TEST_F(ContractionTest, LettersAreSungAsTheirNames) {
    for (const Case& c : std::initializer_list<Case>{
             {"W's", 3, "letter name"},  // "double-u"
             {"P's", 1, "letter name"}, {"X's", 2, "letter name"}, {"S's", 2, "letter name"},
             {"H's", 2, "letter name"},
             {"I", 1, "list"},                // listed: the list decides
             {"z", 0, "letter rule"},         // alone, a consonant letter counts nothing, as before
             {"A's", 1, kSplit},              // so is a vowel with "'s"
             {"don't", 1, kSplit}, {"I'm", 1, kSplit}})  // the tails of contractions count nothing
        Expect(c);
}

TEST_F(ContractionTest, ChSaidKDoesNotHiss) {
    for (const Case& c : std::initializer_list<Case>{
             {"tech's", 1, kSplit}, {"Bach's", 1, kSplit},
             {"rich's", 2, "'s after a sibilant"}, {"each's", 2, "'s after a sibilant"},
             {"bench's", 2, "'s after a sibilant"}, {"which's", 2, "'s after a sibilant"},
             {"Roche's", 2, "'s after a sibilant"},  // a silent e after ch
             {"she's", 1, kSplit}})
        Expect(c);
}

TEST_F(ContractionTest, LinesWithContractions) {
    EXPECT_EQ(DividedLine(mDict, "I could've told you it'll be").count, 7);
    EXPECT_EQ(DividedLine(mDict, "mind your P's and Q's").count, 5);
    EXPECT_EQ(DividedLine(mDict, "could've").positions, (std::vector<int>{0, 5}));  // the tail at the apostrophe
}
