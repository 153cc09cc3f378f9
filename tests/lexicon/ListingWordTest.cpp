// The word chosen in a rhyme panel's listing, without the listing's marks.
#include <gtest/gtest.h>

#include "ListingWord.h"
#include "ThemedListing.h"

#include <string>

namespace {

TEST(ListingWordTest, TakesTheWordWithoutTheMarksAroundIt) {
    const std::string dot = ThemedListing::kDot;
    const struct {
        std::string chosen;
        const char* word;
    } cases[] = {
        {"desire", "desire"},
        {dot + "desire", "desire"},    // a rhyme on the theme
        {dot + "desire, ", "desire"},  // a selection that took the comma too
        {"\xC2\xB7"
         "fire",
         "fire"},                       // a middle dot
        {"2 syllables:", "syllables"},  // a number before
        {"12. higher", "higher"},
        {"ice cream", "ice cream"},  // a phrase rhyme stays whole
        {"singin'", "singin'"},      // apostrophes belong to the word
        {"o\xE2\x80\x99"
         "er",
         "o\xE2\x80\x99"
         "er"},
        {"caf\xC3\xA9,", "caf\xC3\xA9"},
        {"  glove\n", "glove"},
        {dot, ""},  // no letter: no word
        {"1999", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.word, ListingWord::Of(c.chosen)) << c.chosen;
}

}  // namespace
