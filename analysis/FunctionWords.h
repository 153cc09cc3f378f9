// FunctionWords: the one-syllable words of English that are said weak
// (articles, prepositions, conjunctions, pronouns, auxiliary and modal
// verbs) or either way (words that take stress under emphasis or at a
// line's end); every other one-syllable word is a content word, said
// strong. The table, its source and its reasoning are in FunctionWords.cpp.
#ifndef QUORVA_FUNCTIONWORDS_H
#define QUORVA_FUNCTIONWORDS_H

#include "WordWeight.h"

#include <cstddef>

class FunctionWords {
public:
    // The weight of a one-syllable word, given in lower case as written
    // (apostrophes kept): kFunction, kEither or kContent.
    static WordWeight Of(const char* word, size_t length);
};

#endif
