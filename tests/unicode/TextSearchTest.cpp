// Searching UTF-8 text as Find and Replace does: case, whole words,
// overlapping starts, characters beyond ASCII and wrapping around.
#include <gtest/gtest.h>

#include "TextSearch.h"

#include <string>
#include <vector>

namespace {

using Matches = std::vector<size_t>;  // the start bytes

Matches Starts(const std::vector<TextSearch::Match>& matches) {
    Matches starts;
    for (const auto& m : matches) starts.push_back(m.start);
    return starts;
}

TEST(TextSearchTest, FindsEveryOccurrence) {
    const struct {
        const char* text;
        const char* pattern;
        bool matchCase, wholeWord;
        Matches starts;
    } cases[] = {
        {"aaab", "aab", true, false, {1}},       // starts inside a failed partial match
        {"aaaa", "aa", true, false, {0, 1, 2}},  // overlapping starts
        {"abab", "abab", true, false, {0}},
        {"Love love LOVE", "love", true, false, {5}},
        {"Love love LOVE", "love", false, false, {0, 5, 10}},
        {"Love love LOVE", "LOVE", false, false, {0, 5, 10}},
        {"glove love loves", "love", false, true, {6}},  // whole word only
        {"love, love. (love)", "love", false, true, {0, 6, 13}},
        {"don't don", "don", false, true, {6}},  // "don't" is one word
        {"o\xE2\x80\x99"
         "er er",
         "er",
         false,
         true,
         {7}},                                              // and "o’er"
        {"singin' singin", "singin", false, true, {0, 8}},  // a closing apostrophe ends the word
        {"'em them", "em", false, true, {1}},
        {"word2 word", "word", false, true, {6}},
        {"caf\xC3\xA9 cafe", "caf\xC3\xA9", false, false, {0}},            // é is not e
        {"CAF\xC3\x89 caf\xC3\xA9", "caf\xC3\xA9", false, false, {0, 6}},  // É folds to é
        {"CAF\xC3\x89 caf\xC3\xA9", "caf\xC3\xA9", true, false, {6}},
        {"\xD0\x9B\xD0\xB0 \xD0\xBB\xD0\xB0", "\xD0\xBB\xD0\xB0", false, true, {0, 5}},  // Cyrillic
        {"don\xE2\x80\x99t don't", "don't", false, false, {8}},                          // apostrophes as typed
        {"don\xE2\x80\x99t don't", "don\xE2\x80\x99t", false, false, {0}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", true, false, {0, 2}},
        {"a\xFF"
         "b a\xFF"
         "b",
         "\xFF"
         "b",
         true,
         false,
         {1, 5}},  // a stray byte finds itself
        {"a\xFF"
         "b",
         "\xC3\xBF"
         "b",
         false,
         false,
         {}},  // and not the letter ÿ
        {"anything", "", false, false, {}},
        {"", "a", false, false, {}},
        {"line one\nline two", "e\nl", true, false, {7}},
    };
    for (const auto& k : cases) {
        TextSearch search(k.pattern, {k.matchCase, k.wholeWord});
        EXPECT_EQ(k.starts, Starts(search.FindAll(k.text)))
            << "\"" << k.pattern << "\" in \"" << k.text << "\" case " << k.matchCase << " word " << k.wholeWord;
    }
}

// A match of a folded pattern covers the text's own bytes.
TEST(TextSearchTest, MatchLengthIsTheTextsOwn) {
    TextSearch search("\xC3\xA9t\xC3\xA9", {false, false});
    const auto matches = search.FindAll("un \xC3\x89T\xC3\x89 chaud");
    ASSERT_EQ(1u, matches.size());
    EXPECT_EQ(3u, matches[0].start);
    EXPECT_EQ(5u, matches[0].length);
}

TEST(TextSearchTest, NextAndPreviousWrapAround) {
    const std::string text = "one two one two one";  // "one" at 0, 8, 16
    TextSearch search("one", {});
    const struct {
        bool forward;
        size_t from;
        size_t start;
        bool wrapped;
    } cases[] = {
        {true, 0, 0, false},   {true, 1, 8, false},    {true, 16, 16, false}, {true, 17, 0, true},
        {false, 16, 8, false}, {false, 17, 16, false}, {false, 0, 16, true},  {false, 8, 0, false},
    };
    for (const auto& k : cases) {
        TextSearch::Match match{99, 99};
        bool wrapped = !k.wrapped;
        const bool found =
            k.forward ? search.Next(text, k.from, match, wrapped) : search.Previous(text, k.from, match, wrapped);
        EXPECT_TRUE(found);
        EXPECT_EQ(k.start, match.start) << (k.forward ? "next" : "previous") << " from " << k.from;
        EXPECT_EQ(k.wrapped, wrapped) << (k.forward ? "next" : "previous") << " from " << k.from;
    }
    TextSearch::Match match{99, 99};
    bool wrapped = true;
    EXPECT_FALSE(TextSearch("three", {}).Next(text, 0, match, wrapped));
    EXPECT_FALSE(wrapped);
    EXPECT_FALSE(TextSearch("three", {}).Previous(text, 0, match, wrapped));
}

// Replace All changes what it can without one replacement eating another.
TEST(TextSearchTest, ReplaceAllTakesNoOverlaps) {
    TextSearch search("aa", {true, false});
    EXPECT_EQ((Matches{0, 2}), Starts(TextSearch::WithoutOverlaps(search.FindAll("aaaaa"))));
    EXPECT_EQ((Matches{0, 3}), Starts(TextSearch::WithoutOverlaps(search.FindAll("aabaa"))));
    EXPECT_TRUE(TextSearch::WithoutOverlaps({}).empty());
}

}  // namespace
