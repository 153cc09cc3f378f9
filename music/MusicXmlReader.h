// MusicXmlReader: a Tune from a MusicXML score (score-partwise, the form
// every notation program writes). It reads the first part that has lyrics
// (else the first part), and in it the voice of the part's first note:
// notes and rests, ties, slurs, fermatas and breath marks, time
// signatures, tempo marks, and the lyric of the chosen verse on each note
// (<syllabic> for its place in the word, <extend/> and slurs for a
// syllable held over the notes that follow, <elision> for two syllables
// on one note). Chords sound their first note; grace notes are left out.
// Repeats are not unfolded: the tune is the score as written.
#ifndef QUORVA_MUSICXMLREADER_H
#define QUORVA_MUSICXMLREADER_H

#include "Tune.h"

#include <string>

class MusicXmlReader {
public:
    // A score longer than this many notes is refused: far past any song.
    static constexpr size_t kMaxNotes = 200000;

    // Reads verse `verse` (from 1) of the score's lyrics. False with the
    // reason in `error` (a sentence without the file's name) when the bytes
    // are not a score we can read, or the verse is not there.
    static bool Read(const std::string& bytes, int verse, Tune& tune, std::string& error);
};

#endif
