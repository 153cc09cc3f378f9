// Faults the fuzzing harnesses found, each kept as a regression test with
// the smallest input that showed it.
#include "LyricsFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A section closed and opened again: the line end dropped at the closing
// tag joined the lines on both sides, "<ORIGIN" and "AL>", into a text line
// "<ORIGINAL>" that the next save turned into a real tag.
TEST(FuzzFinding, ReopenedSectionKeepsItsLinesApart) {
    std::string original, parody;
    LyricsFile::Parse("<PARODY>\n<ORIGIN\n</PARODY>\n<PARODY>\nAL>\n", original, parody);
    EXPECT_EQ(parody, "<ORIGIN\nAL>\n");
    EXPECT_EQ(original, "");

    TempFolder folder;
    std::string path = folder / "song.txt", error, readOriginal, readParody;
    ASSERT_TRUE(LyricsFile::Write(path.c_str(), original, parody, error));
    ASSERT_TRUE(LyricsFile::Read(path.c_str(), readOriginal, readParody, error));
    EXPECT_EQ(readParody, parody);
    EXPECT_EQ(readOriginal, original);
}

// The same through a section closed twice in a row: the second closing tag
// dropped nothing, forgot the first one's dropped line end, and "<PA" and
// "RODY>" ran into a line "<PARODY>".
TEST(FuzzFinding, SectionClosedTwiceKeepsItsLinesApart) {
    std::string original, parody;
    LyricsFile::Parse("<ORIGINAL>\n<PA\n</ORIGINAL>\n<ORIGINAL>\n</ORIGINAL>\n<ORIGINAL>\nRODY>\n", original, parody);
    EXPECT_EQ(original, "<PA\nRODY>\n");
    LyricsFile::Parse("<ORIGINAL>\na\n\n</ORIGINAL>\n<ORIGINAL>\n</ORIGINAL>\n", original, parody);
    EXPECT_EQ(original, "a\n");
}

// The line end is dropped only at the last closing tag: a section that is
// reopened but gets no more lines reads as before.
TEST(FuzzFinding, ReopenedEmptySectionAddsNothing) {
    std::string original, parody;
    LyricsFile::Parse("<ORIGINAL>\na\n</ORIGINAL>\n<ORIGINAL>\n</ORIGINAL>\n", original, parody);
    EXPECT_EQ(original, "a");
}

}  // namespace
