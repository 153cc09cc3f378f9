// The lookup form of a text: accents, curly apostrophes and typeset
// separators folded, every folded byte traced back to the byte of the
// original it came from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WordFolding.h"

namespace {

struct FoldCase {
    const char* text;
    const char* folded;
    std::vector<int> origins;  // OriginalOffset of each folded byte and of the end
};

TEST(WordFoldingTest, FoldsAccentsAndApostrophesAndTracesEveryByte) {
    const FoldCase cases[] = {
        {"cafe", "cafe", {0, 1, 2, 3, 4}},
        {"caf\xC3\xA9", "cafe", {0, 1, 2, 3, 5}},
        {"na\xC3\xAFve", "naive", {0, 1, 2, 4, 5, 6}},
        {"don\xE2\x80\x99t", "don't", {0, 1, 2, 3, 6, 7}},
        {"\xE2\x80\x98"
         "em",
         "'em",
         {0, 3, 4, 5}},
        {"\xC3\x89t\xC3\xA9", "Ete", {0, 2, 3, 5}},
        {"\xC5\x93uvre", "oeuvre", {0, 0, 2, 3, 4, 5, 6}},  // œ: Latin Extended-A, two letters
        {"Stra\xC3\x9F"
         "e",
         "Strasse",
         {0, 1, 2, 3, 4, 4, 6, 7}},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "Lodz",
         {0, 2, 4, 5, 7}},
        {"a\xE2\x82\xAC"
         "b",
         "a\xE2\x82\xAC"
         "b",
         {0, 1, 2, 3, 4, 5}},                     // no letter: kept as it is
        {"caf\xE9", "caf\xE9", {0, 1, 2, 3, 4}},  // not UTF-8: kept
        {"\xCE\xB1", "\xCE\xB1", {0, 1, 2}},      // a letter with no ASCII spelling
        // Typeset marks that part words: no-break space, em dash, curly double quotes, ellipsis.
        {"a\xC2\xA0"
         "b",
         "a b",
         {0, 1, 3, 4}},
        {"a\xE2\x80\x94"
         "b",
         "a-b",
         {0, 1, 4, 5}},
        {"\xE2\x80\x9C"
         "hi\xE2\x80\x9D",
         "\"hi\"",
         {0, 3, 4, 5, 8}},
        {"oh\xE2\x80\xA6", "oh.", {0, 1, 2, 5}},
    };
    for (const FoldCase& c : cases) {
        WordFolding folding(c.text);
        EXPECT_STREQ(c.folded, folding.Text()) << c.text;
        std::vector<int> origins;
        for (size_t i = 0; i <= strlen(folding.Text()); i++) origins.push_back(folding.OriginalOffset((int)i));
        EXPECT_EQ(c.origins, origins) << c.text;
    }
}

TEST(WordFoldingTest, AsciiTextIsItsOwnFolding) {
    const char* text = "I don't want a cafe";
    WordFolding folding(text);
    EXPECT_EQ(text, folding.Text());  // not even copied
    EXPECT_EQ(7, folding.OriginalOffset(7));
    EXPECT_EQ(-1, folding.OriginalOffset(-1));
    WordFolding none(nullptr);
    EXPECT_STREQ("", none.Text());
}

TEST(WordFoldingTest, OffsetsPastTheEndStayPastTheEnd) {
    WordFolding folding("caf\xC3\xA9");
    EXPECT_EQ(5, folding.OriginalOffset(4));
    EXPECT_EQ(7, folding.OriginalOffset(6));
    EXPECT_EQ(-3, folding.OriginalOffset(-3));
}

}  // namespace
