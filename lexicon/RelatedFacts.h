// RelatedFacts: the syllables, stress, frequency rank and ordinariness of
// each thesaurus word, read straight from the text of the pronouncing
// dictionary (data/cmudict.0.7a) and of the frequency list
// (data/wordfreq.txt). The command line's related words need nothing else
// of those lists, and this is a small part of the work of building the
// rhyme dictionary. It reads lines as RhymeDictionary and WordFrequencies
// do: a word's first pronunciation counts (not its alternates, WORD(1)),
// entries too long for the dictionary are left out, and lines it cannot
// read are passed over. The corrections of data/lyricwords.txt
// (WordFrequencies) apply: a word's ordinariness as they say, and a slur or
// a crude word never listed among related words.
#ifndef QUORVA_RELATEDFACTS_H
#define QUORVA_RELATEDFACTS_H

#include "RelatedWords.h"
#include "Thesaurus.h"

#include <string_view>

class RelatedFacts {
public:
    // Facts for every thesaurus word from the texts (any may be empty).
    static RelatedWords::Facts Read(const Thesaurus& thesaurus, std::string_view pronunciations,
                                    std::string_view frequencies, std::string_view lyricWords = {});
    // The number of thesaurus words with a pronunciation in `facts`.
    static int Pronounced(const RelatedWords::Facts& facts);
};

#endif
