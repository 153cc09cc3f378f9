// SongCounts: how long a pane of the song is — lines with words, words and
// syllables — taken from the song analysis, which already holds each line's
// counts: nothing is divided again. The status line and `--report` show the
// same counts.
#ifndef QUORVA_SONGCOUNTS_H
#define QUORVA_SONGCOUNTS_H

#include "SongAnalysis.h"

#include <string>

struct PaneCounts {
    int lines = 0;      // lines with a word (blank lines and lines of punctuation are not counted)
    int words = 0;
    int syllables = 0;

    bool operator==(const PaneCounts& other) const {
        return lines == other.lines && words == other.words && syllables == other.syllables;
    }
};

class SongCounts {
public:
    static PaneCounts Of(const SongAnalysis& song, SongAnalysis::Pane pane);
    // "214 words, 318 syllables, 32 lines"; singular where the count is 1.
    static std::string Describe(const PaneCounts& counts);
};

#endif
