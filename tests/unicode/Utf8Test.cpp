// Reading UTF-8: which bytes make one character, letters and apostrophes.
#include <gtest/gtest.h>

#include "Utf8.h"

namespace {

struct SequenceCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of characters
    // gtest accepts there.
    const char* name;
    std::string bytes;
    // Zero means the bytes do not begin with a valid sequence; codePoint is then -1.
    int sequence;  // Utf8::SequenceLength
    int32_t codePoint;
};

class SequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTest, LengthAndCodePoint) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(c.sequence, Utf8::SequenceLength(c.bytes.data(), c.bytes.size()));
    // A byte that starts no valid sequence still counts as one character, so a scan moves forward:
    // E9 't' E9 has sequence length 0 but character length 1.
    EXPECT_EQ(c.sequence > 0 ? c.sequence : 1, Utf8::CharacterLength(c.bytes.data(), c.bytes.size()));
    EXPECT_EQ(c.codePoint, Utf8::Decode(c.bytes.data(), c.bytes.size()));
}

// The two-byte row ends in an extra 'x' to show that only the first character is measured. C0 AF
// would spell '/' in more bytes than needed, and F4 90 80 80 would be 0x110000, one past the last
// code point.
INSTANTIATE_TEST_SUITE_P(
    Bytes, SequenceTest,
    ::testing::Values(SequenceCase{"Ascii", "a", 1, 'a'}, SequenceCase{"TwoBytes", "\xC3\xA9x", 2, 0xE9},
                      SequenceCase{"ThreeBytes", "\xE2\x80\x99", 3, 0x2019},
                      SequenceCase{"FourBytes", "\xF0\x9F\x8E\xB5", 4, 0x1F3B5},
                      SequenceCase{"Latin1Byte", "\xE9t\xE9", 0, -1}, SequenceCase{"LoneContinuation", "\xA9", 0, -1},
                      SequenceCase{"TruncatedSequence", "\xE2\x80", 0, -1},
                      SequenceCase{"OverlongSlash", "\xC0\xAF", 0, -1},
                      SequenceCase{"OverlongThreeBytes", "\xE0\x80\xAF", 0, -1},
                      SequenceCase{"Surrogate", "\xED\xA0\x80", 0, -1},
                      SequenceCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", 0, -1},
                      SequenceCase{"NulByte", std::string(1, '\0'), 1, 0}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST(Utf8Test, NothingAvailableIsNoCharacter) {
    EXPECT_EQ(0, Utf8::SequenceLength("abc", 0));
    // A null pointer gives 0 even with a nonzero length.
    EXPECT_EQ(0, Utf8::CharacterLength(nullptr, 3));
    EXPECT_EQ(-1, Utf8::Decode("", 0));
    // A sequence cut by the end of what is available is not one.
    EXPECT_EQ(0, Utf8::SequenceLength("\xC3\xA9", 1));
}

TEST(Utf8Test, ValidityAndCounts) {
    EXPECT_TRUE(Utf8::IsValid(std::string("I don\xE2\x80\x99t want a caf\xC3\xA9")));
    EXPECT_TRUE(Utf8::IsValid(std::string()));
    EXPECT_FALSE(Utf8::IsValid(std::string("caf\xE9 au lait")));
    EXPECT_EQ(4u, Utf8::CharacterCount("caf\xC3\xA9", 5));
    EXPECT_EQ(4u, Utf8::CharacterCount("caf\xE9", 4));
    EXPECT_EQ(3u, Utf8::CharacterCount("\xF0\x9F\x8E\xB5\xE2\x80", 6));  // one sequence, two stray bytes
}

TEST(Utf8Test, CharacterIndexesOfEveryByteOffset) {
    const std::string text = "a\xC3\xA9\xE2\x80\x99\xE9z";
    // The text has 8 bytes and the result 9 entries, the last for the end offset. Both bytes of
    // the é map to 1, the three of the quote to 2, the stray E9 to 3 and 'z' to 4, which leaves 5
    // as the total.
    std::vector<int> want = {0, 1, 1, 2, 2, 2, 3, 4, 5};
    EXPECT_EQ(want, Utf8::CharacterIndexes(text.data(), text.size()));
}

TEST(Utf8Test, EncodeIsTheInverseOfDecode) {
    // The values cover encoded lengths from one to four bytes.
    for (int32_t cp : {0x41, 0xE9, 0x153, 0x2019, 0xFFFD, 0x1F3B5}) {
        std::string s;
        Utf8::Encode(cp, s);
        EXPECT_EQ(cp, Utf8::Decode(s.data(), s.size()));
        EXPECT_EQ(static_cast<int>(s.size()), Utf8::SequenceLength(s.data(), s.size()));
    }
    std::string none;
    Utf8::Encode(0xD800, none);
    Utf8::Encode(0x110000, none);
    Utf8::Encode(-1, none);
    // A surrogate, a value past 0x10FFFF and a negative number have no UTF-8 form, so the string
    // must still be empty after all three calls.
    EXPECT_EQ("", none);
}

TEST(Utf8Test, LettersOfLatin1AndLatinExtendedA) {
    for (int32_t cp : std::initializer_list<int32_t>{'a', 'Z', 0xE9, 0xEF, 0xF1, 0xC0, 0xDF, 0xFF, 0x100, 0x153, 0x17E,
                                                     0x141, 0x3B1})
        EXPECT_TRUE(Utf8::IsLetter(cp)) << std::hex << cp;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1
    // letters, so a plain range check would wrongly accept them. Decode's failure value, -1, is no
    // letter either.
    for (int32_t cp : std::initializer_list<int32_t>{'1', ' ', '\'', 0xD7, 0xF7, 0xA0, 0xBF, 0x2019, 0x20AC, -1})
        EXPECT_FALSE(Utf8::IsLetter(cp)) << std::hex << cp;
}

TEST(Utf8Test, CurlyQuotesCountAsApostrophes) {
    EXPECT_TRUE(Utf8::IsApostrophe('\''));
    EXPECT_TRUE(Utf8::IsApostrophe(0x2019));
    EXPECT_TRUE(Utf8::IsApostrophe(0x2018));
    EXPECT_FALSE(Utf8::IsApostrophe('"'));
    EXPECT_FALSE(Utf8::IsApostrophe(0x201C));
    EXPECT_FALSE(Utf8::IsApostrophe('`'));
}

}  // namespace
