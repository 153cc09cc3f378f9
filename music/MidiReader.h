// MidiReader: a Tune from a standard MIDI file (format 0 or 1), karaoke
// files (.kar) among them. The words are the lyric events (meta 0x05) of
// the track that has most of them, or, in a karaoke file, the text events
// (0x01) of its words track, where "/" starts a line and "\" a paragraph
// ("@" lines are the file's header). The melody is the notes of that track,
// or, when it has none, of the channel whose notes start with the most
// words; without words, the channel with most notes (drums left out).
// Chords sound their highest note. Tempo and time-signature events come
// from every track.
//
// A reader of our own rather than libsmf: that library prints its errors
// on the standard error through GLib, stops the program on assertions on
// some damaged files, and sets no bound on a file's events. Here running
// status is kept across meta events as players do, and every length,
// count and time is checked against the file and sensible bounds.
#ifndef QUORVA_MIDIREADER_H
#define QUORVA_MIDIREADER_H

#include "Tune.h"

#include <cstddef>
#include <string>

class MidiReader {
public:
    static constexpr size_t kMaxEvents = size_t(4) << 20;
    static constexpr double kMaxBeats = 1e6;

    // True when the bytes begin as a MIDI file does.
    static bool Looks(const std::string& bytes);

    // False with the reason in `error` (a sentence without the file's
    // name) when the bytes are not a MIDI file we can read or have no notes.
    static bool Read(const std::string& bytes, Tune& tune, std::string& error);
};

#endif
