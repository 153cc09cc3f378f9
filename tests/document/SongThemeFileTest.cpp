// The song's theme in lyrics files: a note line before the first section,
// round trip through the file's own reader and writer, with files written by
// versions that know nothing of themes.
#include "LyricsFile.h"
#include "SongTheme.h"

#include <gtest/gtest.h>

namespace {

TEST(SongThemeFile, ThemeRoundTripKeepsTextsAndNotes) {
    LyricsFile::Contents contents;
    contents.original = "Twinkle, twinkle, little star";
    contents.parody = "Sparkle, sparkle, coffee cup";
    contents.before = "first draft\n";
    contents.before = SongTheme::Write(contents.before, "coffee, mornings");
    std::string bytes = LyricsFile::Compose(contents);
    EXPECT_EQ(0u, bytes.find("Theme: coffee, mornings\nfirst draft\n<ORIGINAL>")) << bytes;

    LyricsFile::Contents read = LyricsFile::Parse(bytes);
    EXPECT_EQ(SongTheme::Read(read.before), "coffee, mornings");
    EXPECT_EQ(read.original, contents.original);
    EXPECT_EQ(read.parody, contents.parody);
    EXPECT_EQ(LyricsFile::Compose(read), bytes);  // an older version's open and save keeps it too
}

TEST(SongThemeFile, FilesOfOlderVersionsHaveNoThemeAndGainOneWithoutLoss) {
    const std::string older =
        "my notes\r\n<ORIGINAL>\r\nTwinkle\r\n</ORIGINAL>\r\n<PARODY>\r\nSparkle\r\n</PARODY>\r\n";
    LyricsFile::Contents read = LyricsFile::Parse(older);
    EXPECT_EQ(SongTheme::Read(read.before), "");
    EXPECT_EQ(LyricsFile::Compose(read), older);

    read.before = SongTheme::Write(read.before, "coffee");
    std::string written = LyricsFile::Compose(read);
    EXPECT_EQ(written, "Theme: coffee\r\n" + older);  // the file's own line ends
    LyricsFile::Contents again = LyricsFile::Parse(written);
    EXPECT_EQ(SongTheme::Read(again.before), "coffee");
    // Clearing the theme gives the older file back byte for byte.
    again.before = SongTheme::Write(again.before, "");
    EXPECT_EQ(LyricsFile::Compose(again), older);
}

}  // namespace
