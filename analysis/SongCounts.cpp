#include "SongCounts.h"

namespace {

std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// A sum over the lines' kept counts: a few hundred additions per call.
PaneCounts SongCounts::Of(const SongAnalysis& song, SongAnalysis::Pane pane) {
    PaneCounts counts;
    for (int i = 0; i < song.LineCount(pane); i++) {
        const LineAnalysis& line = song.Line(pane, i);
        if (line.words > 0) counts.lines++;
        counts.words += line.words;
        counts.syllables += line.syllables;
    }
    return counts;
}

std::string SongCounts::Describe(const PaneCounts& counts) {
    return Counted(counts.words, "word", "words") + ", " + Counted(counts.syllables, "syllable", "syllables") + ", " +
           Counted(counts.lines, "line", "lines");
}
