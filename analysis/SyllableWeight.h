// SyllableWeight: how a syllable falls when the line is sung: on a strong
// beat, on a weak one, or on either (a word that takes the weight the tune
// gives it). A line's weights are kept as a string, one letter a syllable:
// 'S' strong, 'w' weak, 'x' either. Two syllables sung at one place clash
// when one is surely strong and the other surely weak; either clashes with
// nothing. Read by the pair comparison, the report and the tune's fit check.
#ifndef QUORVA_SYLLABLEWEIGHT_H
#define QUORVA_SYLLABLEWEIGHT_H

#include <string>

enum class SyllableWeight : char {
    kStrong = 'S',
    kWeak = 'w',
    kEither = 'x',
};

namespace SyllableWeights {

// The weight of syllable i of a weights string; either beyond its end.
inline SyllableWeight At(const std::string& weights, int i) {
    if (i < 0 || static_cast<size_t>(i) >= weights.size()) return SyllableWeight::kEither;
    const char c = weights[static_cast<size_t>(i)];
    return c == 'S' ? SyllableWeight::kStrong : c == 'w' ? SyllableWeight::kWeak : SyllableWeight::kEither;
}

inline bool Clash(SyllableWeight a, SyllableWeight b) {
    return (a == SyllableWeight::kStrong && b == SyllableWeight::kWeak) ||
           (a == SyllableWeight::kWeak && b == SyllableWeight::kStrong);
}

}  // namespace SyllableWeights

#endif
