// RelatedListing: the text of a rhyme panel's "Words like WORD" section: the
// related words grouped by syllable count (closest first within a group, as
// RelatedWords ranks them), in lower case, with the places of the words
// whose stress pattern fits the slot, so the panel can set them in bold as
// it does for rhymes.
#ifndef QUORVA_RELATEDLISTING_H
#define QUORVA_RELATEDLISTING_H

#include "RelatedWords.h"
#include "RhymeListing.h"

#include <string>
#include <vector>

class RelatedListing {
public:
    // The listing under `header` ("" for none); "none" when there are no
    // entries. Words whose stress equals `slotStress` (when not empty) are
    // reported in `marks`.
    static std::string Format(const std::string& header, const std::vector<RelatedWords::Entry>& entries,
                              const std::string& slotStress, std::vector<RhymeListing::Mark>* marks);
};

#endif
