// SungWeights: how much weight a sung syllable carries, the thing a beat
// asks of it (SyllableWeight: strong, weak or either). The fit to a tune
// asks through this interface. LineWeights reads the weights the analysis
// gave every syllable (one-syllable words weighed too); DictionaryStress-
// Weights only the dictionary's stress, for lines analysed without weights.
#ifndef QUORVA_SUNGWEIGHTS_H
#define QUORVA_SUNGWEIGHTS_H

#include "LineAnalysis.h"
#include "SyllableWeight.h"

class SungWeights {
public:
    virtual ~SungWeights() = default;
    // The weight of syllable `syllable` (from 0) of an analysed line.
    virtual SyllableWeight Of(const LineAnalysis& line, int syllable) const = 0;
};

// The pronouncing dictionary's stress, as LineAnalysis::stress holds it:
// 'S' strong, 'u' weak, 's' (a one-syllable word) either.
class DictionaryStressWeights : public SungWeights {
public:
    SyllableWeight Of(const LineAnalysis& line, int syllable) const override;
};

// The line's own weights (LineAnalysis::weights); the dictionary's stress
// where the line was analysed without them.
class LineWeights : public SungWeights {
public:
    SyllableWeight Of(const LineAnalysis& line, int syllable) const override;
};

#endif
