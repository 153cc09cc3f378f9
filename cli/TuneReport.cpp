/*
 * Adds what a tune has to say about a song to a report that is already made. Add() reads the tune,
 * Fit() matches its notes to the song's lines and judges each line pair, and Text() or Json()
 * writes the result from the one Fitted they share. Its `notes` and `fits` run in step, indexed by
 * song line from 0. The text leaves out lines without notes, while the JSON lists them all.
 */
#include "TuneReport.h"

#include "LyricsFile.h"
#include "NoteFit.h"
#include "TerminalText.h"
#include "TuneFile.h"
#include "TuneMatch.h"
#include "TuneFileNote.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace {

// The text of syllable `k` of a line, where the division placed it.
std::string SyllableText(const LineAnalysis& line, int k) {
    // A syllable past the end of `starts`, or one with a negative start, has no place in the text
    // and gives "".
    const size_t at = static_cast<size_t>(k);
    if (at >= line.starts.size() || line.starts[at] < 0) return "";
    const size_t begin = static_cast<size_t>(line.starts[at]);
    // The syllable runs to the next one's start if that lies further on, else to the end of the
    // line; the cut below then stops it at the end of its word.
    size_t end = at + 1 < line.starts.size() && line.starts[at + 1] > line.starts[at]
                     ? static_cast<size_t>(line.starts[at + 1])
                     : line.text.size();
    // Cuts at the first space or mark, so a word's last syllable does not carry what follows it.
    // For "hello, you" with starts 0, 3 and 7, syllable 1 begins at 3, could reach 7, and is cut
    // at the comma at 5: "lo". When nothing is found, npos is the larger value and `end` stays.
    end = std::min(end, line.text.find_first_of(" \t,.;:!?\"", begin));
    return begin < line.text.size() ? line.text.substr(begin, std::min(end, line.text.size()) - begin) : "";
}

// Suits words that just take an s: "1 note", "2 notes", and also "0 notes".
std::string Plural(int count, const char* word) { return std::to_string(count) + " " + word + (count == 1 ? "" : "s"); }

// What one tune yields for one song. Fit() expects `tune` to be read already and fills the rest;
// when reading fails, the other three stay empty.
struct Fitted {
    Tune tune;
    std::vector<LineNotes> notes;
    std::vector<LineFit> fits;
    std::vector<std::string> problems;
};

// Builds one entry for each line of the longer pane: with 10 original and 12 parody lines, 12
// entries, the last two asking the song for original lines past that pane's end.
void Fit(const SongAnalysis& song, Fitted& fitted) {
    fitted.notes = TuneMatch::Match(fitted.tune, song, fitted.problems);
    const int lines = std::max(song.LineCount(SongAnalysis::ORIGINAL), song.LineCount(SongAnalysis::PARODY));
    // Match() may return another number of lines. Resizing pads with empty notes or trims, so the
    // loop below and Json() can index `notes` by any song line.
    fitted.notes.resize(static_cast<size_t>(lines));
    const LineWeights weights;  // every syllable weighed, one-syllable words too
    for (int i = 0; i < lines; i++)
        fitted.fits.push_back(NoteFit::Of(fitted.tune, fitted.notes[static_cast<size_t>(i)],
                                          song.Line(SongAnalysis::ORIGINAL, i), song.Line(SongAnalysis::PARODY, i),
                                          weights));
}

std::string Text(const std::string& path, const SongAnalysis& song, const Fitted& fitted) {
    std::ostringstream out;
    out << "Tune: " << TerminalText::Escape(path);
    if (!fitted.tune.title.empty()) out << " (" << TerminalText::Escape(fitted.tune.title) << ")";
    out << "\n";
    for (size_t i = 0; i < fitted.fits.size(); i++) {
        const LineFit& fit = fitted.fits[i];
        if (!fit.hasNotes) continue;
        // "7 notes"; with held notes, "14 syllables on 16 notes".
        out << "Line " << i + 1 << ": ";
        if (fit.fewest != fit.most) out << Plural(fit.fewest, "syllable") << " on ";
        out << Plural(fit.most, "note");
        // The order matters: a blank parody is named as such before its syllables are judged. What
        // is left after the fitting and the too long lines is taken as too short.
        if (song.Line(SongAnalysis::PARODY, static_cast<int>(i)).blank) out << ", no parody yet";
        else if (fit.fits) out << ", parody fits";
        else if (fit.tooMany) out << ", parody " << Plural(fit.tooMany, "syllable") << " too many";
        else out << ", parody " << Plural(fit.tooFew, "syllable") << " too few";
        out << "\n";
        const LineAnalysis& parody = song.Line(SongAnalysis::PARODY, static_cast<int>(i));
        for (const BeatClash& clash : fit.clashes) {
            // `clash.note` is an index into the whole tune's notes, not into this line's, and the
            // bar is worked out from that note's onset.
            const double onset = fitted.tune.notes[static_cast<size_t>(clash.note)].onset;
            // Syllables count from 0 inside and in the JSON, but are printed here from 1.
            out << "  beat clash: syllable " << clash.syllable + 1 << " \""
                << TerminalText::Escape(SyllableText(parody, clash.syllable)) << "\" " << clash.Describe() << " (bar "
                << fitted.tune.BarNumberAt(onset) << ")\n";
        }
    }
    for (const std::string& problem : fitted.problems) out << "Tune: " << TerminalText::Escape(problem) << "\n";
    return out.str();
}

// Lists lines without notes too, so entry i of "lines" is line i + 1.
nlohmann::json Json(const std::string& path, const SongAnalysis& song, const Fitted& fitted) {
    nlohmann::json lines = nlohmann::json::array();
    for (size_t i = 0; i < fitted.fits.size(); i++) {
        const LineFit& fit = fitted.fits[i];
        nlohmann::json clashes = nlohmann::json::array();
        for (const BeatClash& clash : fit.clashes) {
            const double onset = fitted.tune.notes[static_cast<size_t>(clash.note)].onset;
            clashes.push_back(
                {{"syllable", clash.syllable},
                 {"kind", clash.kind == BeatClash::StrongOnWeakBeat ? "strongOnWeakBeat" : "weakOnDownbeat"},
                 {"bar", fitted.tune.BarNumberAt(onset)},
                 {"strength", Meter::Name(fitted.tune.StrengthAt(onset))}});
        }
        // Goes into "fits", which has three states: true or false when there are both notes and a
        // parody to judge, null when either is lacking.
        const bool parody = !song.Line(SongAnalysis::PARODY, static_cast<int>(i)).blank;
        lines.push_back({{"line", i + 1},
                         {"notes", fit.most},
                         {"sungSyllables", fit.fewest},
                         {"fits", fit.hasNotes && parody ? nlohmann::json(fit.fits) : nlohmann::json(nullptr)},
                         {"tooMany", fit.tooMany},
                         {"tooFew", fit.tooFew},
                         {"beatClashes", clashes},
                         {"problem", fitted.notes[i].problem}});
    }
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    return {{"file", path}, {"title", fitted.tune.title}, {"lines", lines}, {"problems", fitted.problems}};
}

}  // namespace

// A tune option is returned as it stands, with no folder put before it. Otherwise the content is
// parsed for the notes ahead of the first section, where the tune line is looked for.
std::string TuneReport::TunePath(const std::string& lyricsPath, const std::string& content,
                                 const std::string& tuneOption) {
    if (!tuneOption.empty()) return tuneOption;
    return TuneFileNote::Resolve(lyricsPath, TuneFileNote::Read(LyricsFile::Parse(content).before));
}

// Returns false just for a required tune that cannot be read, with `report` left as it was. An
// optional one that fails returns true although `error` is filled, so callers must go by the
// result and not by `error`.
bool TuneReport::Add(const std::string& tunePath, bool required, int verse, const SongAnalysis& song, bool json,
                     std::string& report, std::string& error) {
    Fitted fitted;
    const bool read = TuneFile::Read(tunePath, verse, fitted.tune, error);
    if (!read && required) return false;
    if (read) Fit(song, fitted);
    if (!json) {
        report += read ? Text(tunePath, song, fitted) : "Tune: " + TerminalText::Escape(error) + "\n";
        return true;
    }
    // With exceptions turned off, a report that does not parse comes back as a discarded value
    // instead of a throw.
    nlohmann::json whole = nlohmann::json::parse(report, nullptr, false);
    if (whole.is_discarded()) return true;  // nothing to add to
    whole["tune"] = read ? Json(tunePath, song, fitted) : nlohmann::json{{"file", tunePath}, {"error", error}};
    // The whole report is written anew, its keys now sorted by name. Replacement is needed because
    // a file path may hold bytes that are not UTF-8, on which dump() would otherwise throw.
    report = whole.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return true;
}

// The names repeat those set in Json() and Add(), so they must be changed together.
const char* TuneReport::JsonKeysHelp() {
    return "  \"tune\" (with --tune, or when FILE names its tune): {\"file\", \"title\", \"lines\", \"problems\"\n"
           "  (what did not match between the original and the tune)}, or {\"file\", \"error\"} when the\n"
           "  file's tune cannot be read. Each line: \"line\", \"notes\" (the most syllables its notes\n"
           "  take: a note each, tied notes as one), \"sungSyllables\" (the fewest: one each syllable\n"
           "  the tune sings there), \"fits\" (the parody's range meets them; null without notes or\n"
           "  parody), \"tooMany\", \"tooFew\", \"beatClashes\" (each {\"syllable\" (of the parody, from\n"
           "  0), \"kind\" (\"strongOnWeakBeat\" or \"weakOnDownbeat\"), \"bar\", \"strength\"}), \"problem\".\n";
}
