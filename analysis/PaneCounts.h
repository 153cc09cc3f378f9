// PaneCounts: how long a pane of the song is — lines with words, words and
// syllables. Kept up to date by SongAnalysis as lines change: a line's
// counts are taken off and the new ones added, so no edit sums the song.
#ifndef QUORVA_PANECOUNTS_H
#define QUORVA_PANECOUNTS_H

#include "LineAnalysis.h"

struct PaneCounts {
    int lines = 0;  // lines with a word (blank lines and lines of punctuation are not counted)
    int words = 0;
    int syllables = 0;

    // Adds a line's counts (sign 1) or takes them off (sign -1).
    void Add(const LineAnalysis& line, int sign) {
        if (line.words > 0) lines += sign;
        words += sign * line.words;
        syllables += sign * line.syllables;
    }

    bool operator==(const PaneCounts& other) const {
        return lines == other.lines && words == other.words && syllables == other.syllables;
    }
};

#endif
