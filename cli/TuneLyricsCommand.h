// TuneLyricsCommand: `quorva --tune-lyrics TUNE [--verse N] [--json]`.
// Reads a score or a MIDI file and prints its sung lines (TuneLines), each
// syllable with the notes it is sung to: pitch, bar and beat, length in
// beats and the beat's strength. No display, nothing printed but that (or
// one error line).
#ifndef QUORVA_TUNELYRICSCOMMAND_H
#define QUORVA_TUNELYRICSCOMMAND_H

#include "Tune.h"

#include <ostream>
#include <string>

class TuneLyricsCommand {
public:
    static const int kUnreadable = 1;  // not read, not a tune, or no such verse
    static const int kNoWords = 1;

    static int Run(const std::string& tuneFile, int verse, bool json, std::ostream& out, std::ostream& err);

    static std::string Text(const Tune& tune);
    // A list of lines: [{"line", "text", "syllables": [{"text", "notes":
    // [{"onset", "length", "pitch", "bar", "strength", "tied"}]}]}].
    static std::string Json(const Tune& tune);

    // "C4", "F#5": a pitch as a singer reads it.
    static std::string PitchName(int pitch);
    static const char* JsonKeysHelp();
};

#endif
