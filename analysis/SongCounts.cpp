/*
 * Passes on a pane's running totals and words them as one phrase for display.
 */
#include "SongCounts.h"

namespace {

// Only 1 takes the singular; zero reads "0 words".
std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

PaneCounts SongCounts::Of(const SongAnalysis& song, SongAnalysis::Pane pane) { return song.Counts(pane); }

std::string SongCounts::Describe(const PaneCounts& counts) {
    return Counted(counts.words, "word", "words") + ", " + Counted(counts.syllables, "syllable", "syllables") + ", " +
           Counted(counts.lines, "line", "lines");
}
