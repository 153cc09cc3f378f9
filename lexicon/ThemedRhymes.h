// ThemedRhymes: rhymes ranked by a theme. The rhymes the finder gives
// (perfect and near) that are related to the theme words come first, in a
// section of their own: perfect rhymes before near ones, each by how close
// it is to the theme, then by frequency. The finder's sections follow as
// they are, so the usual listing stays whole below.
#ifndef QUORVA_THEMEDRHYMES_H
#define QUORVA_THEMEDRHYMES_H

#include "RelatedWords.h"
#include "RhymeFinder.h"

#include <string>
#include <vector>

class ThemedRhymes {
public:
    struct Entry {
        RhymeFinder::Entry rhyme;
        RhymeType type;  // the section the rhyme came from
        double score;    // its relatedness to the theme
    };

    // The rhymes of `sections` related to `theme` (more than faintly), best
    // first; each word once.
    static std::vector<Entry> Find(const RelatedWords& related, const std::vector<std::string>& theme,
                                   const std::vector<RhymeFinder::Section>& sections);
};

#endif
