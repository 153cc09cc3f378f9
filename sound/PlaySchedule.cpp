/*
 * Converts a span of notes from beats to seconds and keeps it in two forms. mEvents holds the on
 * and off events, where tied notes share one pair; mNotes holds an interval for every note, tied
 * or not, so NoteAt can still tell them apart. NoteAt searches by halves and relies on the tune's
 * notes being in order of onset.
 */
#include "PlaySchedule.h"

#include <algorithm>

namespace {

// Seconds from the tune's beat 0 to `beat`, through its tempo changes.
double SecondsAt(const Tune& tune, double beat) {
    const auto& tempos = tune.Tempos();
    double seconds = 0;
    for (size_t i = 0; i < tempos.size(); ++i) {
        double start = i == 0 ? std::min(0.0, beat) : tempos[i].start;
        if (beat <= start) {
            break;
        }
        double end = i + 1 < tempos.size() ? std::min(beat, tempos[i + 1].start) : beat;
        // With 120 beats a minute from beat 0 and 60 from beat 4, beat 6 lies at 4 * 60 / 120 + 2
        // * 60 / 60 = 4 seconds. The floor of 1 prevents a division by zero.
        seconds += (end - start) * 60 / std::max(1.0, tempos[i].beatsPerMinute);
    }
    return seconds;
}

}  // namespace

PlaySchedule::PlaySchedule(const Tune& tune, int firstNote, int endNote, int tempoPercent) {
    int count = static_cast<int>(tune.notes.size());
    firstNote = std::clamp(firstNote, 0, count);
    endNote = std::clamp(endNote, firstNote, count);
    if (firstNote == endNote) {
        return;
    }
    double scale = 100.0 / std::clamp(tempoPercent, kSlowestPercent, kFastestPercent);
    double origin = SecondsAt(tune, tune.notes[firstNote].onset);
    auto at = [&](double beat) { return (SecondsAt(tune, beat) - origin) * scale; };

    for (int i = firstNote; i < endNote; ++i) {
        const TuneNote& note = tune.notes[i];
        double start = at(note.onset);
        double end = at(note.onset + note.length);
        mNotes.push_back({start, end, i});
        // Events are still in pairs here, so the last one is the previous note's note-off. The
        // span's first note is struck even if tied, as nothing sounds before it.
        bool holds = note.tiedOver && i > firstNote && !mEvents.empty() && mEvents.back().pitch == note.pitch;
        if (holds) {
            mEvents.back().seconds = end;  // the sound goes on: its note-off moves
        } else {
            mEvents.push_back({start, note.pitch, true});
            mEvents.push_back({end, note.pitch, false});
        }
        mSeconds = std::max(mSeconds, end);
    }
    // With offs first, a repeated pitch is released before it is struck again, not cut off just
    // after.
    std::stable_sort(mEvents.begin(), mEvents.end(), [](const PlayEvent& a, const PlayEvent& b) {
        return a.seconds < b.seconds || (a.seconds == b.seconds && !a.on && b.on);
    });
}

int PlaySchedule::NoteAt(double seconds) const {
    auto after = std::upper_bound(mNotes.begin(), mNotes.end(), seconds,
                                  [](double time, const Sounding& note) { return time < note.start; });
    if (after == mNotes.begin()) {
        return -1;
    }
    const Sounding& note = *(after - 1);
    return seconds < note.end ? note.note : -1;
}
