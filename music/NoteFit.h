// NoteFit: whether a parody line can be sung to its original line's notes
// (TuneMatch), and where its stresses fall against the beat.
//
// The notes take from one syllable a sung slot (the original's syllable:
// every slot needs one) to one a note (a syllable held over two notes,
// "you-oo", may take two parody syllables; tied notes count once). The
// parody fits when its range of sung counts (elastic words, LineAnalysis::
// shortest to longest) meets that range; else it has syllables too many
// or too few. Its syllables go on the notes in order, a held slot taking
// the extra ones from the left. A syllable is a beat clash when it is
// strong on a weak beat or off the beat (unless the original's syllable
// there was strong as well), or weak on the bar's first beat where the
// original's was strong.
#ifndef QUORVA_NOTEFIT_H
#define QUORVA_NOTEFIT_H

#include "SungWeights.h"
#include "Tune.h"
#include "TuneMatch.h"

#include <vector>

struct BeatClash {
    enum Kind { StrongOnWeakBeat, WeakOnDownbeat };
    int syllable = 0;  // of the parody line, from 0
    int note = 0;      // index into Tune::notes
    Kind kind = StrongOnWeakBeat;

    // "stressed on a weak beat", "unstressed on the downbeat".
    const char* Describe() const;
};

struct LineFit {
    bool hasNotes = false;
    int fewest = 0, most = 0;  // the syllables the notes take: one a slot to one a note
    bool fits = true;          // always true without notes
    int tooMany = 0, tooFew = 0;
    std::vector<int> noteOf;  // each parody syllable's note, -1 where none is left
    std::vector<BeatClash> clashes;
};

class NoteFit {
public:
    static LineFit Of(const Tune& tune, const LineNotes& notes, const LineAnalysis& original,
                      const LineAnalysis& parody, const SungWeights& weights);
};

#endif
