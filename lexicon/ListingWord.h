// ListingWord: the word a user chose in a listing of a rhyme panel (by a
// click or a selection), without what the listing writes around its words:
// the dot before a rhyme on the theme, a number, the comma after a word,
// the colon of a heading. Copy and Replace take the word alone.
#ifndef QUORVA_LISTINGWORD_H
#define QUORVA_LISTINGWORD_H

#include <string>

class ListingWord {
public:
    // `chosen` from its first letter (or apostrophe) to its last; what lies
    // between is kept, so a phrase rhyme stays whole. "" when it holds no letter.
    static std::string Of(const std::string& chosen);
};

#endif
