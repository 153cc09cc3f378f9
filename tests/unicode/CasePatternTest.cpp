// The case a replacement takes from the word it replaces.
#include <gtest/gtest.h>

#include "CasePattern.h"

namespace {

TEST(CasePatternTest, TellsThePatternOfAWord) {
    const struct {
        const char* word;
        CasePattern::Kind kind;
    } cases[] = {
        {"sparkle", CasePattern::kLower},
        {"Sparkle", CasePattern::kCapitalised},
        {"SPARKLE", CasePattern::kUpper},
        {"McCartney", CasePattern::kMixed},
        {"iPod", CasePattern::kMixed},
        {"I", CasePattern::kCapitalised},  // one capital letter
        {"I'M", CasePattern::kUpper},
        {"Don't", CasePattern::kCapitalised},
        {"\xC3\x89t\xC3\xA9", CasePattern::kCapitalised},  // "Été"
        {"\xC3\x89T\xC3\x89", CasePattern::kUpper},        // "ÉTÉ"
        {"1999", CasePattern::kLower},                     // no letters
        {"", CasePattern::kLower},
    };
    for (const auto& c : cases) EXPECT_EQ(c.kind, CasePattern::Of(c.word)) << c.word;
}

TEST(CasePatternTest, AReplacementFollowsTheReplacedWord) {
    const struct {
        const char* replaced;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"Sparkle", "glimmer", "Glimmer"},
        {"SPARKLE", "glimmer", "GLIMMER"},
        {"sparkle", "glimmer", "glimmer"},
        {"Sparkle", "new moon", "New moon"},  // the first letter only
        {"SPARKLE", "new moon", "NEW MOON"},
        {"Sparkle", "'tis", "'Tis"},                            // the first letter, not the first character
        {"Sparkle", "\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9"},  // "été" -> "Été"
        {"SUMMER", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},   // -> "ÉTÉ"
        {"McCartney", "lennon", "lennon"},                      // mixed: as typed
        {"Sparkle", "GLIMMER", "GLIMMER"},                      // the user's own capitals are kept
        {"sparkle", "McGee", "McGee"},
        {"SPARKLE", "Glimmer", "Glimmer"},
        {"Sparkle", "", ""},
        {"Sparkle", "99", "99"},
        {"Sparkle", "\xFFglow", "\xFFGlow"},  // a byte that is not UTF-8 is kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, CasePattern::Follow(c.replaced, c.replacement)) << c.replaced << " / " << c.replacement;
}

}  // namespace
