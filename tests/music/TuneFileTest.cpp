// The tunes under tests/music/tunes (see the README there), read whole.
#include "TuneFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

// A relative path, so the tunes are found only when the tests run from the folder that holds
// tests/.
const std::string kTunes = "tests/music/tunes/";

// ASSERT_TRUE needs a function returning void, so a failed read is only reported here and the tune
// still goes back to the caller. Assert the counts before indexing into it.
Tune Read(const std::string& name, int verse = 1) {
    Tune tune;
    std::string error;
    EXPECT_TRUE(TuneFile::Read(kTunes + name, verse, tune, error)) << error;
    return tune;
}

// Joins syllables with a bar and puts a space after one that ends its word: "Twin" and "kle" give
// "Twin|kle ". A range reaching past the last syllable is cut short there.
std::string Texts(const Tune& tune, size_t from, size_t count) {
    std::string text;
    for (size_t s = from; s < from + count && s < tune.syllables.size(); s++)
        text += (text.empty() ? "" : "|") + tune.syllables[s].text + (tune.syllables[s].wordEnd ? " " : "");
    return text;
}

TEST(TuneFileTest, TwinkleAsScoreMidiKaraokeAndArchiveIsOneTune) {
    for (const char* name : {"twinkle.musicxml", "twinkle.mid", "twinkle.kar", "twinkle.mxl"}) {
        SCOPED_TRACE(name);
        const Tune tune = Read(name);
        // A wrong count ends the test here, before the fixed indexes below could run past the end.
        ASSERT_EQ(tune.notes.size(), 42u);
        ASSERT_EQ(tune.syllables.size(), 42u);
        EXPECT_EQ(Texts(tune, 0, 7), "Twin|kle |twin|kle |lit|tle |star ");
        // Seven syllables go to a line, so 21 opens the fourth. "dia" has no space after it
        // because its word goes on.
        EXPECT_EQ(Texts(tune, 21, 3), "Like |a |dia");
        EXPECT_EQ(tune.notes[0].pitch, 60);
        EXPECT_EQ(tune.notes[2].pitch, 67);
        EXPECT_DOUBLE_EQ(tune.notes[6].onset, 6);
        EXPECT_DOUBLE_EQ(tune.notes[6].length, 2);
        // The first six notes take a beat each: note 2 starts at 2, the third beat of the 4/4 bar,
        // and note 4 at 4, where the second bar begins.
        EXPECT_EQ(tune.StrengthAt(tune.notes[2].onset), BeatStrength::Strong);
        EXPECT_EQ(tune.StrengthAt(tune.notes[4].onset), BeatStrength::Strongest);
        EXPECT_DOUBLE_EQ(tune.TempoAt(0), 100);
        EXPECT_EQ(tune.MeterAt(0).Top(), 4);
        for (const TuneSyllable& s : tune.syllables) EXPECT_EQ(s.noteCount, 1) << s.text;
        // rfind from position 0 matches only at the start, so the rest of the title may differ
        // between the files.
        EXPECT_EQ(tune.title.rfind("Twinkle", 0), 0u) << tune.title;
    }
}

TEST(TuneFileTest, KaraokeMarksStartLinesAndParagraphs) {
    const Tune tune = Read("twinkle.kar");
    for (size_t s = 0; s < tune.syllables.size(); s++) {
        EXPECT_EQ(tune.syllables[s].lineStart, s % 7 == 0) << s;
        // Four lines of seven syllables come first, so the one new paragraph starts at syllable
        // 28.
        EXPECT_EQ(tune.syllables[s].paragraph, s == 28) << s;
    }
    // The melody is channel 1, not the busier accompaniment or the drums.
    EXPECT_EQ(tune.notes[1].pitch, 60);
    EXPECT_EQ(tune.notes[41].pitch, 60);
}

TEST(TuneFileTest, AScoreGivesTheVerseAskedFor) {
    const Tune tune = Read("twinkle.musicxml", 2);
    EXPECT_EQ(tune.verses, 2);
    EXPECT_EQ(Texts(tune, 0, 4), "When |the |blaz|ing ");
    // The title set here shows that a refused read leaves the caller's tune as it was.
    Tune unchanged;
    unchanged.title = "kept";
    std::string error;
    EXPECT_FALSE(TuneFile::Read(kTunes + "twinkle.musicxml", 3, unchanged, error));
    EXPECT_NE(error.find("2 verses, not a verse 3"), std::string::npos) << error;
    EXPECT_EQ(unchanged.title, "kept");
    EXPECT_FALSE(TuneFile::Read(kTunes + "twinkle.mid", 2, unchanged, error));
    EXPECT_NE(error.find("one verse"), std::string::npos) << error;
}

TEST(TuneFileTest, HeldSyllablesTiesAndAPickupIn3_4) {
    const Tune tune = Read("amazing-grace.musicxml");
    ASSERT_EQ(tune.syllables.size(), 28u);
    // Five more notes than syllables, because some syllables are held over a second note.
    ASSERT_EQ(tune.notes.size(), 33u);
    EXPECT_EQ(Texts(tune, 0, 4), "A|ma|zing |grace ");
    // The pickup is the bar's last beat; "ma" starts the first full bar.
    EXPECT_EQ(tune.StrengthAt(tune.notes[0].onset), BeatStrength::Weak);
    EXPECT_EQ(tune.StrengthAt(tune.notes[1].onset), BeatStrength::Strongest);
    // The pickup counts as bar 1, although it is not full.
    EXPECT_EQ(tune.BarNumberAt(tune.notes[1].onset), 2);
    const TuneSyllable& zing = tune.syllables[2];  // <extend/>
    EXPECT_EQ(zing.noteCount, 2);
    EXPECT_EQ(tune.SungNotes(zing.firstNote, zing.noteCount), 2);
    const TuneSyllable& a = tune.syllables[10];  // slurred
    EXPECT_EQ(a.text, "a");
    EXPECT_EQ(a.noteCount, 2);
    const TuneSyllable& me = tune.syllables[13];  // tied over the bar line
    EXPECT_EQ(me.text, "me");
    EXPECT_EQ(me.noteCount, 2);
    // The flag sits on the note that continues the tie, not on the one that starts it. SungNotes
    // leaves that note out, so two written notes are sung as one, while the two of "zing" both
    // count.
    EXPECT_TRUE(tune.notes[static_cast<size_t>(me.firstNote + 1)].tiedOver);
    EXPECT_EQ(tune.SungNotes(me.firstNote, me.noteCount), 1);
}

TEST(TuneFileTest, CompoundTimeIn6_8) {
    for (const char* name : {"row-your-boat.musicxml", "row.mid"}) {
        SCOPED_TRACE(name);
        const Tune tune = Read(name);
        ASSERT_EQ(tune.notes.size(), 27u);
        // Onsets count quarter notes in 6/8 too: a bar is 3 long and its second dotted beat lies
        // 1.5 in.
        EXPECT_EQ(tune.MeterAt(0).Top(), 6);
        EXPECT_EQ(tune.MeterAt(0).Bottom(), 8);
        // row(3) your(4) boat(4.5): a downbeat, an eighth, the second dotted beat.
        EXPECT_EQ(tune.StrengthAt(tune.notes[2].onset), BeatStrength::Strongest);
        EXPECT_EQ(tune.StrengthAt(tune.notes[3].onset), BeatStrength::OffBeat);
        EXPECT_EQ(tune.StrengthAt(tune.notes[4].onset), BeatStrength::Weak);
        EXPECT_EQ(tune.notes[0].pitch, 60);  // the melody, not the bass an octave down
    }
    EXPECT_EQ(Read("row-your-boat.musicxml").syllables.size(), 27u);
    // A MIDI file without lyrics is still a tune: the read succeeds and gives notes alone.
    EXPECT_TRUE(Read("row.mid").syllables.empty());
}

TEST(TuneFileTest, FilesThatAreNoTunesAreRefusedWithOneSentence) {
    TempFolder folder;
    // Opening a FIFO that has no writer blocks, so a reader that opened it like a plain file would
    // hang here. The .mid ending makes the name look right.
    const std::string fifo = folder / "pipe.mid";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = folder / "song.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(text) << "Twinkle, twinkle\n";
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {fifo, "not a regular file"},
        {folder.Path(), "Is a directory"},
        {folder / "missing.mid", "cannot read"},
        {text, "neither a MusicXML score nor a MIDI file"},
    };
    for (const auto& c : cases) {
        Tune tune;
        std::string error;
        EXPECT_FALSE(TuneFile::Read(c.path, 1, tune, error)) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
