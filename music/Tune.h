// Tune: a song's melody as one voice sings it, read from a score or a MIDI
// file (TuneFile): its notes, its time signatures (and so its bars and the
// strength of each beat), its tempo, and the syllables of one verse of its
// lyrics with the notes each one is sung to.
//
// Times are in beats counted as quarter notes from the start of the tune
// (see Meter). A note tied over from the one before it sounds as one with
// it: it is sung on the same syllable and never starts one. A syllable
// holds one note or more: "you" sung to two notes ("you-oo") holds two.
#ifndef QUORVA_TUNE_H
#define QUORVA_TUNE_H

#include "Meter.h"

#include <string>
#include <vector>

struct TuneNote {
    double onset = 0;        // beats from the start
    double length = 0;       // beats
    int pitch = 60;          // MIDI key number, 60 = middle C
    bool tiedOver = false;   // tied over from the note before: one sound with it
    bool phraseEnd = false;  // a breath mark or a fermata ends a phrase on it
};

struct TuneSyllable {
    std::string text;        // as the tune spells it, without hyphens or marks
    int firstNote = 0;       // index into Tune::notes
    int noteCount = 1;       // the notes it is sung to, tied ones included
    bool wordStart = true;   // it begins a word
    bool wordEnd = true;     // it ends a word
    bool lineStart = false;  // a karaoke file starts a line here ('/')
    bool paragraph = false;  // ... or a paragraph ('\')
};

class Tune {
public:
    struct MeterChange {
        double start = 0;  // beats; the first is at 0
        Meter meter;
    };
    struct TempoChange {
        double start = 0;
        double beatsPerMinute = 120;  // quarter notes a minute
    };
    struct Bar {
        double start = 0;
        Meter meter;
    };

    std::string title;                    // "" when the file names none
    std::vector<TuneNote> notes;          // in order of onset, none overlapping
    std::vector<TuneSyllable> syllables;  // of the chosen verse, in order
    int verses = 0;                       // verses of lyrics the file holds

    // The signature from `start` on (replacing any from the same place).
    // A start before 0 sets the first signature so that a pickup before
    // the first full bar falls on the last beats of a bar: a one-beat
    // pickup in 4/4 starts at -3.
    void SetMeter(double start, Meter meter);
    void SetTempo(double start, double beatsPerMinute);
    const std::vector<MeterChange>& Meters() const { return mMeters; }
    const std::vector<TempoChange>& Tempos() const { return mTempos; }

    // The signature in force at `time`, and its bar.
    const Meter& MeterAt(double time) const;
    Bar BarAt(double time) const;
    int BarNumberAt(double time) const;  // from 1
    BeatStrength StrengthAt(double time) const;
    double TempoAt(double time) const;
    // Where the last note ends.
    double End() const;

    // The notes a syllable (or any run of notes) is sung to with ties
    // counted once: what one parody syllable each may take.
    int SungNotes(int firstNote, int noteCount) const;

private:
    std::vector<MeterChange> mMeters{MeterChange()};
    std::vector<TempoChange> mTempos{TempoChange()};
};

#endif
