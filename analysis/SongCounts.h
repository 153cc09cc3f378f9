// SongCounts: how long a pane of the song is — lines with words, words and
// syllables — as the song analysis keeps them while lines change: nothing
// is divided or summed again. The status line and `--report` show the
// same counts.
#ifndef QUORVA_SONGCOUNTS_H
#define QUORVA_SONGCOUNTS_H

#include "PaneCounts.h"
#include "SongAnalysis.h"

#include <string>

class SongCounts {
public:
    static PaneCounts Of(const SongAnalysis& song, SongAnalysis::Pane pane);
    // "214 words, 318 syllables, 32 lines"; singular where the count is 1.
    static std::string Describe(const PaneCounts& counts);
};

#endif
