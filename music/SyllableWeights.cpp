/*
 * Maps a stress letter to a weight; a letter other than 'S' or 'u', or an index outside the
 * stress, gives Either.
 */
#include "SyllableWeights.h"

SyllableWeight DictionaryStressWeights::Of(const LineAnalysis& line, int syllable) const {
    if (syllable < 0 || static_cast<size_t>(syllable) >= line.stress.size()) return SyllableWeight::Either;
    switch (line.stress[static_cast<size_t>(syllable)]) {
        case 'S':
            return SyllableWeight::Strong;
        case 'u':
            return SyllableWeight::Weak;
        default:
            return SyllableWeight::Either;
    }
}
