// The rhyme-scheme marking against the plain quadratic rule it replaced
// (kept here as the reference): every letter, partner and broken mark the
// same for stanzas of song size, whatever their last words and rhyme keys.
#include "EndRhymeRule.h"
#include "RhymeScheme.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The former marking: each line compared with every earlier line of its
// stanza, each parody line with every other line of its letter.
void ReferenceMark(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                   std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks) {
    const int n = static_cast<int>(original.size());
    originalMarks.assign(original.size(), SchemeMark());
    parodyMarks.assign(parody.size(), SchemeMark());
    for (int first = 0; first < n;) {
        if (original[first].blank) {
            first++;
            continue;
        }
        int end = first;
        while (end < n && !original[end].blank) end++;
        char next = 'A';
        for (int i = first; i < end; i++) {
            SchemeMark& mark = originalMarks[i];
            if (original[i].lastWord.empty()) continue;
            for (int j = first; j < i; j++) {
                SchemeMark& earlier = originalMarks[j];
                if (earlier.letter && EndRhymeRule::Rhymes(original[j], original[i])) {
                    mark.letter = earlier.letter;
                    if (mark.partner < 0) mark.partner = j;
                    if (earlier.partner < 0) earlier.partner = i;
                }
            }
            if (!mark.letter) {
                mark.letter = next;
                if (next < 'Z') next++;
            }
        }
        const int last = std::min(end, static_cast<int>(parody.size()));
        for (int i = first; i < last; i++) {
            SchemeMark& mark = parodyMarks[i];
            mark.letter = originalMarks[i].letter;
            if (!mark.letter) continue;
            bool hasOthers = false, rhymes = false;
            for (int j = first; j < last; j++) {
                if (j == i || originalMarks[j].letter != mark.letter || parody[j].lastWord.empty()) continue;
                if (mark.partner < 0) mark.partner = j;
                hasOthers = true;
                if (EndRhymeRule::RhymesOrNearly(parody[i], parody[j])) {
                    rhymes = true;
                    mark.partner = j;
                    break;
                }
            }
            if (mark.partner < 0) mark.partner = originalMarks[i].partner;
            mark.broken = !parody[i].lastWord.empty() && hasOthers && !rhymes;
        }
        first = end;
    }
}

// A line with the given last word and rhyme key (either may be empty).
LineAnalysis Line(const std::string& word, const std::string& key, bool blank = false) {
    LineAnalysis line;
    line.blank = blank;
    line.lastWord = word;
    line.rhymeKey = key;
    return line;
}

// Random panes of short stanzas: a few words, most with their own key, some
// sharing one, some without; now and then a word with a key of another
// word's, so that "same word" and "same key" do not always agree.
std::vector<LineAnalysis> RandomPane(std::mt19937& random, int lines) {
    static const char* words[] = {"star", "far", "are", "day", "way", "night", "light", "cup", "up", "zorble", "", ""};
    static const char* keys[] = {"AA R", "AA R", "AA R", "EY", "EY", "AY T", "AY T", "AH P", "AH P", "", "", ""};
    std::vector<LineAnalysis> pane;
    for (int i = 0; i < lines; i++) {
        const int w = static_cast<int>(random() % 12);
        if (random() % 9 == 0) {
            pane.push_back(Line("", "", true));
        } else if (random() % 13 == 0) {
            pane.push_back(Line(words[w], keys[random() % 12]));
        } else {
            pane.push_back(Line(words[w], keys[w]));
        }
    }
    return pane;
}

TEST(RhymeScheme, MarksAsThePlainRuleDoesForStanzasOfSongSize) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 3000; round++) {
        const int lines = 1 + static_cast<int>(random() % 32);
        std::vector<LineAnalysis> original = RandomPane(random, lines);
        std::vector<LineAnalysis> parody = RandomPane(random, static_cast<int>(random() % (lines + 3)));
        std::vector<SchemeMark> expected[2], marks[2];
        ReferenceMark(original, parody, expected[0], expected[1]);
        RhymeScheme::MarkAll(original, parody, marks[0], marks[1]);
        for (int pane = 0; pane < 2; pane++) {
            ASSERT_EQ(expected[pane].size(), marks[pane].size());
            for (size_t i = 0; i < marks[pane].size(); i++) {
                EXPECT_EQ(expected[pane][i].letter, marks[pane][i].letter) << round << " pane " << pane << " " << i;
                EXPECT_EQ(expected[pane][i].partner, marks[pane][i].partner) << round << " pane " << pane << " " << i;
                EXPECT_EQ(expected[pane][i].broken, marks[pane][i].broken) << round << " pane " << pane << " " << i;
            }
        }
        if (HasFailure()) break;
    }
}

// A stanza of thousands of lines: letters as before, and a parody line
// whose only rhyme is far away in its letter's group still keeps it.
TEST(RhymeScheme, ALongStanzaKeepsTheLettersAndFindsDistantRhymes) {
    std::vector<LineAnalysis> original, parody;
    for (int i = 0; i < 4000; i++) {
        original.push_back(i % 2 ? Line("far", "AA R") : Line("day", "EY"));
        parody.push_back(i % 2 ? Line("word" + std::to_string(i), "") : Line("way", "EY"));
    }
    parody[1] = Line("cup", "AH P");
    parody[3999] = Line("up", "AH P");
    std::vector<SchemeMark> expected[2], marks[2];
    ReferenceMark(original, parody, expected[0], expected[1]);
    RhymeScheme::MarkAll(original, parody, marks[0], marks[1]);
    for (size_t i = 0; i < original.size(); i++) {
        ASSERT_EQ(expected[0][i].letter, marks[0][i].letter) << i;
        ASSERT_EQ(expected[0][i].partner, marks[0][i].partner) << i;
        ASSERT_EQ(expected[1][i].letter, marks[1][i].letter) << i;
    }
    EXPECT_FALSE(marks[1][1].broken);
    EXPECT_EQ(3999, marks[1][1].partner);
    EXPECT_FALSE(marks[1][3999].broken);
    EXPECT_TRUE(marks[1][5].broken);
    EXPECT_FALSE(marks[1][6].broken);
}

}  // namespace
