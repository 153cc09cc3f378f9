// RhymeListing: the text of a rhyme panel for the sections a RhymeFinder
// found: each section under its name, its words grouped by syllable count
// as the plain listing groups them, all in lower case. It also tells where
// the words stand that fit a slot of the lyrics (same stress pattern), so
// the panel can mark them. A folded section (names and rare words) shows
// its title only.
#ifndef QUORVA_RHYMELISTING_H
#define QUORVA_RHYMELISTING_H

#include "RhymeFinder.h"

#include <string>
#include <string_view>
#include <vector>

class RhymeListing {
public:
    struct Mark {
        int start;  // byte offset of the word's first character
        int end;    // one past its last
    };

    // One word of a listing: as it is listed, its syllables and its stress
    // pattern (one digit a syllable; empty when not known).
    struct Listed {
        std::string_view name;
        int syllables;
        std::string_view stress;
    };

    // Appends the words grouped by syllable count, "2 syllables:" over each
    // group and a blank line under it, each group in the words' order; words
    // of no syllables are left out. Each word is written after `prefix` and
    // in lower case (AsciiLetters); those whose stress equals `slotStress`
    // (when not empty) are reported in `marks`. Every word listing of the
    // program (rhymes, related words, themed rhymes) is written so.
    static void AppendGroups(std::string& text, const std::vector<Listed>& words, const std::string& slotStress,
                             std::vector<Mark>* marks, const char* prefix = "");

    // The title line of a section, such as "== family rhymes (kindred consonants) ==".
    static std::string SectionTitle(RhymeType type);
    // What a folded section shows instead of its words: its title, how many
    // words it holds and how to open it.
    static std::string FoldedTitle(const RhymeFinder::Section& section);

    // The listing under `header` ("" for none). Words whose stress pattern
    // equals `slotStress` (when not empty) are reported in `marks`.
    static std::string Format(const std::string& header, const std::vector<RhymeFinder::Section>& sections,
                              const std::string& slotStress, std::vector<Mark>* marks);
};

#endif
