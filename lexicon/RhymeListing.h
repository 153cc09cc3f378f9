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
#include <vector>

class RhymeListing {
public:
    struct Mark {
        int start;  // byte offset of the word's first character
        int end;    // one past its last
    };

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
