// EndRhymeRule: whether the last words of two lines rhyme for the rhyme
// scheme: the same word, or a perfect rhyme of any of their pronunciations,
// on the primary stress or on a last secondary one (RhymeMatch). A parody
// keeps its original's rhyme with a near rhyme too, as songwriters use them.
#ifndef QUORVA_ENDRHYMERULE_H
#define QUORVA_ENDRHYMERULE_H

#include "LineAnalysis.h"
#include "RhymeMatch.h"

class EndRhymeRule {
public:
    static bool Rhymes(const LineAnalysis& a, const LineAnalysis& b);
    // Rhymes, or a near rhyme of any family (family, additive, subtractive, assonance, consonance).
    static bool RhymesOrNearly(const LineAnalysis& a, const LineAnalysis& b);
    // How the last words rhyme, over all their pronunciations (RhymeMatch::Best).
    static RhymeMatch::Result Match(const LineAnalysis& a, const LineAnalysis& b);
};

#endif
