/*
 * Checks how the path of a song's tune is kept as a "Tune: " line in the notes before the first
 * section of a lyrics file. The line is tried first on plain strings, then through the file's
 * reader and writer, and last through a document, which stores the path relative to its own folder
 * and gives it back in full. The theme shares the same notes, so the tests also check that neither
 * line disturbs the other.
 */
#include "Document.h"
#include "LyricsFile.h"
#include "SongTheme.h"
#include "TuneFileNote.h"

#include <gtest/gtest.h>

namespace {

TEST(TuneFileNoteTest, TheTuneLineIsReadReplacedAndRemovedBesideOtherNotes) {
    // With two tune lines the last one counts; writing leaves a single line, and an empty path
    // removes both.
    const std::string notes = "Written in May.\nTheme: coffee\nTune: old.mid\nTune: tunes/twinkle.musicxml\r\nEnd.\n";
    EXPECT_EQ(TuneFileNote::Read(notes), "tunes/twinkle.musicxml");
    EXPECT_EQ(TuneFileNote::Write(notes, "star.kar"), "Written in May.\nTheme: coffee\nTune: star.kar\nEnd.\n");
    EXPECT_EQ(TuneFileNote::Write(notes, ""), "Written in May.\nTheme: coffee\nEnd.\n");
    // Without a tune line to replace, the new one goes to the top.
    EXPECT_EQ(TuneFileNote::Write("Theme: tea\n", "a.mid"), "Tune: a.mid\nTheme: tea\n");
    // A path with a line end in it would spill into a second line, so nothing is written.
    EXPECT_EQ(TuneFileNote::Write("", "bad\npath"), "");
    // Neither line counts: one lacks the space after the colon, the other does not begin with the
    // word.
    EXPECT_EQ(TuneFileNote::Read("Tune:nospace\n  Tune: indented\n"), "");
    // A carriage return inside the line (not its CRLF end) holds no path a save could write again.
    EXPECT_EQ(TuneFileNote::Read("Tune: a\rb.mid\n"), "");
    EXPECT_EQ(TuneFileNote::Read("Tune: ab.mid\r\n"), "ab.mid");
    // The theme is untouched by the tune, and the other way round.
    EXPECT_EQ(SongTheme::Read(TuneFileNote::Write(notes, "x.mid")), "coffee");
    EXPECT_EQ(TuneFileNote::Read(SongTheme::Write(notes, "tea")), "tunes/twinkle.musicxml");
}

TEST(TuneFileNoteTest, AFileWithATuneLineKeepsItThroughASave) {
    LyricsFile::Contents contents =
        LyricsFile::Parse("<ORIGINAL>\nTwinkle\n</ORIGINAL>\n<PARODY>\nSparkle\n</PARODY>\n");
    contents.before = TuneFileNote::Write(contents.before, "twinkle.mid");
    const LyricsFile::Contents back = LyricsFile::Parse(LyricsFile::Compose(contents));
    EXPECT_EQ(TuneFileNote::Read(back.before), "twinkle.mid");
    EXPECT_EQ(back.original, "Twinkle");
}

TEST(TuneFileNoteTest, TheDocumentKeepsItsTuneBesideTheThemeInItsNotes) {
    Document document;
    // The name is set before the tune, as the stored path is worked out from the file's folder.
    document.SetFileName("/songs/star.txt");
    LyricsFile::Contents read;
    read.before = "Theme: rain\nby me\n";
    document.KeepFrame(read);
    EXPECT_EQ(document.TunePath(), "");
    document.SetTunePath("/songs/tunes/star.mid");
    EXPECT_EQ(document.Frame().before, "Tune: tunes/star.mid\nTheme: rain\nby me\n");
    EXPECT_EQ(document.TunePath(), "/songs/tunes/star.mid");
    EXPECT_EQ(document.Theme(), "rain");
    document.SetTunePath("");
    EXPECT_EQ(document.Frame().before, "Theme: rain\nby me\n");
}

TEST(TuneFileNoteTest, PathsAreRelativeToTheLyricsFilesFolder) {
    EXPECT_EQ(TuneFileNote::Relative("/songs/star.txt", "/songs/tunes/star.mid"), "tunes/star.mid");
    EXPECT_EQ(TuneFileNote::Relative("/songs/star.txt", "/other/star.mid"), "/other/star.mid");
    // Sharing the letters "/songs" is not enough; the match has to end at a folder's boundary.
    EXPECT_EQ(TuneFileNote::Relative("/songs/star.txt", "/songsmore/star.mid"), "/songsmore/star.mid");
    // Cutting off "/songs/" would leave "/star.mid", which would resolve to a different file, so
    // the full path is kept.
    EXPECT_EQ(TuneFileNote::Relative("/songs/star.txt", "/songs//star.mid"), "/songs//star.mid") << "not \"/star.mid\"";
    EXPECT_EQ(TuneFileNote::Resolve("/songs/star.txt", "tunes/star.mid"), "/songs/tunes/star.mid");
    EXPECT_EQ(TuneFileNote::Resolve("/songs/star.txt", "/abs/star.mid"), "/abs/star.mid");
    // A file name without a folder adds nothing in front.
    EXPECT_EQ(TuneFileNote::Resolve("star.txt", "star.mid"), "star.mid");
}

}  // namespace
