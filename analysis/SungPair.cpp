/*
 * Works out how the current original and parody lines share a tune, and keeps the outcome per
 * written syllable. Set picks the counts for both lines together, lays each out through Lay, and
 * then adds the red marks. Each Set replaces the previous pair.
 */
#include "SungPair.h"

#include "PairComparison.h"
#include "SungAlignment.h"

#include <algorithm>

std::vector<SungPair::Syllable> SungPair::Lay(const LineAnalysis& line, int count) {
    std::vector<Syllable> syllables(static_cast<size_t>(line.syllables));
    for (int i : line.droppable) syllables[static_cast<size_t>(i)].elastic = true;
    for (int i : line.stretchable) syllables[static_cast<size_t>(i)].elastic = true;
    const std::vector<int> sung = SungAlignment::Sung(PairComparison::SungLine(line), count);
    std::vector<bool> kept(syllables.size(), false);
    for (size_t p = 0; p < sung.size(); p++) {
        if (sung[p] < 0) {
            // Sung puts -1 only right after the syllable it prolongs, so p - 1 exists and holds a
            // real index.
            syllables[static_cast<size_t>(sung[p - 1])].stretched = true;
            continue;
        }
        kept[static_cast<size_t>(sung[p])] = true;
        syllables[static_cast<size_t>(sung[p])].place = static_cast<int>(p);
    }
    // Sung places 0, 1, 3 of four syllables give the places 0, 1, 1, 2, the third being dropped. A
    // syllable dropped before any kept one gets place 0.
    int last = 0;
    for (size_t i = 0; i < syllables.size(); i++) {
        if (kept[i]) last = syllables[i].place;
        else syllables[i] = {last, true, false, true, false};
    }
    return syllables;
}

void SungPair::Set(const LineAnalysis& original, const LineAnalysis& parody, PairComparison::By by) {
    const SungAlignment::Line o = PairComparison::SungLine(original), p = PairComparison::SungLine(parody);
    int originalCount = 0, parodyCount = 0;
    SungAlignment::ChooseCounts(o, p, originalCount, parodyCount);
    mLines[0] = Lay(original, originalCount);
    mLines[1] = Lay(parody, parodyCount);
    // Red marks come after Lay, which builds fresh entries with red unset.
    const std::vector<bool> originalRed = PairComparison::RedSyllables(original, parody, true, by);
    const std::vector<bool> parodyRed = PairComparison::RedSyllables(parody, original, false, by);
    for (size_t i = 0; i < mLines[0].size(); i++) mLines[0][i].red = originalRed[i];
    for (size_t i = 0; i < mLines[1].size(); i++) mLines[1][i].red = parodyRed[i];
}

void SungPair::Clear() {
    mLines[0].clear();
    mLines[1].clear();
}
