// The example song opens as a lyrics file with both panes filled and their
// lines side by side.
#include "LyricsFile.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string kExample = std::string(QUORVA_SOURCE_DIR) + "/examples/twinkle-coffee-cup.txt";

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

TEST(Example, OpensWithBothPanesLevel) {
    std::string original, parody, error;
    ASSERT_TRUE(LyricsFile::Read(kExample.c_str(), original, parody, error)) << error;
    EXPECT_EQ(0u, original.find("Twinkle, twinkle, little star,\n"));
    EXPECT_EQ(0u, parody.find("Sparkle, sparkle, coffee cup,\n"));
    EXPECT_EQ(Lines(original), Lines(parody)) << "each parody line stands beside its original line";
    for (const std::string* text : {&original, &parody}) {
        EXPECT_EQ(std::string::npos, text->find('<')) << "a tag or the note leaked into a pane";
        EXPECT_EQ(std::string::npos, text->find("example")) << "the note before the first tag is not text";
        EXPECT_NE('\n', text->back());
    }
}

// Lyrics come from the web: the example holds curly apostrophes and an
// accented word, written as UTF-8.
TEST(Example, HoldsUtf8LinesWithCurlyApostrophesAndAnAccentedWord) {
    std::string original, parody, error;
    ASSERT_TRUE(LyricsFile::Read(kExample.c_str(), original, parody, error)) << error;
    EXPECT_TRUE(Utf8::IsValid(parody));
    EXPECT_NE(std::string::npos, parody.find("day\xE2\x80\x99s still dragging on,\n"));
    EXPECT_NE(std::string::npos, parody.find("Then I\xE2\x80\x99ll brew a caf\xC3\xA9 pot,\n"));
}

}  // namespace
