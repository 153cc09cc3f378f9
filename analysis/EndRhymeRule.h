// EndRhymeRule: whether the last words of two lines rhyme for the rhyme
// scheme: the same word, or the program's perfect rhyme (the same phones
// from the last stressed vowel on). The one place a looser rule (near
// rhymes) would plug in.
#ifndef QUORVA_ENDRHYMERULE_H
#define QUORVA_ENDRHYMERULE_H

#include "LineAnalysis.h"

class EndRhymeRule {
public:
    static bool Rhymes(const LineAnalysis& a, const LineAnalysis& b);
};

#endif
