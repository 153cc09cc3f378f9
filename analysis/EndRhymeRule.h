// EndRhymeRule: whether the last words of two lines rhyme for the rhyme
// scheme: the same word, or the program's perfect rhyme (the same phones
// from the last stressed vowel on). A parody keeps its original's rhyme
// with a near rhyme too, as songwriters use them.
#ifndef QUORVA_ENDRHYMERULE_H
#define QUORVA_ENDRHYMERULE_H

#include "LineAnalysis.h"

class EndRhymeRule {
public:
    static bool Rhymes(const LineAnalysis& a, const LineAnalysis& b);
    // Rhymes, or a near rhyme of any family (family, additive, subtractive, assonance, consonance).
    static bool RhymesOrNearly(const LineAnalysis& a, const LineAnalysis& b);
};

#endif
