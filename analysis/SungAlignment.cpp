/*
 * Decides how many syllables two lines are sung with, lists the syllables sung, and compares them
 * place by place. Clashes drives the rest: ChooseCounts gives both counts, Sung lays out each line
 * at its count, and the result is mapped back to the syllables of one line. In a sung list, -1
 * stands for the second half of a stretched syllable, and the accent and weight lookups accept it.
 */
#include "SungAlignment.h"

#include "PairComparison.h"

#include <algorithm>

namespace {

AccentType AccentOf(const SungAlignment::Line& line, int sung) { return sung < 0 ? ACCENT_NONE : line.accents[sung]; }

// Which of `syllables` syllables the list names, for one look each: a
// search of the list for every syllable made a long line quadratic.
std::vector<bool> Members(const std::vector<int>* list, int syllables) {
    std::vector<bool> member(static_cast<size_t>(std::max(syllables, 0)), false);
    if (list)
        for (int i : *list)
            if (i >= 0 && i < syllables) member[static_cast<size_t>(i)] = true;
    return member;
}

}  // namespace

SyllableWeight SungAlignment::WeightOf(const std::string& weights, int sung) {
    return sung < 0 ? SyllableWeight::kWeak : SyllableWeights::At(weights, sung);
}

// With an original of 8 syllables and range 7 to 9 against a parody of 9 to 10, the shared range
// is 9 to 9 and both are sung at 9. With ranges 6 to 7 and 9 to 10 nothing is shared, and the
// counts stay apart at 7 and 9.
void SungAlignment::ChooseCounts(const Line& original, const Line& parody, int& originalCount, int& parodyCount) {
    const int from = std::max(original.shortest, parody.shortest);
    const int to = std::min(original.longest, parody.longest);
    if (from <= to) {
        originalCount = parodyCount = std::min(std::max(original.syllables, from), to);
    } else if (original.longest < parody.shortest) {
        originalCount = original.longest;
        parodyCount = parody.shortest;
    } else {
        originalCount = original.shortest;
        parodyCount = parody.longest;
    }
}

std::vector<int> SungAlignment::Sung(const Line& line, int count) {
    // At most one of drop and stretch is above zero; a negative one is ignored by the tests in the
    // loop. The list sizes cap both, so a count out of reach is only approached.
    int drop = line.droppable ? std::min(line.syllables - count, static_cast<int>(line.droppable->size())) : 0;
    int stretch = line.stretchable ? std::min(count - line.syllables, static_cast<int>(line.stretchable->size())) : 0;
    const std::vector<bool> droppable = Members(line.droppable, line.syllables);
    const std::vector<bool> stretchable = Members(line.stretchable, line.syllables);
    std::vector<int> sung;
    sung.reserve(static_cast<size_t>(line.syllables + std::max(stretch, 0)));
    for (int i = 0; i < line.syllables; i++) {
        if (drop > 0 && droppable[static_cast<size_t>(i)]) {
            drop--;
            continue;
        }
        // The index goes in before its -1, so a -1 always directly follows the syllable it
        // prolongs. Four syllables with syllable 1 stretched give 0, 1, -1, 2, 3; with syllable 2
        // dropped instead, 0, 1, 3.
        sung.push_back(i);
        if (stretch > 0 && stretchable[static_cast<size_t>(i)]) {
            stretch--;
            sung.push_back(-1);
        }
    }
    return sung;
}

std::vector<bool> SungAlignment::Clashes(const Line& mine, const Line& theirs, bool mineIsOriginal) {
    int originalCount = 0, parodyCount = 0;
    // ChooseCounts favours the original's own count, so the original must come first whichever
    // line is being marked.
    ChooseCounts(mineIsOriginal ? mine : theirs, mineIsOriginal ? theirs : mine, originalCount, parodyCount);
    const std::vector<int> mySung = Sung(mine, mineIsOriginal ? originalCount : parodyCount);
    const std::vector<int> theirSung = Sung(theirs, mineIsOriginal ? parodyCount : originalCount);
    std::vector<bool> clash(static_cast<size_t>(std::max(mine.syllables, 0)), false);
    for (size_t p = 0; p < mySung.size(); p++) {
        const int own = mySung[p];
        // A stretched syllable is judged by its first place alone; its second half has no entry in
        // the result.
        if (own < 0) continue;
        // The length test must come first, as it guards the reads of theirSung[p]. Weights are
        // used only if both lines have them.
        clash[static_cast<size_t>(own)] =
            p >= theirSung.size() ||
            (mine.weights && theirs.weights
                 ? SyllableWeights::Clash(WeightOf(*mine.weights, own), WeightOf(*theirs.weights, theirSung[p]))
                 : PairComparison::StressClash(AccentOf(mine, own), AccentOf(theirs, theirSung[p])));
    }
    return clash;
}
