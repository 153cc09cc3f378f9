// The song's theme: its note line in the notes before the first section,
// cleaning and bounds, and the words to rank by (the parody's own when the
// theme is empty).
#include "SongTheme.h"

#include <gtest/gtest.h>

namespace {

TEST(SongTheme, ReadTakesTheLastThemeLineOfTheNotes) {
    const struct {
        const char* notes;
        const char* theme;
    } cases[] = {
        {"", ""},
        {"Theme: coffee\n", "coffee"},
        {"Theme: coffee", "coffee"},  // no line end at the end
        {"first draft\nTheme:  coffee   cups \nby me\n", "coffee cups"},
        {"Theme: tea\nTheme: coffee\n", "coffee"},
        {"theme: coffee\n", ""},    // the prefix is exact
        {"  Theme: coffee\n", ""},  // at the start of a line only
        {"Theme:\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SongTheme::Read(c.notes), c.theme) << c.notes;
}

TEST(SongTheme, WriteKeepsEveryOtherNote) {
    const struct {
        const char* notes;
        const char* theme;
        const char* written;
    } cases[] = {
        {"", "coffee", "Theme: coffee\n"},
        {"first draft\n", "coffee", "Theme: coffee\nfirst draft\n"},
        {"first draft\nTheme: tea\nby me", "coffee", "first draft\nTheme: coffee\nby me"},
        {"Theme: old\nnote\nTheme: tea\n", "coffee", "note\nTheme: coffee\n"},
        {"first draft\nTheme: tea\n", "", "first draft\n"},  // an empty theme leaves no line
        {"first draft\n", " \t", "first draft\n"},
        {"no line end", "coffee", "Theme: coffee\nno line end"},
    };
    for (const auto& c : cases) {
        std::string written = SongTheme::Write(c.notes, c.theme);
        EXPECT_EQ(written, c.written) << c.notes;
        EXPECT_EQ(SongTheme::Read(written), SongTheme::Clean(c.theme)) << c.notes;
    }
}

TEST(SongTheme, CleanMakesOneBoundedLine) {
    EXPECT_EQ(SongTheme::Clean("coffee\nmornings\r\tcups\x01"), "coffee mornings cups");
    EXPECT_EQ(SongTheme::Clean(std::string(1000, 'a')).size(), SongTheme::kMaxBytes);
    // Never cut inside a character: 99 two-byte letters and one more.
    std::string accents;
    for (int i = 0; i < 101; ++i) accents += "\xc3\xa9";
    std::string cut = SongTheme::Clean("x" + accents);
    EXPECT_EQ(cut.size(), SongTheme::kMaxBytes - 1);
    EXPECT_NE(static_cast<unsigned char>(cut.back()), 0xc3);
    // A theme written with a line end inside stays one line.
    EXPECT_EQ(SongTheme::Write("", "coffee\nTheme: evil"), "Theme: coffee Theme: evil\n");
}

TEST(SongTheme, WordsAreTheThemesElseTheParodysContentWords) {
    EXPECT_EQ(SongTheme::Words("Coffee, cups & tea; coffee", "ignored", 16),
              (std::vector<std::string>{"coffee", "cups", "tea"}));
    // Empty theme: the parody's words, the most used first, without the
    // function words and the tails of contractions.
    const char* parody =
        "Sparkle, sparkle, coffee cup\nHow I wonder what you're up\nCoffee, coffee, don't you wake me up\n";
    EXPECT_EQ(SongTheme::Words("", parody, 4), (std::vector<std::string>{"coffee", "sparkle", "cup", "wonder"}));
    EXPECT_TRUE(SongTheme::Words("", "", 16).empty());
    EXPECT_EQ(SongTheme::Words("a b c d e f", "", 2).size(), 0u);  // single letters are no words
    EXPECT_EQ(SongTheme::Words("ox ox tea", "", 2), (std::vector<std::string>{"ox", "tea"}));
}

}  // namespace
