/*
 * Checks how rhyming words are grouped within stanzas, and that regrouping after an edit agrees
 * with grouping from scratch. Most tests feed lines to SetLines and then read Members, either
 * directly or through Shown, which turns a result into a short string with letters in place of
 * group ids. Others follow ids, colour slots, the list of changed lines that SetLines returns and
 * the running count of lines read. The two dictionaries are loaded once and shared by the whole
 * suite, while each test starts with its own empty groups.
 */
#include "RhymeDictionary.h"
#include "RhymeGroups.h"
#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Fixture(const char* name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/analysis/" + name; }

class RhymeGroupsTest : public testing::Test {
protected:
    // Runs before the first fixture object is built, so the initialiser of mGroups already finds
    // both pointers set.
    static void SetUpTestSuite() {
        sSyllables = new SyllableDictionary(Fixture("rhymegroups_words.txt").c_str());
        sSyllables->SetTrace(false);
        sRhymes = new RhymeDictionary(Fixture("rhymegroups.dict").c_str());
    }
    // Runs after the last test, when no mGroups is left holding these pointers.
    static void TearDownTestSuite() {
        delete sSyllables;
        delete sRhymes;
    }

    // Each grouped word's rhyming part with its group's letter (A, B, ... in
    // order of first appearance), lines parted by " | ".
    static std::string Shown(const RhymeGroups& groups, const std::vector<std::string>& lines) {
        // Group ids may be any numbers and may differ between two objects that group alike; naming
        // them by first appearance makes their results comparable as text.
        std::map<int, char> letters;
        std::string out;
        for (int l = 0; l < groups.LineCount(); l++) {
            if (l) out += " | ";
            bool first = true;
            for (const RhymeGroups::Member& m : groups.Members(l)) {
                // The right side of an assignment is evaluated first (C++17), so the size is read
                // before the new entry goes in: the first group gets A, the second B.
                if (!letters.count(m.group)) letters[m.group] = static_cast<char>('A' + letters.size());
                // Cuts from the rhyme's start to the word's end. For "today" at 0 with length 5
                // and its rhyme starting at 2, that is 0 + 5 - 2 = 3 bytes, "day".
                out += (first ? "" : " ") +
                       lines[static_cast<size_t>(l)].substr(static_cast<size_t>(m.rhymeStart),
                                                            static_cast<size_t>(m.start + m.length - m.rhymeStart)) +
                       ":" + letters[m.group];
                first = false;
            }
        }
        return out;
    }

    static SyllableDictionary* sSyllables;
    static RhymeDictionary* sRhymes;
    RhymeGroups mGroups{sRhymes, sSyllables};
};

SyllableDictionary* RhymeGroupsTest::sSyllables = nullptr;
RhymeDictionary* RhymeGroupsTest::sRhymes = nullptr;

TEST_F(RhymeGroupsTest, GroupsRhymingWordsOfAStanza) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* shown;
    };
    // In `shown`, a word without a group is left out, but its line still has its place between the
    // bars: two lines without rhymes give " | ". In "night and day" over "light of day, a way",
    // night comes first and takes A, day takes B, and the second line reuses both letters.
    const Case cases[] = {
        {"end rhymes", {"What a day", "on our Way!"}, "day:A | Way:A"},
        {"internal rhymes", {"the night is bright", "a cup so hot"}, "night:A bright:A | "},
        {"end and internal, two groups",
         {"night and day", "light of day, a way"},
         "night:A day:B | light:A day:B way:B"},
        {"the rhyming syllable of a longer word", {"a day", "today"}, "day:A | day:A"},
        {"any pronunciation", {"we give", "we live"}, "give:A | live:A"},
        {"multisyllabic: vowels for vowels", {"so happy", "my daddy"}, "happy:A | daddy:A"},
        {"multisyllabic ever / better", {"ever", "better"}, "ever:A | better:A"},
        {"a perfect rhyme of four syllables", {"ordinary", "extraordinary"}, "ordinary:A | ordinary:A"},
        {"no rhyme", {"a cup", "so hot"}, " | "},
        {"the same word repeated is no rhyme", {"my love", "my love"}, " | "},
        {"repeats join a real rhyme", {"day", "day", "way"}, "day:A | day:A | way:A"},
        {"function words rhyme at a line's end", {"I love you", "what to do"}, "you:A | to:A do:A"},
        {"function words inside lines only", {"to you and the cup"}, ""},
        {"a function word joins a content word", {"my sky"}, "my:A sky:A"},
        {"function words join a perfect rhyme", {"free to be me"}, "free:A be:A me:A"},
        {"a function word inside a line by its ordinary form only", {"the sea", "the cup"}, " | "},
        // (the first "the" is the same word as the group's: repeats join, as "day" above)
        {"at a line's end by any form", {"the sea", "to the"}, "the:A sea:A | the:A"},
        {"at a line's end by any form, no repeat", {"a sea", "to the"}, "sea:A | the:A"},
        {"stanzas part rhymes", {"night", "", "light"}, " |  | "},
        {"unknown words", {"zorble night", "zorble"}, " | "},
        {"an elided form rhymes as the word it stands for", {"the curl'd", "the world"}, "curl'd:A | world:A"},
        {"curly apostrophes and accents", {"caf\xc3\xa9 night", "light"}, "night:A | light:A"},
    };
    // A new object for each case, since groups kept from an earlier case could carry over their
    // ids.
    for (const Case& c : cases) {
        RhymeGroups groups(sRhymes, sSyllables);
        groups.SetLines(c.lines);
        EXPECT_EQ(Shown(groups, c.lines), c.shown) << c.what;
    }
}

TEST_F(RhymeGroupsTest, TwoGroupsOfAStanzaTakeDifferentColours) {
    mGroups.SetLines({"night and day", "light of way"});
    const std::vector<RhymeGroups::Member>& first = mGroups.Members(0);
    // An assertion that stops the test, because the lines below index both members.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(mGroups.Slot(first[0].group), mGroups.Slot(first[1].group));
    EXPECT_EQ(mGroups.Sound(first[0].group), "P AY T");
    EXPECT_EQ(mGroups.Sound(first[1].group), "P EY");
}

// While the song is typed a group keeps its id, and so its colour: a new
// group before it takes another, and a rhyme lost and found again comes
// back in the same colour.
TEST_F(RhymeGroupsTest, AGroupKeepsItsColourUnderAnEdit) {
    mGroups.SetLines({"the night", "is bright"});
    const int night = mGroups.Members(0)[0].group;
    const int slot = mGroups.Slot(night);
    mGroups.SetLines({"a day, a way,", "the night", "is bright"});
    EXPECT_EQ(mGroups.Members(1)[0].group, night);
    EXPECT_EQ(mGroups.Slot(night), slot);
    EXPECT_NE(mGroups.Members(0)[0].group, night);
    // "brig" leaves "night" without a partner, so the group has no members at all until the next
    // call brings it back under its old id.
    mGroups.SetLines({"a day, a way,", "the night", "is brig"});
    EXPECT_TRUE(mGroups.Members(1).empty());
    mGroups.SetLines({"a day, a way,", "the night", "is bright"});
    EXPECT_EQ(mGroups.Members(1)[0].group, night);
    EXPECT_EQ(mGroups.Slot(night), slot);
}

// Only a changed line is read again; the lines whose colours change are
// the changed ones and their stanza's lines that lost or gained a rhyme.
TEST_F(RhymeGroupsTest, ReadsAndReportsOnlyChangedLines) {
    const std::vector<std::string> song = {"the night", "is bright", "", "a cup", "so hot", "", "a day", "away"};
    // On the first call every line is new, blank ones included, so all are reported.
    EXPECT_EQ(mGroups.SetLines(song).size(), song.size());
    // Taken after the first reading, so that the checks below count only what the edits add.
    const long read = mGroups.ReadLines();
    std::vector<std::string> edited = song;
    edited[1] = "is brig";
    EXPECT_EQ(mGroups.SetLines(edited), (std::vector<int>{0, 1}));
    EXPECT_EQ(mGroups.ReadLines(), read + 1);
    edited[4] = "so hot, so hot";  // no rhyme gained: only the line itself
    EXPECT_EQ(mGroups.SetLines(edited), (std::vector<int>{4}));
    EXPECT_EQ(mGroups.SetLines(edited), (std::vector<int>{}));
    // One more line for each of the two edits, and none for the repeated call with the same lines.
    EXPECT_EQ(mGroups.ReadLines(), read + 2);
}

TEST_F(RhymeGroupsTest, ALineThatBecomesBlankPartsTheStanza) {
    mGroups.SetLines({"night", "cup", "light"});
    EXPECT_EQ(mGroups.Members(2).size(), 1u);
    EXPECT_EQ(mGroups.SetLines({"night", "", "light"}), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mGroups.Members(0).empty());
    EXPECT_TRUE(mGroups.Members(2).empty());
}

// A seeded walk of one-line edits, told only the edited line as after a
// keystroke, lines becoming blank or not so stanzas part and join: the
// groups always read as those of the whole song read afresh, and every
// line whose members changed is reported.
TEST_F(RhymeGroupsTest, EditedLinesGroupAsTheWholeSongReadAfresh) {
    // The empty string makes a line blank, which splits a stanza; replacing it later joins the
    // parts again.
    const char* const pool[] = {"",         "the night",     "is bright", "a cup",  "so hot",
                                "a day",    "away today",    "ever",      "better", "so happy",
                                "my daddy", "free to be me", "I love you"};
    // A fixed seed, with plain remainders instead of a library distribution, gives the same walk
    // on every platform, so a failing step can be repeated.
    std::mt19937 random(7);
    std::vector<std::string> lines;
    for (int i = 0; i < 40; i++) lines.push_back(pool[random() % std::size(pool)]);
    mGroups.SetLines(lines);
    for (int step = 0; step < 300; step++) {
        const int at = static_cast<int>(random() % lines.size());
        // The draw may pick the text already there, so edits that change nothing are covered too.
        lines[static_cast<size_t>(at)] = pool[random() % std::size(pool)];
        // Copied before the call, since SetLines replaces the members being compared.
        std::vector<std::vector<RhymeGroups::Member>> before;
        for (int l = 0; l < mGroups.LineCount(); l++) before.push_back(mGroups.Members(l));
        const std::vector<int> changed = mGroups.SetLines(lines, at, at);
        RhymeGroups fresh(sRhymes, sSyllables);
        fresh.SetLines(lines);
        // Compared through Shown because the edited object keeps older ids that a fresh one need
        // not share.
        ASSERT_EQ(Shown(mGroups, lines), Shown(fresh, lines)) << "step " << step << ", line " << at;
        for (int l = 0; l < mGroups.LineCount(); l++) {
            const bool reported = std::count(changed.begin(), changed.end(), l) > 0;
            // Works one way only: a changed line that goes unreported fails, while a line reported
            // without a change passes.
            ASSERT_TRUE(reported || mGroups.Members(l) == before[static_cast<size_t>(l)])
                << "step " << step << ", line " << l;
        }
    }
}

TEST_F(RhymeGroupsTest, WithoutADictionaryNothingGroups) {
    RhymeGroups groups(nullptr, nullptr);
    // The newline at the end closes the second line and does not start a third.
    groups.SetText("night\nlight\n");
    EXPECT_EQ(groups.LineCount(), 2);
    EXPECT_TRUE(groups.Members(0).empty());
    EXPECT_TRUE(groups.Members(5).empty());
}

}  // namespace
