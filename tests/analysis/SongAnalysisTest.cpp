/*
 * Checks how single lines are analyzed, how scheme letters, broken rhymes and pane counts come
 * from them, and how edits keep them right. Text goes into a SongAnalysis by whole pane, by line
 * or by both panes together; line results, marks, counts and pair comparisons are then read back
 * by line index. Most expectations are written out by hand, while the edit tests compare the
 * edited song with a second one given the final text at once. The analyzer's running count of
 * divided lines shows how much work an edit caused. The two word lists are shared by the suite;
 * the analyzer and song are new for each test.
 */
#include "EndRhymeRule.h"
#include "LineAnalyzer.h"
#include "PairComparison.h"
#include "RhymeDictionary.h"
#include "SongAnalysis.h"
#include "SongCounts.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// QUORVA_SOURCE_DIR has to be defined by the build; the fixture lists are found under it and not
// relative to the working directory.
std::string Fixture(const char* name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/analysis/" + name; }

// The word lists are loaded once: every case only reads them.
class AnalysisTest : public testing::Test {
protected:
    // Runs once before the first fixture object is built, so the constructor below can dereference
    // sSyllables.
    static void SetUpTestSuite() {
        // The temporary path string lives until the end of the statement, which covers the
        // constructor call that receives its c_str().
        sSyllables = new SyllableDictionary(Fixture("words.txt").c_str());
        sRhymes = new RhymeDictionary(Fixture("rhymes.dict").c_str());
    }
    // By now the last fixture object is gone, so no analyzer is left that refers to the lists.
    static void TearDownTestSuite() {
        delete sSyllables;
        delete sRhymes;
    }

    // The song is built on the analyzer next to it, so a test that asks mAnalyzer for its divided
    // lines sees the work done for mSong.
    AnalysisTest() : mAnalyzer(*sSyllables, sRhymes), mSong(mAnalyzer) {}

    // The scheme letters of a pane, '.' for none.
    std::string Letters(SongAnalysis::Pane pane) {
        std::string letters;
        for (int i = 0; i < mSong.LineCount(pane); i++) {
            // A line without a letter holds a zero char. Writing '.' for it keeps one character
            // per line, so an index in the string is the line's index in the pane.
            char letter = mSong.Mark(pane, i).letter;
            letters += letter ? letter : '.';
        }
        return letters;
    }
    // '!' where a parody line breaks its rhyme, '.' elsewhere.
    std::string Broken() {
        std::string marks;
        for (int i = 0; i < mSong.LineCount(SongAnalysis::PARODY); i++)
            marks += mSong.Mark(SongAnalysis::PARODY, i).broken ? '!' : '.';
        return marks;
    }

    static SyllableDictionary* sSyllables;
    static RhymeDictionary* sRhymes;
    // Must stay declared before mSong: members are initialized in declaration order, and mSong's
    // constructor is given this analyzer.
    LineAnalyzer mAnalyzer;
    SongAnalysis mSong;
};

SyllableDictionary* AnalysisTest::sSyllables = nullptr;
RhymeDictionary* AnalysisTest::sRhymes = nullptr;

TEST_F(AnalysisTest, LinesGetCountStressLastWordRhymeKeyAndUnknownWords) {
    // stress has one character per syllable: S and u for the stressed and unstressed syllables of
    // longer words, s for a word of one syllable. "Today is the day!" gives uS, then s, s, s.
    // rhymeKey holds the sounds from the stressed vowel on, as AA R for star. An empty key does
    // not make a word unknown: "four" has no key here and is still not listed in unknown.
    struct Case {
        const char* line;
        int syllables;
        const char* stress;
        const char* lastWord;
        const char* rhymeKey;
        std::vector<std::string> unknown;
        bool blank;
    } cases[] = {
        {"Twinkle, twinkle, little star,", 7, "SuSuSus", "star", "AA R", {}, false},
        {"Today is the day!", 5, "uSsss", "day", "EY", {}, false},
        // "zorble" is in the pronouncing dictionary only: known.
        {"A zorble of blick", 5, "sSuss", "blick", "", {"of", "blick"}, false},
        {"  ...  ", 0, "", "", "", {}, true},
        {"", 0, "", "", "", {}, true},
        {"up, UP\n", 2, "ss", "up", "AH P", {}, false},
        // A numeral counts and rhymes as it is spoken; its words are no unknown words.
        {"far 2 day 4", 4, "ssss", "four", "", {}, false},
        {"a day 1,000.", 5, "sssSu", "thousand", "", {}, false},
        {"2 1st", 2, "ss", "first", "", {}, false},
    };
    for (const Case& c : cases) {
        LineAnalysis a = mAnalyzer.Analyze(c.line);
        EXPECT_EQ(c.syllables, a.syllables) << c.line;
        EXPECT_EQ(c.stress, a.stress) << c.line;
        EXPECT_EQ(c.lastWord, a.lastWord) << c.line;
        EXPECT_EQ(c.rhymeKey, a.rhymeKey) << c.line;
        EXPECT_EQ(c.unknown, a.unknown) << c.line;
        EXPECT_EQ(c.blank, a.blank) << c.line;
        // One accent is kept per counted syllable, so callers can index accents by syllable; the
        // cast avoids comparing signed with unsigned.
        EXPECT_EQ(static_cast<size_t>(a.syllables), a.accents.size()) << c.line;
    }
}

// The gutter's count must agree with the division the current line is styled with.
TEST_F(AnalysisTest, CountsAgreeWithTheStyledDivision) {
    for (const char* line : {"Twinkle, twinkle, little star,", "hoppity-skip don't (stop) 42 times", "a b c!",
                             "X.'s and B. B.'s T-shirts"}) {
        // The division writes into these arrays, so they take the dictionary's own limit for a
        // line.
        int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
        AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
        int count = 0;
        sSyllables->GetSyllableDivisionsInLine(line, positions, count, accents);
        LineAnalysis a = mAnalyzer.Analyze(line);
        // Has to stop the test on a mismatch: the loop below indexes a.accents up to count and
        // would read past the end of a shorter vector.
        ASSERT_EQ(count, a.syllables) << line;
        for (int i = 0; i < count; i++) EXPECT_EQ(accents[i], a.accents[static_cast<size_t>(i)]) << line << " " << i;
    }
}

// Lines pasted from the web: accents and curly apostrophes are looked up as
// the lists spell them; the unknown words' spans are the line's own bytes.
TEST_F(AnalysisTest, AccentedWordsAreKnownAndSpansStayOnTheLinesBytes) {
    // The literal is split because a \x escape takes in every hex digit that follows. Without the
    // breaks, the d and a of "day" and the c of "ck" would become part of the byte before them.
    const char* line =
        "T\xC3\xB3"
        "day is the n\xC3\xAD"
        "ght\xE2\x80\x99s bl\xC3\xAD"
        "ck";
    int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
    AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
    int count = 0;
    sSyllables->GetSyllableDivisionsInLine(line, positions, count, accents);
    LineAnalysis a = mAnalyzer.Analyze(line);
    EXPECT_EQ(count, a.syllables);
    // The text keeps its accented bytes, while the last word and the unknown words come back in
    // plain letters.
    EXPECT_EQ(line, a.text);
    EXPECT_EQ("blick", a.lastWord);
    // Stops here if the list is empty, since the next check reads element 0.
    ASSERT_EQ(1u, a.unknown.size());
    EXPECT_EQ("blick", a.unknown[0]);
    ASSERT_EQ(1u, a.unknownSpans.size());
    const std::string text = line;
    // A span is a byte offset and a byte length. The accented word starts at byte 25, because the
    // two accented letters before it take two bytes each and the curly apostrophe three.
    EXPECT_EQ(static_cast<int>(text.find("bl\xC3\xAD"
                                         "ck")),
              a.unknownSpans[0].first);
    // Six bytes for five letters, as the accented i takes two; the length of the plain "blick"
    // would give 5.
    EXPECT_EQ(6, a.unknownSpans[0].second);
    // The accented spelling gets its key from the entry for plain "night".
    EXPECT_EQ("AY T", mAnalyzer.Analyze("the n\xC3\xADght").rhymeKey);
}

TEST_F(AnalysisTest, SchemeLettersPerStanza) {
    // letters has one character per line, and a text ending in a line break has an empty last
    // line: four lines with a final break give "AABB.". In "repeated end words", blick has no
    // rhyme key and joins only because the same word returns.
    struct Case {
        const char* name;
        const char* original;
        const char* letters;
    } cases[] = {
        {"AABB", "go far\nthe star\nthe day\ntoday\n", "AABB."},
        {"ABAB", "little star\nbright night\nare far\nthe light", "ABAB"},
        {"ABCB", "little star\nthe day\nup cup\nway", "ABCB"},
        {"repeated end words", "little zorble\nthe zorble\nthe blick\nthe blick", "AABB"},
        {"stanzas start again at A", "star\nday\n\nlight\nfar\nnight", "AB.ABA"},
        {"a line without words has no letter", "star\n- ?! -\nfar", "A.A"},
        {"a numeral is sung as words and has its letter", "star\n42\nfar", "ABA"},
    };
    for (const Case& c : cases) {
        // SetText replaces the pane's whole text, so one song can serve all the cases.
        mSong.SetText(SongAnalysis::ORIGINAL, c.original);
        EXPECT_EQ(c.letters, Letters(SongAnalysis::ORIGINAL)) << c.name;
    }
}

TEST_F(AnalysisTest, ParodyLinesTakeTheOriginalLettersAndShowBrokenRhymes) {
    mSong.SetText(SongAnalysis::ORIGINAL, "little star\nhow you are\nthe day\ntoday\n\nbright light\nthe night");
    // broken has one character per parody line, the blank one between the stanzas included. When a
    // pair fails, both its lines are marked: cup against hot gives "!!" at the start. With the
    // second line blank, cup has nothing to clash with and stays '.', while day against star is
    // still marked.
    struct Case {
        const char* name;
        const char* parody;
        const char* broken;
    } cases[] = {
        {"kept", "coffee cup\nwake me up\nfar\nstar\n\nhot\npot", "......."},
        {"one pair broken", "coffee cup\nwake me hot\nfar\nstar\n\nhot\npot", "!!....."},
        {"a near rhyme keeps it", "coffee cup\nwake me, cut\nfar\nstar\n\nhot\npot", "......."},
        {"the same word rhymes", "cup\ncup\nday\nday\n\nnight\nnight", "......."},
        {"a blank parody line breaks nothing", "cup\n\nday\nstar\n\nhot\npot", "..!!..."},
        {"unknown words rhyme only with themselves", "zorble\nblick\nday\nway\n\nhot\npot", "!!....."},
    };
    for (const Case& c : cases) {
        mSong.SetText(SongAnalysis::PARODY, c.parody);
        // The letters are the same for every parody because they come from the original; even the
        // blank parody line in one case shows its A.
        EXPECT_EQ("AABB.AA", Letters(SongAnalysis::PARODY)) << c.name;
        EXPECT_EQ(c.broken, Broken()) << c.name;
    }
    // The broken line is told which line to rhyme with.
    mSong.SetText(SongAnalysis::PARODY, "cup\nup\nfar\nhot");
    EXPECT_EQ(2, mSong.Mark(SongAnalysis::PARODY, 3).partner);
    EXPECT_EQ(1, mSong.Mark(SongAnalysis::PARODY, 0).partner);
}

TEST_F(AnalysisTest, PairsGiveCountDifferenceAndClashPositions) {
    mSong.SetText(SongAnalysis::ORIGINAL, "twinkle little star\nthe day\n\nstar");
    mSong.SetText(SongAnalysis::PARODY, "today little up\nthe day\nstar\n");
    PairComparison first = mSong.Compare(0);  // SuSus against uSSus
    EXPECT_EQ(0, first.countDifference);
    // Clashes are syllable indexes. Syllables 0 and 1 have their stresses swapped, 2 and 3 agree,
    // and the one-syllable words at 4 match.
    EXPECT_EQ(std::vector<int>({0, 1}), first.clashes);
    EXPECT_FALSE(mSong.CountDiffers(0));
    EXPECT_EQ(0, mSong.Compare(1).countDifference);
    EXPECT_TRUE(mSong.Compare(1).clashes.empty());
    PairComparison extra = mSong.Compare(2);  // a parody line against a blank one
    // The difference is parody minus original, so an extra parody syllable gives 1 and, further
    // down, a missing one gives -1. A syllable with none opposite it also counts as a clash.
    EXPECT_EQ(1, extra.countDifference);
    EXPECT_EQ(std::vector<int>({0}), extra.clashes);
    EXPECT_TRUE(mSong.CountDiffers(3));  // past the parody's end counts as blank
    EXPECT_EQ(-1, mSong.Compare(3).countDifference);
}

TEST_F(AnalysisTest, OnlyTouchedLinesAreDivided) {
    mSong.SetText(SongAnalysis::ORIGINAL, "little star\nthe day\ntoday\nbright light");
    // The counter is a running total for the analyzer, new in this test, so each later expectation
    // adds to this 4.
    EXPECT_EQ(4, mAnalyzer.DividedLines());

    mSong.SetText(SongAnalysis::ORIGINAL, "little star\nthe way\ntoday\nbright light");
    EXPECT_EQ(5, mAnalyzer.DividedLines()) << "one line changed";

    mSong.SetText(SongAnalysis::ORIGINAL, "little star\nthe way\nnew line\ntoday\nbright light");
    // Lines are matched by their text and not by their index; otherwise the two lines pushed down
    // would be divided again and give 8.
    EXPECT_EQ(6, mAnalyzer.DividedLines()) << "a line inserted: the others moved, not re-divided";

    // The line break at the end is not part of the line's text, so this equals what is stored and
    // costs no division.
    mSong.SetLine(SongAnalysis::ORIGINAL, 0, "little star\n");
    EXPECT_EQ(6, mAnalyzer.DividedLines()) << "the same text again";

    mSong.SetLine(SongAnalysis::ORIGINAL, 0, "little far");
    EXPECT_EQ(7, mAnalyzer.DividedLines());
    // Shows that the saved work does not leave an old analysis in place: the edited line reports
    // its new last word.
    EXPECT_EQ("far", mSong.Line(SongAnalysis::ORIGINAL, 0).lastWord);
    EXPECT_EQ(3, mSong.Line(SongAnalysis::ORIGINAL, 0).syllables);
}

// Editing one line re-marks its stanza exactly as a full analysis would.
TEST_F(AnalysisTest, LineEditsKeepTheSchemeOfAFullAnalysis) {
    const std::string original = "star\nday\nfar\nway\n\nlight\nnight\n\nup\ncup";
    mSong.SetText(SongAnalysis::ORIGINAL, original);
    mSong.SetText(SongAnalysis::PARODY, "cup\nhot\nup\npot\n\nday\nway\n\nfar\nstar");
    mSong.SetLine(SongAnalysis::PARODY, 2, "pot");
    mSong.SetLine(SongAnalysis::ORIGINAL, 6, "today");
    mSong.SetLine(SongAnalysis::ORIGINAL, 4, "the day");  // joins two stanzas

    // These texts are the results of the edits above, written out by hand; a change to an edit
    // needs the same change here. Sharing the analyzer is fine, as the marks belong to each song.
    SongAnalysis fresh(mAnalyzer);
    fresh.SetText(SongAnalysis::ORIGINAL, "star\nday\nfar\nway\nthe day\nlight\ntoday\n\nup\ncup");
    fresh.SetText(SongAnalysis::PARODY, "cup\nhot\npot\npot\n\nday\nway\n\nfar\nstar");
    for (SongAnalysis::Pane pane : {SongAnalysis::ORIGINAL, SongAnalysis::PARODY})
        for (int i = 0; i < 10; i++) {
            EXPECT_EQ(fresh.Mark(pane, i).letter, mSong.Mark(pane, i).letter) << pane << " " << i;
            EXPECT_EQ(fresh.Mark(pane, i).broken, mSong.Mark(pane, i).broken) << pane << " " << i;
        }
}

// Both panes at once (a file opened) mark the scheme once and give what
// the panes one after the other give, over texts already read or not.
TEST_F(AnalysisTest, BothPanesAtOnceGiveWhatOnePaneAfterTheOtherGives) {
    // The later songs have parody lines with no original line beside them: one extra line, then a
    // whole parody against an empty original.
    const char* songs[][2] = {
        {"star\nday\nfar\nway\n\nlight\nnight", "cup\nhot\nup\npot\n\nday\nzorble"},
        {"little star\nhow you are", "coffee cup\nwake me up\nan extra line"},
        {"", "a parody without an original"},
    };
    // Lives across the loop, so each SetSong replaces the song before it and anything left over
    // would show. inTurn starts empty each time.
    SongAnalysis atOnce(mAnalyzer);
    for (const auto& song : songs) {
        SongAnalysis inTurn(mAnalyzer);
        inTurn.SetText(SongAnalysis::ORIGINAL, song[0]);
        inTurn.SetText(SongAnalysis::PARODY, song[1]);
        atOnce.SetSong(song[0], song[1]);
        for (SongAnalysis::Pane pane : {SongAnalysis::ORIGINAL, SongAnalysis::PARODY}) {
            // The line loop reads both songs up to this count, so a mismatch has to end the test
            // first.
            ASSERT_EQ(inTurn.LineCount(pane), atOnce.LineCount(pane)) << song[0];
            EXPECT_TRUE(inTurn.Counts(pane) == atOnce.Counts(pane)) << song[0];
            for (int i = 0; i < inTurn.LineCount(pane); i++) {
                EXPECT_EQ(inTurn.Line(pane, i).syllables, atOnce.Line(pane, i).syllables) << song[0] << " " << i;
                EXPECT_EQ(inTurn.Mark(pane, i).letter, atOnce.Mark(pane, i).letter) << song[0] << " " << i;
                EXPECT_EQ(inTurn.Mark(pane, i).broken, atOnce.Mark(pane, i).broken) << song[0] << " " << i;
                EXPECT_EQ(inTurn.Mark(pane, i).partner, atOnce.Mark(pane, i).partner) << song[0] << " " << i;
            }
        }
    }
}

// A word is a token with a letter or a digit: dashes, lone apostrophes and
// punctuation between separators are none.
TEST_F(AnalysisTest, WordsOfALine) {
    // Apostrophes inside a token do not split it, so "rock'n'roll" is one word, and letters
    // outside ASCII count as letters. A numeral is one word here, however many words it is spoken
    // as: "in 1999 again" gives 3.
    const struct {
        const char* line;
        int words;
    } cases[] = {
        {"Twinkle, twinkle, little star,", 4},
        {"rock'n'roll - yeah!", 2},
        {"don\xE2\x80\x99t stop \xE2\x80\x94 ' go", 3},
        {"caf\xC3\xA9 au lait", 3},
        {"\xD0\xBB\xD1\x8E\xD0\xB1\xD0\xBB\xD1\x8E", 1},
        {"in 1999 again", 3},
        {"  ... !! ", 0},
        {"", 0},
    };
    for (const auto& k : cases) EXPECT_EQ(k.words, mAnalyzer.Analyze(k.line).words) << k.line;
}

// The counts of a pane follow line edits without dividing the other lines again.
TEST_F(AnalysisTest, PaneCountsFollowLineEdits) {
    mSong.SetText(SongAnalysis::PARODY, "cup of tea\n\n...\nhot day");
    PaneCounts counts = SongCounts::Of(mSong, SongAnalysis::PARODY);
    EXPECT_EQ(2, counts.lines) << "blank lines and punctuation are no lines of the song";
    EXPECT_EQ(5, counts.words);
    EXPECT_EQ(mSong.Line(SongAnalysis::PARODY, 0).syllables + mSong.Line(SongAnalysis::PARODY, 3).syllables,
              counts.syllables);
    const long divided = mAnalyzer.DividedLines();
    // Turns a line of punctuation into one with two words, so lines go from 2 to 3 and words from
    // 5 to 7, for a single new division.
    mSong.SetLine(SongAnalysis::PARODY, 2, "a cup");
    counts = SongCounts::Of(mSong, SongAnalysis::PARODY);
    EXPECT_EQ(3, counts.lines);
    EXPECT_EQ(7, counts.words);
    EXPECT_EQ(divided + 1, mAnalyzer.DividedLines());
    // A count of one takes the singular, as in "1 syllable" and "1 line" beside "7 words".
    EXPECT_EQ("7 words, 1 syllable, 1 line", SongCounts::Describe({1, 7, 1}));
}

// The counts kept through a seeded walk of line edits, texts set anew and
// lines added past the end are always the sum over the pane's lines.
TEST_F(AnalysisTest, KeptCountsAreTheSumOfTheLines) {
    // The empty and punctuation entries make lines drop out of the counts and come back as they
    // are overwritten.
    const char* const pool[] = {"", "...", "cup of tea", "a hot day", "little star", "how I wonder what you are"};
    // Adds up the pane from its lines each time, independent of the totals the song keeps.
    auto summed = [&](SongAnalysis::Pane pane) {
        PaneCounts sum;
        for (int i = 0; i < mSong.LineCount(pane); i++) sum.Add(mSong.Line(pane, i), 1);
        return sum;
    };
    // A fixed seed gives the same walk on every run, so the step number in a failure message is
    // enough to reproduce it. Taking remainders of the raw numbers keeps it the same across
    // standard libraries, which a distribution would not promise.
    std::mt19937 random(11);
    mSong.SetText(SongAnalysis::PARODY, "cup of tea\n\nhot day");
    for (int step = 0; step < 200; step++) {
        const auto pane = static_cast<SongAnalysis::Pane>(random() % 2);
        const std::string line = pool[random() % std::size(pool)];
        // Steps 49, 99, 149 and 199 set a whole pane to two equal lines. The other steps write to
        // one of rows 0 to 11, often past the end, so the pane has to grow.
        if (step % 50 == 49) mSong.SetText(pane, line + "\n" + line);
        else mSong.SetLine(pane, static_cast<int>(random() % 12), line);
        // Both panes are checked after each step, so an edit that disturbs the other pane's totals
        // is caught at once.
        for (SongAnalysis::Pane p : {SongAnalysis::ORIGINAL, SongAnalysis::PARODY})
            ASSERT_EQ(SongCounts::Of(mSong, p), summed(p)) << "step " << step;
    }
    // After Forget the counts must equal a default PaneCounts, with nothing kept from the walk.
    mSong.Forget();
    EXPECT_EQ(SongCounts::Of(mSong, SongAnalysis::PARODY), PaneCounts());
}

// An edit before a line's last word marks nothing again; the marks stay
// those of a full analysis, partners included.
TEST_F(AnalysisTest, EditsBeforeTheLastWordKeepTheMarks) {
    mSong.SetText(SongAnalysis::ORIGINAL, "little star\nthe day\nfar\nway");
    mSong.SetText(SongAnalysis::PARODY, "cup\nhot\nup\npot");
    // The line still ends in star, so its rhyme cannot change, but it goes from three syllables to
    // four.
    mSong.SetLine(SongAnalysis::ORIGINAL, 0, "little bright star");
    mSong.SetLine(SongAnalysis::PARODY, 1, "so hot");
    mSong.SetLine(SongAnalysis::PARODY, 3, "a pot");
    mSong.SetLine(SongAnalysis::PARODY, 3, "a cut");  // the last word changes: marked again

    SongAnalysis fresh(mAnalyzer);
    fresh.SetText(SongAnalysis::ORIGINAL, "little bright star\nthe day\nfar\nway");
    fresh.SetText(SongAnalysis::PARODY, "cup\nso hot\nup\na cut");
    for (SongAnalysis::Pane pane : {SongAnalysis::ORIGINAL, SongAnalysis::PARODY})
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(fresh.Mark(pane, i).letter, mSong.Mark(pane, i).letter) << pane << " " << i;
            EXPECT_EQ(fresh.Mark(pane, i).broken, mSong.Mark(pane, i).broken) << pane << " " << i;
            EXPECT_EQ(fresh.Mark(pane, i).partner, mSong.Mark(pane, i).partner) << pane << " " << i;
        }
    EXPECT_EQ(fresh.Line(SongAnalysis::ORIGINAL, 0).syllables, mSong.Line(SongAnalysis::ORIGINAL, 0).syllables);
}

TEST(EndRhymeRule, SameWordOrSameRhymeKey) {
    // Fills only the two fields this rule is tested on and leaves the others at their defaults, so
    // no word list is needed.
    auto line = [](const char* word, const char* key) {
        LineAnalysis a;
        a.lastWord = word;
        a.rhymeKey = key;
        return a;
    };
    EXPECT_TRUE(EndRhymeRule::Rhymes(line("star", "AA R"), line("far", "AA R")));
    EXPECT_TRUE(EndRhymeRule::Rhymes(line("blick", ""), line("blick", "")));
    // Two empty keys are not a match; otherwise any two words without a key would rhyme.
    EXPECT_FALSE(EndRhymeRule::Rhymes(line("blick", ""), line("click", "")));
    EXPECT_FALSE(EndRhymeRule::Rhymes(line("star", "AA R"), line("day", "EY")));
    // Equal last words count only when there is a word, so two blank lines do not rhyme.
    EXPECT_FALSE(EndRhymeRule::Rhymes(line("", ""), line("", "")));
}

}  // namespace
