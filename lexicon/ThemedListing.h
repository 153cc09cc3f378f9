// ThemedListing: the section of a rhyme panel that lists the rhymes on the
// song's theme, put in front of the usual listing: the rhymes related to
// the theme, grouped by syllable count as the other sections are, each
// after a dot so it stands out from the same word further down; the words
// that fit the slot's stress marked for bold. The usual listing follows
// whole and unchanged.
#ifndef QUORVA_THEMEDLISTING_H
#define QUORVA_THEMEDLISTING_H

#include "RhymeListing.h"
#include "ThemedRhymes.h"

#include <string>
#include <vector>

class ThemedListing {
public:
    static constexpr const char* kDot = "\xE2\x80\xA2";  // U+2022, no letter: a click on a word leaves it out

    // "== on the theme: coffee, cup ==", the theme words as given.
    static std::string Title(const std::vector<std::string>& theme);
    // The section for `entries` (may be empty: "none"); the words whose
    // stress equals `slotStress` (when not empty) are added to `marks`.
    static std::string Section(const std::vector<std::string>& theme, const std::vector<ThemedRhymes::Entry>& entries,
                               const std::string& slotStress, std::vector<RhymeListing::Mark>* marks);
    // A section that says in one line why it lists nothing.
    static std::string Notice(const std::vector<std::string>& theme, const std::string& why);

    // `listing` with `section` put after its header (up to the first blank
    // line; at the start when it has none). `marks` holds the listing's
    // marks and receives the section's, all moved to their new places.
    static std::string Insert(const std::string& listing, const std::string& section,
                              const std::vector<RhymeListing::Mark>& sectionMarks,
                              std::vector<RhymeListing::Mark>& marks);
};

#endif
