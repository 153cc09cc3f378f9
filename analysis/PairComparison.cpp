#include "PairComparison.h"

#include <algorithm>

bool PairComparison::StressClash(AccentType mine, AccentType theirs) {
    return (mine == ACCENT_PRIMARY && theirs == ACCENT_NONE) || (mine == ACCENT_NONE && theirs == ACCENT_PRIMARY);
}

SungAlignment::Line PairComparison::SungLine(const LineAnalysis& line) {
    SungAlignment::Line sung;
    sung.syllables = line.syllables;
    sung.accents = line.accents.data();
    sung.shortest = line.shortest;
    sung.longest = line.longest;
    sung.droppable = &line.droppable;
    sung.stretchable = &line.stretchable;
    return sung;
}

std::vector<bool> PairComparison::RedSyllables(const LineAnalysis& mine, const LineAnalysis& theirs,
                                               bool mineIsOriginal) {
    return SungAlignment::Clashes(SungLine(mine), SungLine(theirs), mineIsOriginal);
}

PairComparison PairComparison::Compare(const LineAnalysis& original, const LineAnalysis& parody) {
    PairComparison result;
    result.countDifference = parody.syllables - original.syllables;
    result.fits = LineAnalysis::RangesMeet(original, parody);
    const SungAlignment::Line o = SungLine(original), p = SungLine(parody);
    int originalCount = 0, parodyCount = 0;
    SungAlignment::ChooseCounts(o, p, originalCount, parodyCount);
    const std::vector<int> a = SungAlignment::Sung(o, originalCount), b = SungAlignment::Sung(p, parodyCount);
    const size_t common = std::min(a.size(), b.size());
    const size_t longest = std::max(a.size(), b.size());
    auto accent = [](const LineAnalysis& line, int sung) {
        return sung < 0 ? ACCENT_NONE : line.accents[static_cast<size_t>(sung)];
    };
    for (size_t k = 0; k < longest; k++)
        if (k >= common || StressClash(accent(parody, b[k]), accent(original, a[k])))
            result.clashes.push_back(static_cast<int>(k));
    return result;
}
