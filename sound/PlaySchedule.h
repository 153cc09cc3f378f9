// PlaySchedule: a span of a Tune's notes laid out in seconds at a tempo,
// as note-on and note-off events for a synthesizer, and the note sounding
// at any moment (what the window highlights as the tune plays).
//
// Seconds count from the onset of the span's first note, through the tune's
// own tempo changes, scaled by the tempo factor (50 % plays at half speed).
// A note tied over from the one before sounds on as one with it: it starts
// no new note, it only holds the sound longer.
#ifndef QUORVA_PLAY_SCHEDULE_H
#define QUORVA_PLAY_SCHEDULE_H

#include "Tune.h"

#include <vector>

struct PlayEvent {
    double seconds = 0;
    int pitch = 60;
    bool on = true;
};

class PlaySchedule {
public:
    static constexpr int kSlowestPercent = 50;
    static constexpr int kFastestPercent = 150;

    PlaySchedule() = default;
    // The notes [firstNote, endNote) of `tune`; the span is clipped to the
    // tune, the tempo to 50..150 %.
    PlaySchedule(const Tune& tune, int firstNote, int endNote, int tempoPercent);

    // In order of time; at one moment the note-offs come first.
    const std::vector<PlayEvent>& Events() const { return mEvents; }
    // From the first note's onset to the end of the last one.
    double Seconds() const { return mSeconds; }
    // The index in the tune of the note sounding at `seconds`, -1 in a rest
    // or outside the span.
    int NoteAt(double seconds) const;

private:
    struct Sounding {
        double start = 0;
        double end = 0;
        int note = 0;
    };
    std::vector<PlayEvent> mEvents;
    std::vector<Sounding> mNotes;
    double mSeconds = 0;
};

#endif
