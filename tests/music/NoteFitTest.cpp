// The original pane matched to a tune, and parody lines fitted to its
// notes, with a small word list (words.txt beside this file).
#include "LineAnalyzer.h"
#include "NoteFit.h"
#include "SongAnalysis.h"
#include "SyllableDictionary.h"
#include "TuneFile.h"
#include "TuneMatch.h"

#include <gtest/gtest.h>

namespace {

class NoteFitTest : public testing::Test {
protected:
    static void SetUpTestSuite() { sWords = new SyllableDictionary("tests/music/words.txt"); }
    static void TearDownTestSuite() { delete sWords; }

    NoteFitTest() : mAnalyzer(*sWords, nullptr), mSong(mAnalyzer) { sWords->SetTrace(false); }

    void Open(const std::string& tuneName, const std::string& original, const std::string& parody) {
        std::string error;
        ASSERT_TRUE(TuneFile::Read("tests/music/tunes/" + tuneName, 1, mTune, error)) << error;
        mSong.SetSong(original, parody);
        mProblems.clear();
        mLines = TuneMatch::Match(mTune, mSong, mProblems);
    }
    LineFit Fit(int line) {
        return NoteFit::Of(mTune, mLines[static_cast<size_t>(line)], mSong.Line(SongAnalysis::ORIGINAL, line),
                           mSong.Line(SongAnalysis::PARODY, line), mWeights);
    }

    static SyllableDictionary* sWords;
    LineAnalyzer mAnalyzer;
    SongAnalysis mSong;
    Tune mTune;
    std::vector<LineNotes> mLines;
    std::vector<std::string> mProblems;
    DictionaryStressWeights mWeights;
};
SyllableDictionary* NoteFitTest::sWords = nullptr;

TEST_F(NoteFitTest, ThePanesWordsTakeTheTunesDivision) {
    Open("twinkle.musicxml", "Twinkle, twinkle, little star,\n\nLike a diamond in the sky.", "");
    ASSERT_EQ(mLines.size(), 3u);
    EXPECT_EQ(mLines[0].slots.size(), 7u);
    EXPECT_TRUE(mLines[1].slots.empty());  // a blank line has no notes
    // The dictionary divides di-a-mond in three; the tune sings "dia-mond".
    EXPECT_EQ(mSong.Line(SongAnalysis::ORIGINAL, 2).syllables, 8);
    ASSERT_EQ(mLines[2].slots.size(), 7u);
    EXPECT_EQ(mLines[2].slots[2].text, "dia");
    EXPECT_EQ(mLines[2].notes, 7);
    // The pane leaves two of the tune's lines out, and ends before it.
    EXPECT_EQ(mLines[2].problem, "the pane leaves out the tune's 12 words before this line");
    EXPECT_EQ(mProblems, (std::vector<std::string>{"line 3: the pane leaves out the tune's 12 words before this line",
                                                   "the tune sings 10 more words after the pane's last line"}));
}

TEST_F(NoteFitTest, WordsThatDifferAreSaidAndElisionsMatch) {
    EXPECT_TRUE(TuneMatch::SameWord("every", "evry"));
    EXPECT_TRUE(TuneMatch::SameWord("Ev’ry,", "every"));
    EXPECT_TRUE(TuneMatch::SameWord("Star!", "star"));
    EXPECT_FALSE(TuneMatch::SameWord("star", "moon"));
    EXPECT_FALSE(TuneMatch::SameWord("twinkle", "twin"));
    EXPECT_EQ(TuneMatch::Words("Oh—say, can you -- see"),
              (std::vector<std::string>{"Oh", "say,", "can", "you", "see"}));
    Open("twinkle.musicxml", "Twinkle, twinkle, little moon,\n", "");
    EXPECT_EQ(mLines[0].problem, "\"moon\" is sung as \"star\"");
    EXPECT_EQ(mLines[0].slots.size(), 7u);
}

TEST_F(NoteFitTest, AHeldNoteTakesASecondParodySyllable) {
    // 14 sung syllables over 17 notes: "zing" and "a" held over two, "me" tied over a bar.
    Open("amazing-grace.musicxml", "Amazing grace, how sweet the sound that saved a wretch like me\n",
         "A caffeinated cup, how sweet the smell that wakes a sleepy me\n"
         "A caffeinated cup, how sweet the smell that wakes a sleepy, sleepy me\n"
         "A cup, how sweet the smell");
    EXPECT_EQ(mLines[0].slots.size(), 14u);
    EXPECT_EQ(mLines[0].notes, 16);
    const LineFit fits = Fit(0);  // 16 syllables: both held notes take two
    EXPECT_TRUE(fits.fits);
    EXPECT_TRUE(mSong.CountDiffers(0));  // by the count alone it would not fit
    // "caf-fein-a": "a" goes on the second note of the held "zing".
    EXPECT_EQ(fits.noteOf[2], 2);
    EXPECT_EQ(fits.noteOf[3], 3);
    EXPECT_EQ(fits.noteOf[4], 4);  // "ted" on "grace"
    mSong.SetLine(SongAnalysis::ORIGINAL, 1, mSong.Line(SongAnalysis::ORIGINAL, 0).text);
    mSong.SetLine(SongAnalysis::ORIGINAL, 2, mSong.Line(SongAnalysis::ORIGINAL, 0).text);
    mLines.assign(3, mLines[0]);
    EXPECT_EQ(Fit(1).tooMany, 2);
    EXPECT_FALSE(Fit(1).fits);
    EXPECT_EQ(Fit(2).tooFew, 8);
}

TEST_F(NoteFitTest, StressOnTheWrongBeatIsAClash) {
    Open("twinkle.musicxml", "Twinkle, twinkle, little star,\nTwinkle, twinkle, little star,",
         "Sparkle, sparkle, coffee cup,\nDelicious coffee, hot cup");
    EXPECT_TRUE(Fit(0).clashes.empty());
    mLines[1] = mLines[0];  // both sung to the first line's notes
    const LineFit clash = Fit(1);
    EXPECT_TRUE(clash.fits);
    ASSERT_EQ(clash.clashes.size(), 4u);
    const std::pair<int, BeatClash::Kind> expected[] = {{0, BeatClash::WeakOnDownbeat},
                                                        {1, BeatClash::StrongOnWeakBeat},
                                                        {3, BeatClash::StrongOnWeakBeat},
                                                        {4, BeatClash::WeakOnDownbeat}};
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(clash.clashes[i].syllable, expected[i].first) << i;
        EXPECT_EQ(clash.clashes[i].kind, expected[i].second) << i;
    }
    EXPECT_STREQ(clash.clashes[1].Describe(), "stressed on a weak beat");
}

TEST_F(NoteFitTest, ATuneWithoutWordsTakesOneSyllableANote) {
    Open("row.mid",
         "Row, row, row your boat\nGently down the stream\nMerrily, merrily, merrily, merrily\n"
         "Life is but a dream",
         "");
    ASSERT_EQ(mLines.size(), 4u);
    EXPECT_EQ(mLines[0].slots.size(), 5u);
    EXPECT_EQ(mLines[2].slots.size(), 12u);
    EXPECT_EQ(mLines[3].slots.size(), 5u);
    EXPECT_EQ(mLines[3].slots[4].firstNote, 26);
    ASSERT_EQ(mProblems.size(), 1u);  // the tune has one line of notes: no rests, no breath marks
    EXPECT_EQ(mProblems[0], "the tune's 1 lines are not the pane's 4: its notes are taken in order");
    Open("row.mid", "Row, row, row your boat", "");
    EXPECT_EQ(mLines[0].problem, "5 syllables to 27 notes");  // one line each: they are matched
}

}  // namespace
