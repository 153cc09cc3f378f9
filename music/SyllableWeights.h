// SyllableWeights: how much weight a sung syllable carries, the thing a
// beat asks of it: strong (the stressed syllable of a longer word), weak
// (an unstressed one), or either (a word of one syllable, which may be
// sung either way). The fit to a tune asks through this interface, so a
// finer measure of weight can replace the dictionary's stress.
#ifndef QUORVA_SYLLABLEWEIGHTS_H
#define QUORVA_SYLLABLEWEIGHTS_H

#include "LineAnalysis.h"

enum class SyllableWeight { Weak, Either, Strong };

class SyllableWeights {
public:
    virtual ~SyllableWeights() = default;
    // The weight of syllable `syllable` (from 0) of an analysed line.
    virtual SyllableWeight Of(const LineAnalysis& line, int syllable) const = 0;
};

// The pronouncing dictionary's stress, as LineAnalysis::stress holds it:
// 'S' strong, 'u' weak, 's' (a one-syllable word) either.
class DictionaryStressWeights : public SyllableWeights {
public:
    SyllableWeight Of(const LineAnalysis& line, int syllable) const override;
};

#endif
