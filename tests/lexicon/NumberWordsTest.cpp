// Numerals as they are sung: NumberWords' spoken words, where a line's
// numeral token ends, and the syllables NumeralDivision gives a line.
#include "DividedLine.h"
#include "LexiconTestFiles.h"
#include "NumberWords.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NumberWords, NumeralsAreSpokenAsWords) {
    const struct {
        const char* token;
        const char* spoken;
    } cases[] = {
        // whole numbers
        {"0", "zero"},
        {"1", "one"},
        {"7", "seven"},
        {"13", "thirteen"},
        {"20", "twenty"},
        {"99", "ninety-nine"},
        {"100", "one hundred"},
        {"101", "one hundred one"},
        {"999", "nine hundred ninety-nine"},
        {"1000", "one thousand"},
        {"1050", "one thousand fifty"},
        {"2100", "two thousand one hundred"},
        {"9999", "nine thousand nine hundred ninety-nine"},
        {"12345", "twelve thousand three hundred forty-five"},
        {"1,000", "one thousand"},
        {"1,000,000", "one million"},
        {"2,500,001", "two million five hundred thousand one"},
        {"999999999999",
         "nine hundred ninety-nine billion nine hundred ninety-nine million nine hundred "
         "ninety-nine thousand nine hundred ninety-nine"},
        {"1234567890123", "one two three four five six seven eight nine zero one two three"},
        {"007", "oh oh seven"},
        // years
        {"1100", "eleven hundred"},
        {"1492", "fourteen ninety-two"},
        {"1900", "nineteen hundred"},
        {"1905", "nineteen oh five"},
        {"1999", "nineteen ninety-nine"},
        {"2000", "two thousand"},
        {"2009", "two thousand nine"},
        {"2010", "twenty ten"},
        {"2026", "twenty twenty-six"},
        {"2099", "twenty ninety-nine"},
        // ordinals, decades and plurals
        {"1st", "first"},
        {"2nd", "second"},
        {"3rd", "third"},
        {"4th", "fourth"},
        {"5th", "fifth"},
        {"12th", "twelfth"},
        {"20th", "twentieth"},
        {"21st", "twenty-first"},
        {"22ND", "twenty-second"},
        {"100th", "one hundredth"},
        {"90s", "nineties"},
        {"80's", "eighties"},
        {"1990s", "nineteen nineties"},
        {"6s", "sixes"},
        // decimals, times, slashes, money, per cent
        {"3.5", "three point five"},
        {"3.14", "three point one four"},
        {"1,000.5", "one thousand point five"},
        {"9:30", "nine thirty"},
        {"9:05", "nine oh five"},
        {"12:00", "twelve o'clock"},
        {"24/7", "twenty-four seven"},
        {"9/11", "nine eleven"},
        {"$1", "one dollar"},
        {"$20", "twenty dollars"},
        {"100%", "one hundred percent"},
        // no numerals
        {"", ""},
        {"b4", ""},
        {"4ever", ""},
        {"#1", "one"},
        {"1999\n", "nineteen ninety-nine"},
        {"'80s", "eighties"},
        {"(1999):", "nineteen ninety-nine"},
        {"*", ""},
        {"1a", ""},
        {"24/", "twenty-four"},
        {"9:3", ""},
        {"1.2.3", ""},
        {"$", ""},
        {"st", ""},
    };
    for (const auto& k : cases) EXPECT_EQ(k.spoken, NumberWords::Spoken(k.token)) << k.token;
    EXPECT_TRUE(NumberWords::Speak(std::string(NumberWords::kMaxNumeralBytes + 1, '1')).empty()) << "too long";
}

TEST(NumberWords, ANumeralTokenGoesOnThroughItsCommasAndPoint) {
    const char* separators = " ,;\t?!&.-\"()";
    const struct {
        const char* text;
        size_t start, cut, end;
    } cases[] = {
        {"1,000 miles", 0, 1, 5},  {"at 1,000,000.", 3, 4, 12}, {"3.5% more", 0, 1, 4},
        {"pi is 3.14.", 6, 7, 10}, {"$2.50 each", 0, 2, 5},     {"1,2,3", 0, 1, 1},  // a list, not thousands
        {"1234,567", 0, 4, 4},                                                       // four digits before a comma
        {"1,0000", 0, 1, 1},                                                         // a group of four
        {"line 3.", 5, 6, 6},                                                        // a full stop
        {"word.5", 0, 4, 4},                                                         // a word is no numeral
        {"3. 5", 0, 1, 1},
    };
    for (const auto& k : cases) EXPECT_EQ(k.end, NumberWords::TokenEnd(k.text, k.start, k.cut, separators)) << k.text;
}

class NumeralLineTest : public testing::Test {
protected:
    NumeralLineTest() : mDict(Fixture("numbers.txt").c_str()) {}
    SyllableDictionary mDict;
};

// Numerals counted no syllables: "Line number 1 of the song" lost one.
TEST_F(NumeralLineTest, NumeralsCountTheSyllablesOfTheirWords) {
    const struct {
        const char* line;
        int count;
        std::vector<int> positions;
        std::vector<int> accents;
    } cases[] = {
        {"line 1", 2, {0, 5}, {1, 1}},
        {"line one", 2, {0, 5}, {1, 1}},
        // nine.ty (stress on the first) and nine, spread over two digits
        {"99 line", 4, {0, 0, 1, 3}, {2, 0, 1, 1}},
        // twen.ty four sev.en over the three digits of 24/7
        {"24/7", 5, {0, 0, 1, 1, 3}, {2, 0, 1, 2, 0}},
        // nine.teen (stressed second), nine.ty, nine
        {"1999", 5, {0, 0, 1, 2, 3}, {0, 2, 2, 0, 1}},
        // "," and "." inside a numeral start no syllable
        {"1,000", 3, {0, 2, 3}, {1, 2, 0}},
        {"1st line", 2, {0, 4}, {1, 1}},
        // the window's current line ends in its line break
        {"line 99\n", 4, {0, 5, 5, 6}, {1, 2, 0, 1}},
    };
    for (const auto& k : cases) {
        DividedLine divided(mDict, k.line);
        EXPECT_EQ(k.count, divided.count) << k.line;
        EXPECT_EQ(k.positions, divided.positions) << k.line;
        EXPECT_EQ(k.accents, divided.accents) << k.line;
    }
}

}  // namespace
