#include "ExportCommand.h"

#include "CommandWordLists.h"
#include "LineAnalyzer.h"
#include "LyricsFile.h"
#include "OutputFile.h"
#include "SafeFileWriter.h"
#include "SongAnalysis.h"
#include "SyllableDictionary.h"
#include "TerminalText.h"
#include "WholeFile.h"

#include <memory>

namespace {

// Why the outputs may not be written, checked before anything is: "" when
// they may. The lyrics file is never written over (also through a link),
// nor a read-only file, nor one file for both outputs.
std::string Refusal(const ExportCommand::Request& request) {
    for (const std::string* out : {&request.text, &request.pdf}) {
        if (out->empty()) continue;
        if (OutputFile::SameFile(*out, request.file))
            return "cannot write " + *out + ": it is the lyrics file being exported";
        if (OutputFile::ReadOnly(*out)) return "cannot write " + *out + ": the file is read-only";
    }
    const std::string &text = request.text, &pdf = request.pdf;
    if (!text.empty() && !pdf.empty() &&
        (SafeFileWriter::FileBehind(text) == SafeFileWriter::FileBehind(pdf) || OutputFile::SameFile(text, pdf)))
        return "cannot write " + pdf + ": --pdf and --text name the same file";
    return "";
}

// Why the file's bytes are no lyrics file; "" when they are one.
std::string NotLyrics(const std::string& file, const std::string& content) {
    if (!LyricsFile::NotUtf8(content).empty()) return file + ": " + LyricsFile::NotUtf8(content);
    if (!LyricsFile::HasSection(content)) return file + " is not a lyrics file (no <ORIGINAL> or <PARODY> section)";
    return "";
}

// The song analysed for the margin counts, with the word lists of the data
// folder search (or of `dataFolder`); false after a message on `err` when
// they are missing or damaged.
struct Counted {
    std::unique_ptr<SyllableDictionary> syllables;
    std::unique_ptr<LineAnalyzer> analyzer;
    std::unique_ptr<SongAnalysis> song;
};

bool Count(const std::string& dataFolder, const std::string& original, const std::string& parody, Counted& counted,
           std::ostream& err) {
    CommandWordLists lists;
    std::string error;
    if (!CommandWordLists::Find(dataFolder, lists, error)) {
        TerminalText::Tell(err, error);
        return false;
    }
    counted.syllables.reset(new SyllableDictionary(lists.syllables.c_str()));
    SyllableDictionary& syllables = *counted.syllables;
    syllables.SetTrace(false);
    if (syllables.mWords.mCount == 0) {
        TerminalText::Tell(err, CommandWordLists::Unloadable(lists));
        return false;
    }
    if (CommandWordLists::TellDamage(err, {syllables.Damage()})) return false;
    // The elastic and common words lie beside the lists, as for --report.
    const std::string data = lists.syllables.substr(0, lists.syllables.rfind('/'));
    syllables.Elastic().Load(data + "/elastic.txt", error);             // without it every word counts one way
    CommandWordLists::TellDamage(err, {syllables.Elastic().Damage()});  // told, not fatal
    syllables.SetCommonWordsPath(data + "/wordfreq.txt");
    counted.analyzer.reset(new LineAnalyzer(syllables, nullptr));
    counted.song.reset(new SongAnalysis(*counted.analyzer));
    counted.song->SetSong(original, parody);
    return true;
}

// Each line's syllable count, -1 for a blank line.
std::vector<int> Counts(const SongAnalysis& song, SongAnalysis::Pane pane) {
    std::vector<int> counts;
    for (int i = 0; i < song.LineCount(pane); ++i) {
        const LineAnalysis& line = song.Line(pane, i);
        counts.push_back(line.blank ? -1 : line.syllables);
    }
    return counts;
}

}  // namespace

std::string ExportCommand::TitleOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::string ExportCommand::PlainText(const std::string& parody) {
    std::vector<std::string> lines = LyricSheet::ColumnOf(parody).lines;
    while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string::npos) lines.pop_back();
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

LyricSheet ExportCommand::SheetOf(const std::string& original, const std::string& parody,
                                  const LyricSheet::Options& options, const SongAnalysis* song) {
    const bool counts = options.syllableCounts && song;
    LyricSheet sheet(options);
    sheet.SetOriginal(
        LyricSheet::ColumnOf(original, counts ? Counts(*song, SongAnalysis::ORIGINAL) : std::vector<int>()));
    sheet.SetParody(LyricSheet::ColumnOf(parody, counts ? Counts(*song, SongAnalysis::PARODY) : std::vector<int>()));
    return sheet;
}

int ExportCommand::Run(Request request, std::ostream& err, const std::string& dataFolder) {
    std::string content, error;
    if (!WholeFile::Read(request.file, content, error)) {
        TerminalText::Tell(err, "cannot read " + request.file + ": " + error);
        return kUnreadable;
    }
    if (!NotLyrics(request.file, content).empty()) {
        TerminalText::Tell(err, NotLyrics(request.file, content));
        return kNotLyrics;
    }
    if (!Refusal(request).empty()) {
        TerminalText::Tell(err, Refusal(request));
        return kNotWritten;
    }
    std::string original, parody;
    LyricsFile::Parse(content, original, parody);

    Counted counted;  // before anything is written: without the lists nothing is
    if (!request.pdf.empty() && request.sheet.syllableCounts && !Count(dataFolder, original, parody, counted, err))
        return kNoWordLists;
    if (!request.text.empty() && !SafeFileWriter::Write(request.text.c_str(), PlainText(parody), error)) {
        TerminalText::Tell(err, "cannot write " + request.text + ": " + error);
        return kNotWritten;
    }
    if (request.pdf.empty()) return 0;

    if (!request.titleGiven) request.sheet.title = TitleOf(request.file);
    LyricSheet sheet = SheetOf(original, parody, request.sheet, counted.song.get());
    if (!sheet.WritePdf(request.pdf, error)) {
        TerminalText::Tell(err, "cannot write " + request.pdf + ": " + error);
        return kNotWritten;
    }
    return 0;
}
