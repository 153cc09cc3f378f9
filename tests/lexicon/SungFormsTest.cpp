// The division of the words songs use: forms with apostrophes looked up
// whole, the apostrophe rules, compounds of listed words, and whole lines.
#include "DividedLine.h"
#include "LexiconTestFiles.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Token {
    DivisionStep step;
    std::vector<int> positions;
    std::vector<int> accents;
};

struct TokenCase {
    const char* token;
    DivisionStep step;
    std::vector<int> positions;
    std::vector<int> accents;  // 0 none, 1 single, 2 primary
};

class SungFormsTest : public testing::Test {
protected:
    SungFormsTest() : mDict(Fixture("sung.txt").c_str()) {}

    static Token DivideToken(SyllableDictionary& dict, const char* text) {
        int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
        AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
        int count = 0;
        testing::internal::CaptureStdout();
        DivisionStep step =
            dict.GetSyllableDivisionsInToken(text, 0, static_cast<int>(strlen(text)), positions, count, accents);
        testing::internal::GetCapturedStdout();
        return {step, std::vector<int>(positions, positions + count), std::vector<int>(accents, accents + count)};
    }

    void ExpectTokens(SyllableDictionary& dict, const std::vector<TokenCase>& cases) {
        for (const TokenCase& c : cases) {
            Token t = DivideToken(dict, c.token);
            EXPECT_EQ(DivisionStepName(t.step), std::string(DivisionStepName(c.step))) << c.token;
            EXPECT_EQ(t.positions, c.positions) << c.token;
            EXPECT_EQ(t.accents, c.accents) << c.token;
        }
    }
    void ExpectTokens(const std::vector<TokenCase>& cases) { ExpectTokens(mDict, cases); }

    DividedLine DivideLine(const char* text) { return DividedLine(mDict, text); }

    SyllableDictionary mDict;
};

}  // namespace

TEST_F(SungFormsTest, FormsWithApostrophesAreLookedUpWhole) {
    ExpectTokens({
        {"o'er", DivisionStep::WHOLE_FORM, {0}, {1}},  // not "o" + "er"
        {"O'ER", DivisionStep::WHOLE_FORM, {0}, {1}},
        {"y'all", DivisionStep::WHOLE_FORM, {0}, {1}},
        {"ma'am", DivisionStep::WHOLE_FORM, {0}, {1}},
        {"'tis", DivisionStep::WHOLE_FORM, {0}, {1}},
        {"c'mon", DivisionStep::WHOLE_FORM, {0, 2}, {0, 2}},   // two syllables, "mon" stressed
        {"'o'er", DivisionStep::WHOLE_FORM, {1}, {1}},         // after an opening quote
        {"c'mon9", DivisionStep::WHOLE_FORM, {0, 2}, {0, 2}},  // other bytes are left out of the form
    });
}

TEST_F(SungFormsTest, DroppedGKeepsTheSyllablesOfTheIngWord) {
    ExpectTokens({
        {"goin'", DivisionStep::DROPPED_G, {0, 2}, {2, 0}},    // "going" is listed
        {"singin'", DivisionStep::DROPPED_G, {0, 4}, {2, 0}},  // "sing" + "-ing"
        {"SINGIN'", DivisionStep::DROPPED_G, {0, 4}, {2, 0}},
        {"nothin'", DivisionStep::DROPPED_G, {0, 2}, {2, 0}},  // "nothing" by the letter rule
        {"'singin'", DivisionStep::DROPPED_G, {1, 5}, {2, 0}},
    });
}

TEST_F(SungFormsTest, ErAfterAVowelAddsNoSyllable) {
    ExpectTokens({
        {"ne'er", DivisionStep::ELIDED_ER, {0}, {1}},
        {"Ne'er", DivisionStep::ELIDED_ER, {0}, {1}},
        // After a consonant the pieces count as before: "lov" and "er".
        {"lov'er", DivisionStep::CONTRACTION_SPLIT, {0, 4}, {1, 1}},
    });
}

TEST_F(SungFormsTest, PossessiveSIsASyllableAfterAHissingEnding) {
    ExpectTokens({
        {"James's", DivisionStep::SIBILANT_S, {0, 5}, {2, 0}},
        {"church's", DivisionStep::SIBILANT_S, {0, 6}, {2, 0}},
        {"bush's", DivisionStep::SIBILANT_S, {0, 4}, {2, 0}},
        {"fox's", DivisionStep::SIBILANT_S, {0, 3}, {2, 0}},
        {"horse's", DivisionStep::SIBILANT_S, {0, 5}, {2, 0}},        // silent e after s
        {"George's", DivisionStep::SIBILANT_S, {0, 6}, {2, 0}},       // after g
        {"Alice's", DivisionStep::SIBILANT_S, {0, 2, 5}, {2, 0, 0}},  // after c
        {"Liz's", DivisionStep::SIBILANT_S, {0, 3}, {2, 0}},          // by rule, then the "'s"
        // Any other ending: "'s" counts nothing, as it always did.
        {"it's", DivisionStep::CONTRACTION_SPLIT, {0}, {1}},
        {"time's", DivisionStep::CONTRACTION_SPLIT, {0}, {1}},
        {"moon's", DivisionStep::CONTRACTION_SPLIT, {0}, {1}},
    });
}

TEST_F(SungFormsTest, ContractionTailsKeepTheirRule) {
    ExpectTokens({
        {"don't", DivisionStep::CONTRACTION_SPLIT, {0}, {1}},
        {"you'll", DivisionStep::CONTRACTION_SPLIT, {0}, {1}},
        {"I'm", DivisionStep::CONTRACTION_SPLIT, {0}, {1}},
        {"go'd", DivisionStep::CONTRACTION_SPLIT, {0}, {1}},
        // "'n" is "and", sung as a syllable of its own.
        {"rock'n'roll", DivisionStep::CONTRACTION_SPLIT, {0, 5, 7}, {1, 0, 1}},
        {"'quoted'", DivisionStep::CONTRACTION_SPLIT, {1, 5}, {2, 0}},  // quotation marks around a word
        {"''", DivisionStep::CONTRACTION_SPLIT, {}, {}},
    });
}

TEST_F(SungFormsTest, CompoundsOfListedWords) {
    ExpectTokens({
        {"doomscroll", DivisionStep::COMPOUND, {0, 4}, {2, 0}},
        {"livestream", DivisionStep::COMPOUND, {0, 4}, {2, 0}},
        {"facetime", DivisionStep::COMPOUND, {0, 4}, {2, 0}},
        {"moonwalkers", DivisionStep::COMPOUND, {0, 4, 8}, {2, 0, 0}},
        {"Moonwalker", DivisionStep::COMPOUND, {0, 4, 8}, {2, 0, 0}},
        {"moonfacetime", DivisionStep::COMPOUND, {0, 4, 8}, {2, 0, 0}},  // three parts
        // The first part has no stressed syllable in the list: the second's.
        {"gonnalive", DivisionStep::COMPOUND, {0, 3, 5}, {0, 0, 2}},
    });
}

TEST_F(SungFormsTest, WordsWithoutAValidSplitGoToTheRules) {
    ExpectTokens({
        {"goalive", DivisionStep::LETTER_RULE, {0, 3}, {2, 0}},  // "go" is too short to be a part
        {"moonwalkerz", DivisionStep::LETTER_RULE, {0, 4, 7}, {2, 0, 0}},
        {"sithe", DivisionStep::LETTER_RULE, {0}, {1}},  // "it" + "he" would be two listed words
        // A listed stem with a suffix keeps the suffix rule.
        {"walkers", DivisionStep::LIST, {0, 4}, {2, 0}},
        {"doomed", DivisionStep::SUFFIX, {0}, {1}},
        {"streams", DivisionStep::PLURAL, {0}, {1}},
        // Parts are listed words themselves: "walking" is not listed here.
        {"moonwalking", DivisionStep::LETTER_RULE, {0, 4, 8}, {2, 0, 0}},
    });
}

TEST_F(SungFormsTest, LyricLines) {
    struct {
        const char* text;
        std::vector<int> positions;
        std::vector<int> accents;
    } table[] = {
        // o'er 1, the 1, hills 1 (plural of "hill"), y'all 1, c'mon 2
        // stressed on "mon".
        {"O'er the hills, y'all, c'mon!", {0, 5, 9, 16, 23, 25}, {1, 1, 1, 1, 0, 2}},
        // Singin' 2, "'tis" 1, James's 2, church's 2.
        {"Singin' 'tis James's church's", {0, 4, 8, 13, 18, 21, 27}, {2, 0, 1, 2, 0, 2, 0}},
        // goin' 2, ne'er 1, doomscroll 2, livestream 2.
        {"goin', ne'er doomscroll - livestream", {0, 2, 7, 13, 17, 26, 30}, {2, 0, 1, 2, 0, 2, 0}},
        // don't and it's as before: the tails count nothing.
        {"don't it's", {0, 6}, {1, 1}},
    };
    for (const auto& c : table) {
        DividedLine line = DivideLine(c.text);
        EXPECT_EQ(line.count, static_cast<int>(c.positions.size())) << c.text;
        EXPECT_EQ(line.positions, c.positions) << c.text;
        EXPECT_EQ(line.accents, c.accents) << c.text;
    }
}

TEST_F(SungFormsTest, OneTraceLineForAWholeFormOneForEachPieceOfASplit) {
    EXPECT_EQ(DivideLine("c'mon").trace, "Accented syllable: 1\n");
    EXPECT_EQ(DivideLine("don't").trace, "Accented syllable: 0\nAccented syllable: 0\n");
}

TEST_F(SungFormsTest, OfTwoPartSplitsTheFewestSyllablesThenTheLongestFirstPart) {
    ScratchFile file(
        "croll croll 0\ndoom doom 0\ndooms dooms 0\nlive live 0\nlivest liv.est 0\nream ream 0\nscroll scroll 0\n"
        "stream stream 0\n");
    SyllableDictionary dict(file.path());
    ExpectTokens(
        dict, {
                  {"livestream", DivisionStep::COMPOUND, {0, 4}, {2, 0}},  // not "liv.est" + "ream"
                  {"doomscroll", DivisionStep::COMPOUND, {0, 5}, {2, 0}},  // both two syllables: the longer first part
              });
}

TEST_F(SungFormsTest, AFormWhoseEntryMarksStartsPastItsEndStaysInBounds) {
    // The dotted form spells more letters than the form has: the starts
    // beyond it count from the token's first byte, as for plain words.
    ScratchFile file("o'er o.'.e.r.x.y 0\n");
    SyllableDictionary dict(file.path());
    Token t = DivideToken(dict, "o'er");
    EXPECT_EQ(t.positions, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SungFormsTest, CompoundPartsAreWordsTheFrequencyListCounts) {
    ScratchFile list("cation cat.i.on 0\ndoom doom 0\nscroll scroll 0\nstay stay 0\n");
    ScratchFile frequencies("# ranks\ncation - 1\ndoom 6381 1\nscroll 11029 1\nstay 219 1\n");
    SyllableDictionary before(list.path());
    ExpectTokens(before,
                 {
                     {"staycation", DivisionStep::COMPOUND, {0, 4, 7, 8}, {2, 0, 0, 0}},  // no list: any listed part
                 });
    SyllableDictionary dict(list.path());
    dict.SetCommonWordsPath(frequencies.path());
    ExpectTokens(dict,
                 {
                     {"staycation", DivisionStep::LETTER_RULE, {0, 4, 6}, {0, 2, 0}},  // "cation" is rare: stay.ca.tion
                     {"doomscroll", DivisionStep::COMPOUND, {0, 4}, {2, 0}},           // both parts counted
                 });
}

TEST_F(SungFormsTest, AMissingFrequencyListLeavesTheCompoundsAsBefore) {
    ScratchFile list("cation cat.i.on 0\nstay stay 0\n");
    SyllableDictionary dict(list.path());
    dict.SetCommonWordsPath("/nonexistent/wordfreq.txt");
    testing::internal::CaptureStderr();
    Token t = DivideToken(dict, "staycation");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(DivisionStepName(t.step), std::string("compound"));
    EXPECT_NE(err.find("/nonexistent/wordfreq.txt"), std::string::npos) << err;
}
