/*
 * Checks the chain from a phone's name to a parsed dictionary entry. PhoneLookup turns a name into
 * an id by its row in PhoneList, Symbol splits a token such as AH0 into that id and a stress, and
 * Word builds a name and a row of symbols from a line. Bad input must give -1, null or a named
 * problem at each level instead of ending the program. Word::Problem and Word::IsOversized judge a
 * line without building it, and the tests also build such lines to show that parsing them does no
 * harm.
 */
#include "BlockAllocator.h"
#include "PhoneLookup.h"
#include "Symbol.h"
#include "Word.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Ids are row numbers from 0 (AA) to 38 (ZH). Matching is exact and case-sensitive, so aa gives
// -1, and AAA does not match on its first two letters.
TEST(PhoneLookup, FindsPhonesByExactName) {
    struct {
        const char* name;
        int id;
    } cases[] = {
        {"AA", 0}, {"ZH", 38}, {"N", 22}, {"NG", 23}, {"B", 6}, {"aa", -1}, {"", -1}, {"Q", -1}, {"AAA", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(PhoneLookup::GetId(c.name), c.id) << c.name;
}

TEST(PhoneLookup, TableIsSortedSoEveryRowIsFound) {
    for (int id = 0; id < PhoneLookup::NUM_PHONES; id++) {
        EXPECT_EQ(PhoneLookup::GetId(PhoneList[id].mName), id);
        if (id > 0) {
            // The comparison is strict, so a repeated name fails as well as a misplaced one. A new
            // phone must go in at its sorted place, which shifts the ids after it.
            EXPECT_LT(strcmp(PhoneList[id - 1].mName, PhoneList[id].mName), 0);
        }
    }
}

TEST(PhoneLookup, KnowsTheVowels) {
    EXPECT_TRUE(PhoneLookup::IsVowel(PhoneLookup::GetId("AH")));
    EXPECT_TRUE(PhoneLookup::IsVowel(PhoneLookup::GetId("ER")));
    EXPECT_FALSE(PhoneLookup::IsVowel(PhoneLookup::GetId("NG")));
    EXPECT_FALSE(PhoneLookup::IsVowel(PhoneLookup::GetId("Y")));
}

// A bad id ended the program; it is no vowel (an unknown phone's id is -1).
TEST(PhoneLookup, ABadIdIsNoVowel) {
    // One past the last id, since ZH is 38.
    EXPECT_FALSE(PhoneLookup::IsVowel(39));
    EXPECT_FALSE(PhoneLookup::IsVowel(-1));
}

// The digit at the end is the stress; a token without one, such as NG, reads as 0.
TEST(Symbol, ReadsPhoneAndStress) {
    struct {
        const char* token;
        const char* phone;
        int accent;
    } cases[] = {
        {"AH0", "AH", 0}, {"ER1", "ER", 1}, {"IY2", "IY", 2}, {"NG", "NG", 0}, {"T", "T", 0},
    };
    for (const auto& c : cases) {
        Symbol s(c.token);
        EXPECT_EQ(s.GetPhoneId(), PhoneLookup::GetId(c.phone)) << c.token;
        EXPECT_EQ(s.GetAccent(), c.accent) << c.token;
    }
}

// An unknown phone ended the program (exit 255, with no word to the user):
// it is no phone, and the dictionary leaves out its line (Word::Problem).
TEST(Symbol, AnUnknownPhoneIsNoPhone) {
    // Covers an unknown name, a known one in lower case, a name far longer than a phone's, and an
    // empty token.
    for (const char* token : {"QQ1", "ah0", "AAAAAAAAAAAAAAAAAAAA1", ""}) {
        Symbol s(token);
        EXPECT_EQ(-1, s.GetPhoneId()) << token;
        EXPECT_FALSE(s.IsVowel()) << token;
    }
}

namespace {
struct Parsed {
    std::string name;
    int symbols, accentInd, syllables;
};
// Copies the text into a local array for the Word to parse, cut to 511 characters, and returns
// plain values that outlive the Word. The name buffer holds 31 characters and the terminator, the
// longest name a Word keeps.
Parsed Parse(const char* text, BlockAllocator* pool = nullptr) {
    char line[512];
    snprintf(line, sizeof line, "%s", text);
    Word w(line, pool);
    char name[32];
    w.GetName(name);
    return {name, w.GetNumSymbols(), w.GetAccentInd(), w.GetNumSyllables()};
}
}  // namespace

// The accent index counts symbols, not syllables. In AB the phones are EY1, B, IY1 at 0, 1 and 2;
// both vowels carry primary stress, and the later gives 2.
TEST(Word, ParsesEntries) {
    struct {
        const char* line;
        Parsed expected;
    } cases[] = {
        {"MOTHER  M AH1 DH ER0", {"MOTHER", 4, 1, 2}},
        {"READ(1)  R EH1 D", {"READ(1)", 3, 1, 1}},
        {"AB  EY1 B IY1", {"AB", 3, 2, 2}},   // the later primary stress counts
        {"CAT K   AE1 T", {"CAT", 3, 1, 1}},  // any run of blanks separates
    };
    BlockAllocator pool;
    for (const auto& c : cases) {
        // Each line is parsed without a pool and with one, and both must agree. The cast gives the
        // two list elements one type, without which the list's type can't be deduced.
        for (BlockAllocator* where : {static_cast<BlockAllocator*>(nullptr), &pool}) {
            Parsed p = Parse(c.line, where);
            EXPECT_EQ(p.name, c.expected.name);
            EXPECT_EQ(p.symbols, c.expected.symbols) << c.line;
            EXPECT_EQ(p.accentInd, c.expected.accentInd) << c.line;
            EXPECT_EQ(p.syllables, c.expected.syllables) << c.line;
        }
    }
}

TEST(Word, GivesItsSymbolsInOrder) {
    char line[] = "MOTHER  M AH1 DH ER0";
    Word w(line);
    const char* phones[] = {"M", "AH", "DH", "ER"};
    int accents[] = {0, 1, 0, 0};
    for (int i = 0; i < 4; i++) {
        // ASSERT stops the test here, before the lines below would dereference a null symbol.
        ASSERT_NE(w.GetSymbol(i), nullptr);
        EXPECT_EQ(w.GetSymbol(i)->GetPhoneId(), PhoneLookup::GetId(phones[i]));
        EXPECT_EQ(w.GetSymbol(i)->GetAccent(), accents[i]);
    }
    EXPECT_EQ(w.GetSymbol(-1), nullptr);
    // Four symbols have indices 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(w.GetSymbol(4), nullptr);
}

// A malformed entry ended the program; now it is named (the dictionary
// leaves out its line), and parsing one anyway ends nothing.
TEST(Word, MalformedEntriesAreNamedNotFatal) {
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"A  AH0", "no primary stress"},
        {"   ", "no word"},
        {"CAT", "no primary stress"},
        {"CAT  K AE1 X", "an unknown phone"},
        {"CAT  K AE1 TTTTTTTT", "an unknown phone"},
        {"MOTHER  M AH1 DH ER0", nullptr},
        {"AB  EY1 B IY1", nullptr},
    };
    for (const auto& c : cases) {
        // EXPECT_STREQ accepts null, which matches only null: a well-formed line has no problem
        // text.
        EXPECT_STREQ(c.problem, Word::Problem(c.line)) << c.line;
        Parse(c.line);  // ends nothing
    }
}

namespace {
std::string Repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; i++) s += piece;
    return s;
}
}  // namespace

TEST(Word, OversizedEntriesAreRecognisedAndNeverOverrun) {
    std::string name32 = Repeat("A", 32);
    std::string name31 = Repeat("A", 31);
    // AH1 and 31 T make 32 phones, the most allowed; one more T below goes over the limit.
    std::string phones32 = " AH1" + Repeat(" T", 31);
    std::string phones33 = phones32 + " T";
    struct {
        std::string line;
        bool oversized;
        const char* why;
    } cases[] = {
        {name31 + " " + phones32, false, ""},
        {name32 + " AH1", true, "Skipping pronunciation entry with a name longer than 31 characters -->"},
        {name31 + " " + phones33, true, "Skipping pronunciation entry with more than 32 phones -->"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Word::IsOversized(c.line.c_str()), c.oversized) << c.line;
        std::string err = testing::internal::GetCapturedStderr();
        if (*c.why) {
            // Position 0 means the message opens the output; the rest of the text is left
            // unchecked.
            EXPECT_EQ(err.find(std::string("quorva: ") + c.why), 0u) << err;
        } else {
            EXPECT_EQ("", err);
        }
    }
    // Built anyway, such a line keeps 31 characters and 32 phones.
    Parsed p = Parse((name32 + "  " + phones33 + Repeat(" T", 20)).c_str());
    EXPECT_EQ(p.name, name31);
    EXPECT_EQ(p.symbols, 32);
    // The line has 53 phones and loses those after the 32nd; AH1 is the first, so the accent index
    // is 0.
    EXPECT_EQ(p.accentInd, 0);
}
