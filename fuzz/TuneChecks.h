// What every tune a reader gives must keep, whatever the file held: notes
// in order, none overlapping, of a sensible length and pitch; each
// syllable on notes that exist, after the one before; bars and beats
// answer anywhere.
#ifndef QUORVA_TUNECHECKS_H
#define QUORVA_TUNECHECKS_H

#include "FuzzCheck.h"
#include "Tune.h"

#include <cmath>

inline void CheckTune(const Tune& tune) {
    FUZZ_CHECK(!tune.notes.empty());
    for (size_t n = 0; n < tune.notes.size(); n++) {
        const TuneNote& note = tune.notes[n];
        FUZZ_CHECK(std::isfinite(note.onset) && note.onset >= 0 && note.length > 0 && std::isfinite(note.length));
        FUZZ_CHECK(note.pitch >= 0 && note.pitch <= 127);
        if (n > 0) FUZZ_CHECK(tune.notes[n - 1].onset < note.onset);
        if (n > 0) FUZZ_CHECK(tune.notes[n - 1].onset + tune.notes[n - 1].length <= note.onset + 1e-6);
        tune.StrengthAt(note.onset);
        FUZZ_CHECK(tune.BarNumberAt(note.onset) >= 1);
        FUZZ_CHECK(tune.TempoAt(note.onset) >= 10 && tune.TempoAt(note.onset) <= 1000);
    }
    int next = 0;
    for (const TuneSyllable& s : tune.syllables) {
        FUZZ_CHECK(!s.text.empty());
        FUZZ_CHECK(s.firstNote >= next && s.noteCount >= 1);
        next = s.firstNote + s.noteCount;
        FUZZ_CHECK(next <= static_cast<int>(tune.notes.size()));
        FUZZ_CHECK(tune.SungNotes(s.firstNote, s.noteCount) >= 1);
    }
}

#endif
