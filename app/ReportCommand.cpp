/*
 * Turns a lyrics file into a written analysis in two stages. The file is read and checked first,
 * so a bad one ends in an error line and a non-zero code before a word list is opened. Then
 * dictionaries, analyzer, song and report are built in turn, each resting on the earlier ones, and
 * the report goes to the output stream as JSON or text.
 */
#include "ReportCommand.h"

#include "ElasticSetting.h"
#include "FileManip.h"
#include "LineAnalyzer.h"
#include "LyricsFile.h"
#include "RhymeDictionary.h"
#include "SongAnalysis.h"
#include "SongReport.h"
#include "SyllableDictionary.h"
#include "WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A given folder is used as it stands; otherwise "/data" is added to the program's path, so
// "/opt/app" gives "/opt/app/data".
std::string DataFolder(const std::string& given) {
    if (!given.empty()) return given;
    char folder[256];
    FileManip::GetAppPath(folder);
    return std::string(folder) + "/data";
}

}  // namespace

int ReportCommand::Run(const std::string& file, bool json, std::ostream& out, std::ostream& err,
                       const std::string& dataFolder) {
    std::string content, error;
    if (!WholeFile::Read(file, content, error)) {
        err << "quorva: cannot read " << file << ": " << error << "\n";
        return kUnreadable;
    }
    if (!LyricsFile::HasSection(content)) {
        err << "quorva: " << file << " is not a lyrics file (no <ORIGINAL> or <PARODY> section)\n";
        return kNotLyrics;
    }
    std::string original, parody;
    LyricsFile::Parse(content, original, parody);

    const std::string data = DataFolder(dataFolder);
    SyllableDictionary syllables((data + "/websters.txt").c_str());
    syllables.SetTrace(false);
    std::string elasticError;  // without the file every word counts one way
    syllables.Elastic().Load(data + "/elastic.txt", elasticError);
    syllables.SetCommonWordsPath(data + "/wordfreq.txt");
    RhymeDictionary rhymes((data + "/cmudict.0.7a").c_str());
    // Holds on to the dictionaries' addresses at most while they live: locals are destroyed in
    // reverse order, so keep both declared above it.
    LineAnalyzer analyzer(syllables, &rhymes);
    analyzer.SetElastic(ElasticSetting::Read());
    SongAnalysis song(analyzer);
    song.SetText(SongAnalysis::ORIGINAL, original);
    song.SetText(SongAnalysis::PARODY, parody);
    SongReport report(song);
    out << (json ? report.Json() : report.Text());
    return 0;
}
