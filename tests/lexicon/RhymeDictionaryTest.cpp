/*
 * Checks a pronouncing dictionary read from a text file, and the pool allocator beside it. Most
 * tests share a fixture that loads one small dictionary: a lookup yields an entry, the entry goes
 * into the rhyme search, and the resulting list is compared name by name or turned into text. The
 * later tests mostly write scratch dictionaries, to see what is kept and what is reported when
 * lines are damaged or oversized or the file is nearly empty. Lists hold pointers, so the entries
 * behind them must outlive the list.
 */
#include "BlockAllocator.h"
#include "LexiconTestFiles.h"
#include "RhymeDictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Copies the names into strings, so that a comparison goes by content and not by pointer. List
// order is kept, which makes each such comparison a check of the order too.
std::vector<std::string> Names(List<Word*>& words) {
    std::vector<std::string> names;
    for (int i = 0; i < words.mCount; i++) names.push_back(words.mpItems[i]->mName);
    return names;
}

// The listing arrives in a buffer the caller has to release with free(), so the text is copied out
// first. A null header is allowed and leaves the heading out.
std::string Listing(RhymeDictionary& dict, List<Word*>& rhymes, const char* header) {
    char* text = dict.GetFormattedRhymesListing(rhymes, header);
    std::string s = text;
    free(text);
    return s;
}

class RhymeDictionaryTest : public testing::Test {
protected:
    RhymeDictionaryTest() : mDict(Fixture("rhymes.dict").c_str()) {}
    RhymeDictionary mDict;
};

}  // namespace

TEST_F(RhymeDictionaryTest, LoadsLetterLinesOnlyInFileOrder) {
    std::vector<std::string> expected = {"ACROBAT", "BROTHER", "CAP",  "CAT",     "COMBAT", "HAT",
                                         "MOTHER",  "NATION",  "READ", "READ(1)", "RED",    "THAT"};
    EXPECT_EQ(Names(mDict.mWords), expected);
}

TEST_F(RhymeDictionaryTest, FindsWordsIgnoringCase) {
    // A null `found` means the lookup must fail. "aardvark" sorts before the first entry and
    // "zebra" after the last, so both ends of the list are tried.
    struct {
        const char* key;
        const char* found;
    } cases[] = {
        {"mother", "MOTHER"},  {"Mother", "MOTHER"},   {"MOTHER", "MOTHER"},   {"mothers'", nullptr},
        {"read", "READ"},      {"read(1)", "READ(1)"}, {"acrobat", "ACROBAT"}, {"that", "THAT"},
        {"aardvark", nullptr}, {"zebra", nullptr},     {"", nullptr},
    };
    for (const auto& c : cases) {
        Word* w = mDict.GetWord(c.key);
        if (!c.found) {
            EXPECT_EQ(w, nullptr) << c.key;
        } else {
            ASSERT_NE(w, nullptr) << c.key;
            EXPECT_STREQ(w->mName, c.found);
        }
    }
}

TEST_F(RhymeDictionaryTest, RhymesShareThePhonesFromTheLastPrimaryStress) {
    // The word asked for is part of its own result: "cat" gets CAT back, and "read" gets nothing
    // else.
    struct {
        const char* word;
        std::vector<std::string> rhymes;
    } cases[] = {
        // ACROBAT's stressed vowel has six phones after it; CAP ends differently.
        {"cat", {"CAT", "COMBAT", "HAT", "THAT"}},
        // ER0 against ER2: stress digits after the primary stress do not matter.
        {"mother", {"BROTHER", "MOTHER"}},
        // Alternates rhyme in their own right.
        {"red", {"READ(1)", "RED"}},
        {"read", {"READ"}},
    };
    for (const auto& c : cases) {
        List<Word*> rhymes;
        mDict.GetRhymes(mDict.GetWord(c.word), rhymes);
        EXPECT_EQ(Names(rhymes), c.rhymes) << c.word;
    }
    EXPECT_TRUE(mDict.DoesRhyme(mDict.GetWord("brother"), mDict.GetWord("mother")));
    EXPECT_FALSE(mDict.DoesRhyme(mDict.GetWord("cat"), mDict.GetWord("acrobat")));
    EXPECT_FALSE(mDict.DoesRhyme(mDict.GetWord("cat"), mDict.GetWord("cap")));
    // A later primary stress moves the tail: "ER1" alone no longer rhymes with MOTHER.
    char other[] = "OTHER  AH1 DH ER1";
    // A Word can be built straight from a line in the dictionary's format. Here the last primary
    // stress is on ER1, so the tail is that one vowel, while MOTHER's tail starts at its AH1.
    Word w(other);
    EXPECT_FALSE(mDict.DoesRhyme(&w, mDict.GetWord("mother")));
}

TEST_F(RhymeDictionaryTest, LongTailsAreComparedPhoneByPhone) {
    // Same length and same first four phones after the stress as ACROBAT;
    // only the full tail decides.
    struct {
        // The first line differs from ACROBAT before the stress (K L) and in a later stress digit,
        // neither of which counts. The second ends in D instead of T, and the third has P in place
        // of B.
        const char* line;
        std::vector<std::string> rhymes;
    } cases[] = {
        {"X  K L AE1 K R AH0 B AE0 T", {"ACROBAT"}},
        {"X  AE1 K R AH0 B AE2 D", {}},
        {"X  AE1 K R AH0 P AE2 T", {}},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        // The Word gets a writable copy of the line, declared before it and so destroyed after it.
        Word w(&line[0]);
        List<Word*> rhymes;
        // The word searched for need not belong to the dictionary. The result holds dictionary
        // entries only, so X itself does not show up.
        mDict.GetRhymes(&w, rhymes);
        EXPECT_EQ(Names(rhymes), c.rhymes) << c.line;
    }
}

TEST_F(RhymeDictionaryTest, GetRhymesAppendsToTheList) {
    List<Word*> rhymes;
    // NATION does not rhyme with RED, so finding it still in front shows that the search neither
    // clears nor reorders what the list held.
    rhymes.Add(mDict.GetWord("nation"));
    mDict.GetRhymes(mDict.GetWord("red"), rhymes);
    EXPECT_EQ(Names(rhymes), (std::vector<std::string>{"NATION", "READ(1)", "RED"}));
}

TEST_F(RhymeDictionaryTest, ListsRhymesGroupedBySyllableCount) {
    List<Word*> rhymes;
    mDict.GetRhymes(mDict.GetWord("cat"), rhymes);
    EXPECT_EQ(Listing(mDict, rhymes, "Rhymes for Cat:"),
              "rhymes for cat:\n\n1 syllable:\ncat, hat, that\n\n2 syllables:\ncombat\n\n");

    List<Word*> red;
    mDict.GetRhymes(mDict.GetWord("red"), red);
    EXPECT_EQ(Listing(mDict, red, nullptr), "1 syllable:\nread(1), red\n\n");

    // With no rhymes only the heading and its blank line remain, and without a heading the text is
    // empty.
    List<Word*> none;
    EXPECT_EQ(Listing(mDict, none, "Rhymes for xyz:"), "rhymes for xyz:\n\n");
    EXPECT_EQ(Listing(mDict, none, nullptr), "");
    // Only ASCII letters are lowered: a UTF-8 word keeps its bytes.
    EXPECT_EQ(Listing(mDict, none, "Rhymes for Caf\xC3\xA9:"), "rhymes for caf\xC3\xA9:\n\n");
}

TEST_F(RhymeDictionaryTest, ListsLongWordsInTheirOwnGroups) {
    // Twenty-one and twenty-five syllables: beyond the usual twenty groups.
    std::string line21 = "LONG  AH1";
    for (int i = 0; i < 20; i++) line21 += " AH0";
    std::string line25 = "LONGER  AH1";
    for (int i = 0; i < 24; i++) line25 += " AH0";
    Word w21(&line21[0]);
    Word w25(&line25[0]);
    List<Word*> rhymes;
    // The longest word goes in first, so the rising order of the groups must come from the listing
    // and not from the list.
    rhymes.Add(&w25);
    rhymes.Add(mDict.GetWord("cat"));
    rhymes.Add(&w21);
    EXPECT_EQ(Listing(mDict, rhymes, nullptr), "1 syllable:\ncat\n\n21 syllables:\nlong\n\n25 syllables:\nlonger\n\n");
}

TEST(RhymeDictionaryFile, MissingFileLeavesTheDictionaryEmpty) {
    // The constructor reads the file, so capturing has to start before the dictionary is built.
    testing::internal::CaptureStderr();
    RhymeDictionary dict("/nonexistent/cmudict.0.7a");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: could not open /nonexistent/cmudict.0.7a for reading\n");
    EXPECT_EQ(dict.mWords.mCount, 0);
    EXPECT_EQ(dict.GetWord("cat"), nullptr);
}

TEST(RhymeDictionaryFile, SkipsOversizedEntriesWithAMessage) {
    // Both entries are one past their limit: 32 letters against 31, and K, AE1 and 31 T's, 33
    // phones, against 32. DOG stands after them to show that loading goes on.
    std::string longName(32, 'B');
    std::string manyPhones = "CAT  K AE1";
    for (int i = 0; i < 31; i++) manyPhones += " T";
    ScratchFile file("A  EY1\n" + longName + "  B IY1\n" + manyPhones + "\nDOG  D AO1 G\n");
    testing::internal::CaptureStderr();
    RhymeDictionary dict(file.path());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Skipping pronunciation entry with a name longer than 31 characters -->" + longName),
              std::string::npos);
    EXPECT_NE(err.find("Skipping pronunciation entry with more than 32 phones -->CAT  K AE1 T"), std::string::npos);
    EXPECT_EQ(Names(dict.mWords), (std::vector<std::string>{"A", "DOG"}));
}

// A damaged line ended the program a few seconds after the window showed.
// It is left out, the rest serves, and the damage is told once: the file,
// the first bad line with its number, and how many more.
TEST(RhymeDictionaryFile, DamagedLinesAreLeftOutAndToldOnce) {
    ScratchFile file(";;; a comment\nA  AH0\nCAT  K AE1 T\nDOG  D AO1 X\nHAT  HH AE1 T\nZ\x1b[31m  Z IY0\n");
    RhymeDictionary dict(file.path());
    EXPECT_EQ(Names(dict.mWords), (std::vector<std::string>{"CAT", "HAT"}));
    EXPECT_EQ(std::string(file.path()) + ", line 2: no primary stress: \"A  AH0\" (and 2 more damaged lines)",
              dict.Damage());
    ScratchFile garbled("CAT\x1b[31m  K AE1 T\x07\n");
    RhymeDictionary other(garbled.path());
    EXPECT_EQ(std::string(garbled.path()) + ", line 1: an unknown phone: \"CAT\\x1b[31m  K AE1 T\\x07\"",
              other.Damage())
        << "the line's bytes are shown escaped";
    ScratchFile good("CAT  K AE1 T\n");
    EXPECT_EQ("", RhymeDictionary(good.path()).Damage());
}

TEST(RhymeDictionaryFile, AnEmptyOrOneEntryDictionaryAnswers) {
    ScratchFile empty("");
    RhymeDictionary none(empty.path());
    EXPECT_EQ(none.GetWord("a"), nullptr);
    ScratchFile one("CAT  K AE1 T\n");
    RhymeDictionary single(one.path());
    ASSERT_NE(single.GetWord("Cat"), nullptr);
    // "Dog" sorts after the single entry and "Bat" before it, so the search has to stop on either
    // side.
    EXPECT_EQ(single.GetWord("Dog"), nullptr);
    EXPECT_EQ(single.GetWord("Bat"), nullptr);
}

TEST(BlockAllocator, HandsOutAlignedDistinctPieces) {
    BlockAllocator pool(64);
    // Three bytes with alignment 1 leave the next free place unaligned for an int, so the array
    // after it needs padding.
    char* a = static_cast<char*>(pool.Allocate(3, 1));
    int* b = pool.AllocateArray<int>(5);
    char* big = static_cast<char*>(pool.Allocate(1000));  // larger than a block
    // All three pieces are filled before any is read back, so an overlap would show in the values
    // checked below.
    memset(a, 1, 3);
    for (int i = 0; i < 5; i++) b[i] = i;
    memset(big, 2, 1000);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % alignof(int), 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(big) % alignof(std::max_align_t), 0u);
    EXPECT_EQ(a[2], 1);
    EXPECT_EQ(b[4], 4);
    EXPECT_GE(pool.GetReservedBytes(), 1000u + 64u);
}
