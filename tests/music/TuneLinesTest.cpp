/*
 * Checks where a tune is cut into lines and how those lines are written out as words. TuneFile
 * reads a tune, TuneLines::Of divides it, and Text or Lyrics turns the result into strings. A line
 * holds positions and counts in the tune's notes and syllables, so it means something only
 * together with the tune it came from. The last test fills in the notes by hand, which leaves
 * rests and phrase ends as the only grounds for a cut.
 */
#include "TuneFile.h"
#include "TuneLines.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> LineTexts(const std::string& name) {
    Tune tune;
    std::string error;
    EXPECT_TRUE(TuneFile::Read("tests/music/tunes/" + name, 1, tune, error)) << error;
    std::vector<std::string> texts;
    for (const TuneLine& line : TuneLines::Of(tune)) texts.push_back(TuneLines::Text(tune, line));
    return texts;
}

TEST(TuneLinesTest, LinesEndAtMarksPhraseEndsAndRests) {
    // Hyphens join the syllables of a word and spaces part the words. The three files mark their
    // line ends in different ways but must give the same six lines.
    const std::vector<std::string> twinkle = {"Twin-kle twin-kle lit-tle star", "How I won-der what you are",
                                              "Up a-bove the world so high",    "Like a dia-mond in the sky",
                                              "Twin-kle twin-kle lit-tle star", "How I won-der what you are"};
    EXPECT_EQ(LineTexts("twinkle.musicxml"), twinkle);  // breath marks
    EXPECT_EQ(LineTexts("twinkle.mid"), twinkle);       // line ends in the lyric events
    EXPECT_EQ(LineTexts("twinkle.kar"), twinkle);       // karaoke marks
    EXPECT_EQ(LineTexts("amazing-grace.musicxml"),
              (std::vector<std::string>{"A-ma-zing grace how sweet the sound that saved a wretch like me",
                                        "I once was lost but now am found was blind but now I see"}));
    EXPECT_EQ(LineTexts("row-your-boat.musicxml"),
              (std::vector<std::string>{"Row row row your boat", "gent-ly down the stream",
                                        "Mer-ri-ly mer-ri-ly mer-ri-ly mer-ri-ly", "Life is but a dream"}));
}

TEST(TuneLinesTest, AKaraokeParagraphLeavesABlankLine) {
    Tune tune;
    std::string error;
    ASSERT_TRUE(TuneFile::Read("tests/music/tunes/twinkle.kar", 1, tune, error)) << error;
    const std::string lyrics = TuneLines::Lyrics(tune);
    // The paragraph mark on the fifth line adds a second newline before it.
    EXPECT_NE(lyrics.find("the sky\n\nTwin-kle twin-kle"), std::string::npos) << lyrics;
}

TEST(TuneLinesTest, ATuneWithoutWordsIsDividedIntoLinesOfNotesByItsRests) {
    Tune tune;
    // Two notes, a rest of half a beat, a note, a rest of a beat, two notes.
    tune.notes = {{0, 1, 60, false, false},   {1, 1, 62, false, false},  {2.5, 1, 64, false, false},
                  {4.5, 1, 65, false, false}, {5.5, 1, 67, false, true}, {6.5, 1, 69, false, false}};
    const std::vector<TuneLine> lines = TuneLines::Of(tune);
    ASSERT_EQ(lines.size(), 3u);
    // The second note ends at 2 and the third starts at 2.5, too short a rest to cut. The third
    // ends at 3.5 and the next starts at 4.5, and that whole beat does.
    EXPECT_EQ(lines[0].noteCount, 3);
    EXPECT_EQ(lines[1].firstNote, 3);
    EXPECT_EQ(lines[1].noteCount, 2);  // the phrase ends on its second note
    // No rest here: the note before ends at 6.5, just where this one starts, so the phrase end
    // alone makes the cut.
    EXPECT_EQ(lines[2].firstNote, 5);
    EXPECT_EQ(lines[0].syllableCount, 0);
}

}  // namespace
