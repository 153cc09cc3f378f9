/*
 * These tests run a tune's path through its life in the notes of a lyrics file: set, read and
 * removed as text, carried through composing and parsing, and turned from a full path into a
 * relative one and back. TuneNote and SongTheme work on the same notes string, so each must leave
 * the other's line alone.
 */
#include "LyricsFile.h"
#include "SongTheme.h"
#include "TuneNote.h"

#include <gtest/gtest.h>

namespace {

TEST(TuneNoteTest, TheTuneLineIsReadReplacedAndRemovedBesideOtherNotes) {
    // With two tune lines the last one counts, read without its carriage return, and a write puts
    // one line in place of both.
    const std::string notes = "Written in May.\nTheme: coffee\nTune: old.mid\nTune: tunes/twinkle.musicxml\r\nEnd.\n";
    EXPECT_EQ(TuneNote::Read(notes), "tunes/twinkle.musicxml");
    EXPECT_EQ(TuneNote::Write(notes, "star.kar"), "Written in May.\nTheme: coffee\nTune: star.kar\nEnd.\n");
    EXPECT_EQ(TuneNote::Write(notes, ""), "Written in May.\nTheme: coffee\nEnd.\n");
    // Without a tune line the new one goes first; a path holding a line break is not written.
    EXPECT_EQ(TuneNote::Write("Theme: tea\n", "a.mid"), "Tune: a.mid\nTheme: tea\n");
    EXPECT_EQ(TuneNote::Write("", "bad\npath"), "");
    EXPECT_EQ(TuneNote::Read("Tune:nospace\n  Tune: indented\n"), "");
    // The theme is untouched by the tune, and the other way round.
    EXPECT_EQ(SongTheme::Read(TuneNote::Write(notes, "x.mid")), "coffee");
    EXPECT_EQ(TuneNote::Read(SongTheme::Write(notes, "tea")), "tunes/twinkle.musicxml");
}

TEST(TuneNoteTest, AFileWithATuneLineKeepsItThroughASave) {
    LyricsFile::Contents contents =
        LyricsFile::Parse("<ORIGINAL>\nTwinkle\n</ORIGINAL>\n<PARODY>\nSparkle\n</PARODY>\n");
    contents.before = TuneNote::Write(contents.before, "twinkle.mid");
    const LyricsFile::Contents back = LyricsFile::Parse(LyricsFile::Compose(contents));
    EXPECT_EQ(TuneNote::Read(back.before), "twinkle.mid");
    EXPECT_EQ(back.original, "Twinkle");
}

TEST(TuneNoteTest, PathsAreRelativeToTheLyricsFilesFolder) {
    EXPECT_EQ(TuneNote::Relative("/songs/star.txt", "/songs/tunes/star.mid"), "tunes/star.mid");
    EXPECT_EQ(TuneNote::Relative("/songs/star.txt", "/other/star.mid"), "/other/star.mid");
    // The shared beginning "/songs" is not enough: the match must end at a folder's slash.
    EXPECT_EQ(TuneNote::Relative("/songs/star.txt", "/songsmore/star.mid"), "/songsmore/star.mid");
    EXPECT_EQ(TuneNote::Resolve("/songs/star.txt", "tunes/star.mid"), "/songs/tunes/star.mid");
    EXPECT_EQ(TuneNote::Resolve("/songs/star.txt", "/abs/star.mid"), "/abs/star.mid");
    EXPECT_EQ(TuneNote::Resolve("star.txt", "star.mid"), "star.mid");
}

}  // namespace
