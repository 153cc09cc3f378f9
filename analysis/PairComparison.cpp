#include "PairComparison.h"

#include <algorithm>

bool PairComparison::StressClash(AccentType mine, AccentType theirs) {
    return (mine == ACCENT_PRIMARY && theirs == ACCENT_NONE) || (mine == ACCENT_NONE && theirs == ACCENT_PRIMARY);
}

PairComparison PairComparison::Compare(const LineAnalysis& original, const LineAnalysis& parody) {
    PairComparison result;
    result.countDifference = parody.syllables - original.syllables;
    const int common = std::min(original.syllables, parody.syllables);
    const int longest = std::max(original.syllables, parody.syllables);
    for (int i = 0; i < longest; i++) {
        const size_t k = static_cast<size_t>(i);
        if (i >= common || StressClash(parody.accents[k], original.accents[k])) result.clashes.push_back(i);
    }
    return result;
}
