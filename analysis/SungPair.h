// SungPair: the current lines of both panes as they are sung against each
// other (SungAlignment): for each syllable of each line its place in the
// tune, whether it is dropped (merged with the syllable before it, "hour"
// sung as one), stretched (sung as two), elastic (one of those may happen),
// and red. The window styles and numbers the current lines by it.
#ifndef QUORVA_SUNGPAIR_H
#define QUORVA_SUNGPAIR_H

#include "LineAnalysis.h"
#include "PairComparison.h"

#include <vector>

class SungPair {
public:
    struct Syllable {
        int place = 0;  // from 0; a dropped syllable has the place of the one it joins
        bool dropped = false;
        bool stretched = false;  // takes places `place` and `place + 1`
        bool elastic = false;
        bool red = false;
    };

    // Red as PairComparison::RedSyllables says, compared `by` stress or weight.
    void Set(const LineAnalysis& original, const LineAnalysis& parody,
             PairComparison::By by = PairComparison::By::kStress);
    void Clear();

    // One entry per syllable of the line; empty after Clear.
    const std::vector<Syllable>& Line(bool original) const { return mLines[original ? 0 : 1]; }

private:
    static std::vector<Syllable> Lay(const LineAnalysis& line, int count);

    std::vector<Syllable> mLines[2];
};

#endif
