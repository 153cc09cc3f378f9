/*
 * Looks up one syllable's weight. LineWeights turns to the stress letters only when the line's
 * weights are empty as a whole, and a syllable index outside those letters gives kEither.
 */
#include "SungWeights.h"

SyllableWeight DictionaryStressWeights::Of(const LineAnalysis& line, int syllable) const {
    if (syllable < 0 || static_cast<size_t>(syllable) >= line.stress.size()) return SyllableWeight::kEither;
    switch (line.stress[static_cast<size_t>(syllable)]) {
        case 'S':
            return SyllableWeight::kStrong;
        case 'u':
            return SyllableWeight::kWeak;
        default:
            return SyllableWeight::kEither;
    }
}

SyllableWeight LineWeights::Of(const LineAnalysis& line, int syllable) const {
    if (line.weights.empty()) return DictionaryStressWeights().Of(line, syllable);
    return SyllableWeights::At(line.weights, syllable);
}
