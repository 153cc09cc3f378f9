// The spellings of older verse that the rhyme-scheme letters read: the
// respellings of elided and old forms (RhymeSpelling) and the spelled tails
// of eye rhymes (EyeRhyme).
#include "EyeRhyme.h"
#include "RhymeSpelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RhymeSpellingTest, ElidedAndOldFormsAreRespelledAsTheWordsTheyStandFor) {
    const struct {
        const char* word;
        std::vector<std::string> respellings;
    } cases[] = {
        {"hurl'd", {"hurled", "hurld"}},
        {"heav'n", {"heaven", "heavn"}},
        {"wand'ring", {"wandering", "wandring"}},
        {"o'er", {"ore", "oeer", "oer"}},
        {"ne'er", {"air", "neeer", "neer"}},
        {"spy'd", {"spied", "spyed", "spyd"}},
        {"'tis", {"tis"}},
        {"opprest", {"oppressed"}},
        {"tost", {"tossed"}},
        {"rigour", {"rigor"}},
        {"offence", {"offense"}},
        {"surprize", {"surprise"}},
        {"jealousie", {"jealousy"}},
        {"o'erturn'd", {"overturn'd", "overturned", "overturnd", "oeerturned", "oerturnd"}},
        {"t'advance", {"advance", "teadvance", "tadvance"}},
        {"whirr", {"whir"}},
        {"time", {}},
        {"kiss", {}},   // a doubled s or l is the word's own
        {"first", {}},  // st after a consonant is no past tense
        {"our", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(RhymeSpelling::Respellings(c.word), c.respellings) << c.word;
}

TEST(EyeRhymeTest, TheSpelledTailRunsFromAVowelGroupWithDoubledConsonantsOnce) {
    const struct {
        const char* word;
        int k;
        const char* tail;
        int groups;
    } cases[] = {
        {"one", 1, "one", 1},     {"alone", 1, "one", 2},                      // a final e after a consonant is silent
        {"he", 1, "e", 1},        {"miss", 1, "is", 1},                        // ss written once
        {"good", 1, "ood", 1},    {"lover", 2, "over", 2},                     // oo is one group
        {"matter", 2, "ater", 2}, {"you", 1, "ou", 1},                         // y opens a word as a consonant
        {"sky", 1, "y", 1},       {"day", 1, "ay", 1},     {"one", 2, "", 1},  // fewer groups
        {"hurl'd", 1, "", 0},                                                  // letters a-z only
    };
    for (const auto& c : cases) {
        int groups = -1;
        EXPECT_EQ(EyeRhyme::Tail(c.word, c.k, groups), c.tail) << c.word;
        EXPECT_EQ(groups, c.groups) << c.word;
    }
}

}  // namespace
