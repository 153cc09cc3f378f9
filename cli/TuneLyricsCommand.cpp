/*
 * Reads one verse of a tune and prints its sung lines with their notes, as text or JSON. Both
 * writers walk the same three levels: a line is a run of entries in tune.syllables, a syllable a
 * run of entries in tune.notes, each run given by its first index and a count. Run() turns away a
 * tune without syllables before either writer is called.
 */
#include "TuneLyricsCommand.h"

#include "TerminalText.h"
#include "TuneFile.h"
#include "TuneLines.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace {

// A number of beats without needless digits: "1", "0.5", "1.333".
std::string Beats(double beats) {
    // Rounding to thousandths turns 4/3 into 1.333. The stream then keeps its default six
    // significant digits and drops trailing zeros, so 1234.567 prints as 1234.57.
    std::ostringstream text;
    text << std::round(beats * 1000) / 1000;
    return text.str();
}

// "bar 2 beat 3", "bar 2 beat 3.5": where a note starts, beats counted from 1.
std::string Place(const Tune& tune, double onset) {
    const Tune::Bar bar = tune.BarAt(onset);
    // The distance from the bar's start is divided by the meter's counted beat, then 1 is added.
    // In a bar starting at 4 with a counted beat of 1, onset 5.5 gives beat 2.5; in a bar starting
    // at 3 with a counted beat of 1.5, onset 4.5 gives beat 2.
    const double beat = (onset - bar.start) / bar.meter.CountedBeat() + 1;
    return "bar " + std::to_string(tune.BarNumberAt(onset)) + " beat " + Beats(beat);
}

}  // namespace

// The remainder by 12 picks the name, the quotient less 1 the octave: 60 gives C4, 66 gives F#4,
// and 0 gives C-1. The pitch must not be negative, as the remainder is used as an index.
std::string TuneLyricsCommand::PitchName(int pitch) {
    static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return kNames[pitch % 12] + std::to_string(pitch / 12 - 1);
}

std::string TuneLyricsCommand::Text(const Tune& tune) {
    std::ostringstream out;
    int number = 0;
    for (const TuneLine& line : TuneLines::Of(tune)) {
        out << "Line " << ++number << ": " << TerminalText::Escape(TuneLines::Text(tune, line)) << "\n";
        for (int s = line.firstSyllable; s < line.firstSyllable + line.syllableCount; s++) {
            const TuneSyllable& syllable = tune.syllables[static_cast<size_t>(s)];
            out << "  " << TerminalText::Escape(syllable.text) << ":";
            for (int n = syllable.firstNote; n < syllable.firstNote + syllable.noteCount; n++) {
                const TuneNote& note = tune.notes[static_cast<size_t>(n)];
                // The first note gets no joining word, even when it is tied over: the note it is
                // tied to lies outside this syllable. Later notes read "tied to" or "then".
                out << (n > syllable.firstNote ? (note.tiedOver ? " tied to" : " then") : "") << " "
                    << PitchName(note.pitch) << " " << Place(tune, note.onset) << " for " << Beats(note.length) << " ("
                    << Meter::Name(tune.StrengthAt(note.onset)) << ")";
            }
            out << "\n";
        }
    }
    return out.str();
}

std::string TuneLyricsCommand::Json(const Tune& tune) {
    // Plain json sorts the keys of an object, so a line prints as "line", "syllables", "text"
    // whatever order they are given in below.
    nlohmann::json lines = nlohmann::json::array();
    int number = 0;
    for (const TuneLine& line : TuneLines::Of(tune)) {
        nlohmann::json syllables = nlohmann::json::array();
        for (int s = line.firstSyllable; s < line.firstSyllable + line.syllableCount; s++) {
            const TuneSyllable& syllable = tune.syllables[static_cast<size_t>(s)];
            nlohmann::json notes = nlohmann::json::array();
            for (int n = syllable.firstNote; n < syllable.firstNote + syllable.noteCount; n++) {
                const TuneNote& note = tune.notes[static_cast<size_t>(n)];
                // "tied" follows the rule of Text(): a syllable's first note is written as false
                // even if its tiedOver is set.
                notes.push_back({{"onset", note.onset},
                                 {"length", note.length},
                                 {"pitch", note.pitch},
                                 {"bar", tune.BarNumberAt(note.onset)},
                                 {"strength", Meter::Name(tune.StrengthAt(note.onset))},
                                 {"tied", note.tiedOver && n > syllable.firstNote}});
            }
            syllables.push_back({{"text", syllable.text}, {"notes", notes}});
        }
        lines.push_back({{"line", ++number}, {"text", TuneLines::Text(tune, line)}, {"syllables", syllables}});
    }
    return lines.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

int TuneLyricsCommand::Run(const std::string& tuneFile, int verse, bool json, std::ostream& out, std::ostream& err) {
    Tune tune;
    std::string error;
    if (!TuneFile::Read(tuneFile, verse, tune, error)) {
        err << "quorva: " << TerminalText::Escape(error) << "\n";
        return kUnreadable;
    }
    // The tune itself was read, so the message gives its note count to show that just the words
    // are lacking.
    if (tune.syllables.empty()) {
        err << "quorva: " << TerminalText::Escape(tuneFile) << " has " << tune.notes.size()
            << " notes but no words to print\n";
        return kNoWords;
    }
    out << (json ? Json(tune) : Text(tune));
    return 0;
}

// Written by hand: a key added or renamed in Json() has to be changed here too.
const char* TuneLyricsCommand::JsonKeysHelp() {
    return "JSON of --tune-lyrics --json: a list of the tune's sung lines, each {\"line\" (from 1),\n"
           "  \"text\" (its words, syllables joined by hyphens), \"syllables\"}; each syllable {\"text\",\n"
           "  \"notes\"}, the notes it is sung to, each {\"onset\" and \"length\" (in quarter-note beats\n"
           "  from the start), \"pitch\" (MIDI key, 60 = middle C), \"bar\" (from 1), \"strength\"\n"
           "  (\"strongest\", \"strong\", \"weak\" or \"off-beat\"), \"tied\" (tied over from the note before)}.\n";
}
