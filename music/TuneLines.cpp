/*
 * Goes once through the syllables, or the notes when there are none, opening a line at each break
 * and widening the last line as it goes. Text and Lyrics spell out the lines so found.
 */
#include "TuneLines.h"

#include <algorithm>

bool TuneLines::BreaksBetween(const Tune& tune, int last, int next) {
    const TuneNote& before = tune.notes[static_cast<size_t>(last)];
    // The silence from the end of one note to the onset of the next: a note at 2 of length 1 and
    // one at 4 leave a rest of 1, which breaks.
    const double rest = tune.notes[static_cast<size_t>(next)].onset - (before.onset + before.length);
    return before.phraseEnd || rest >= kBreakingRest - 1e-9;
}

std::vector<TuneLine> TuneLines::Of(const Tune& tune) {
    std::vector<TuneLine> lines;
    const int syllables = static_cast<int>(tune.syllables.size());
    if (syllables == 0) {
        for (int n = 0; n < static_cast<int>(tune.notes.size()); n++) {
            if (lines.empty() || BreaksBetween(tune, n - 1, n)) lines.push_back(TuneLine{0, 0, n, 0, false});
            lines.back().noteCount = n + 1 - lines.back().firstNote;
        }
        return lines;
    }
    // The first syllable starts a line anyway, so a mark on it alone does not count as marking.
    // One mark further on makes the whole tune go by its marks, and rests are then ignored.
    const bool marked = std::any_of(tune.syllables.begin() + 1, tune.syllables.end(),
                                    [](const TuneSyllable& s) { return s.lineStart; });
    for (int s = 0; s < syllables; s++) {
        const TuneSyllable& syllable = tune.syllables[static_cast<size_t>(s)];
        bool starts = lines.empty();
        if (!starts && marked) starts = syllable.lineStart;
        else if (!starts) {
            const TuneSyllable& before = tune.syllables[static_cast<size_t>(s - 1)];
            starts = BreaksBetween(tune, before.firstNote + before.noteCount - 1, syllable.firstNote);
        }
        if (starts) lines.push_back(TuneLine{s, 0, syllable.firstNote, 0, syllable.paragraph});
        TuneLine& line = lines.back();
        line.syllableCount = s + 1 - line.firstSyllable;
        // Measured to the end of this syllable's last note, so notes without words between two
        // syllables of the line are included.
        line.noteCount = syllable.firstNote + syllable.noteCount - line.firstNote;
    }
    return lines;
}

std::string TuneLines::Text(const Tune& tune, const TuneLine& line) {
    std::string text;
    for (int s = line.firstSyllable; s < line.firstSyllable + line.syllableCount; s++) {
        const TuneSyllable& syllable = tune.syllables[static_cast<size_t>(s)];
        // A line's first syllable gets no separator, even when it continues a word.
        if (s > line.firstSyllable) text += syllable.wordStart ? " " : "-";
        text += syllable.text;
    }
    return text;
}

std::string TuneLines::Lyrics(const Tune& tune) {
    std::string lyrics;
    for (const TuneLine& line : Of(tune)) {
        if (line.paragraph && !lyrics.empty()) lyrics += "\n";
        lyrics += Text(tune, line) + "\n";
    }
    return lyrics;
}
