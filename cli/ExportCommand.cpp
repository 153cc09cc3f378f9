#include "ExportCommand.h"

#include "FileManip.h"
#include "LineAnalyzer.h"
#include "LyricsFile.h"
#include "SafeFileWriter.h"
#include "SongAnalysis.h"
#include "SyllableDictionary.h"
#include "WholeFile.h"

#include <memory>

namespace {

std::string DataFolder(const std::string& given) {
    if (!given.empty()) return given;
    char folder[256];
    FileManip::GetAppPath(folder);
    return std::string(folder) + "/data";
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
        err << "quorva: cannot read " << request.file << ": " << error << "\n";
        return kUnreadable;
    }
    if (!LyricsFile::HasSection(content)) {
        err << "quorva: " << request.file << " is not a lyrics file (no <ORIGINAL> or <PARODY> section)\n";
        return kNotLyrics;
    }
    std::string original, parody;
    LyricsFile::Parse(content, original, parody);

    if (!request.text.empty() && !SafeFileWriter::Write(request.text.c_str(), PlainText(parody), error)) {
        err << "quorva: cannot write " << request.text << ": " << error << "\n";
        return kNotWritten;
    }
    if (request.pdf.empty()) return 0;

    if (!request.titleGiven) request.sheet.title = TitleOf(request.file);
    std::unique_ptr<SyllableDictionary> syllables;
    std::unique_ptr<LineAnalyzer> analyzer;
    std::unique_ptr<SongAnalysis> song;
    if (request.sheet.syllableCounts) {  // the word lists load only when counts are asked for
        const std::string data = DataFolder(dataFolder);
        syllables.reset(new SyllableDictionary((data + "/websters.txt").c_str()));
        syllables->SetTrace(false);
        analyzer.reset(new LineAnalyzer(*syllables, nullptr));
        song.reset(new SongAnalysis(*analyzer));
        song->SetSong(original, parody);
    }
    LyricSheet sheet = SheetOf(original, parody, request.sheet, song.get());
    if (!sheet.WritePdf(request.pdf, error)) {
        err << "quorva: cannot write " << request.pdf << ": " << error << "\n";
        return kNotWritten;
    }
    return 0;
}
