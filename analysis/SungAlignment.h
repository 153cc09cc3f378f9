// SungAlignment: lines up the syllables of two lines as they would be sung
// to the same tune, where elastic words let a line drop or add a syllable.
// Both lines are sung at one count: when their ranges meet, the count they
// share nearest the original line's own; otherwise each at the end of its
// range nearest the other line. A line above that count drops its droppable
// syllables, first ones first; a line below it sings its stretchable
// syllables as two, first ones first. The syllables are then compared one
// by one, as lines without elastic words always are.
#ifndef QUORVA_SUNGALIGNMENT_H
#define QUORVA_SUNGALIGNMENT_H

#include "SyllableDictionary.h"
#include "SyllableWeight.h"

#include <string>
#include <vector>

class SungAlignment {
public:
    // One line as the alignment needs it.
    struct Line {
        int syllables = 0;
        const AccentType* accents = nullptr;  // `syllables` of them
        int shortest = 0, longest = 0;
        const std::vector<int>* droppable = nullptr;    // may be null: none
        const std::vector<int>* stretchable = nullptr;  // may be null: none
        const std::string* weights = nullptr;           // SyllableWeight letters; null: compared by accents
    };

    // The weight of a sung syllable (an index of Sung); the second half of
    // a stretched syllable is weak.
    static SyllableWeight WeightOf(const std::string& weights, int sung);

    // The counts both lines are sung at (see above).
    static void ChooseCounts(const Line& original, const Line& parody, int& originalCount, int& parodyCount);

    // The sung syllables of `line` at `count`: each the index of one of its
    // syllables, or -1 for the second half of a stretched one. Dropped
    // syllables are left out.
    static std::vector<int> Sung(const Line& line, int count);

    // For each syllable of `mine`, whether the styling marks it red against
    // `theirs`: it stresses a syllable of a longer word where the other
    // leaves its sung syllable unstressed (or the other way round), or the
    // other line has no syllable there. Dropped syllables are never red.
    static std::vector<bool> Clashes(const Line& mine, const Line& theirs, bool mineIsOriginal);
};

#endif
