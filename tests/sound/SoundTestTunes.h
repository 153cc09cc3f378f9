// Small tunes for the sound tests, made in code: what is heard depends only
// on the notes and the tempo, not on the file they were read from.
#ifndef QUORVA_SOUND_TEST_TUNES_H
#define QUORVA_SOUND_TEST_TUNES_H

#include "Tune.h"

#include <initializer_list>

// Notes one after the other from beat 0, each {length, pitch}, at `bpm`.
inline Tune MakeTune(std::initializer_list<std::pair<double, int>> notes, double bpm = 120) {
    Tune tune;
    tune.SetTempo(0, bpm);
    double onset = 0;
    for (const auto& [length, pitch] : notes) {
        TuneNote note;
        note.onset = onset;
        note.length = length;
        note.pitch = pitch;
        tune.notes.push_back(note);
        onset += length;
    }
    return tune;
}

// The small General MIDI sound font the package depends on.
inline const char* kTestSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

#endif
