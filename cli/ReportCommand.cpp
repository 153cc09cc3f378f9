/*
 * Turns a lyrics file into one report string and writes it to `out` as the last step, so a run
 * that ends early leaves `out` untouched and puts its reason on `err`. The file is checked before
 * the word lists are loaded, so an unusable file costs little. The two dictionaries feed the
 * analyzer, the analyzer serves the song, and the report reads the song; a tune's part is then
 * worked into the finished string.
 */
#include "ReportCommand.h"

#include "CommandWordLists.h"
#include "ElasticSetting.h"
#include "LineAnalyzer.h"
#include "LyricsFile.h"
#include "RhymeDictionary.h"
#include "RhymeGroups.h"
#include "SongAnalysis.h"
#include "SongReport.h"
#include "SyllableDictionary.h"
#include "TerminalText.h"
#include "TuneReport.h"
#include "WholeFile.h"

int ReportCommand::Run(const std::string& file, bool json, std::ostream& out, std::ostream& err,
                       const std::string& dataFolder, const std::string& tune, int verse) {
    std::string content, error;
    if (!WholeFile::Read(file, content, error, json ? kJsonLimit : kLimit)) {
        err << "quorva: cannot read " << TerminalText::Escape(file) << ": " << error << "\n";
        return kUnreadable;
    }
    if (!LyricsFile::NotUtf8(content).empty()) {
        TerminalText::Tell(err, file + ": " + LyricsFile::NotUtf8(content));
        return kNotLyrics;
    }
    if (!LyricsFile::HasSection(content)) {
        err << "quorva: " << TerminalText::Escape(file)
            << " is not a lyrics file (no <ORIGINAL> or <PARODY> section)\n";
        return kNotLyrics;
    }
    CommandWordLists lists;
    if (!CommandWordLists::Find(dataFolder, lists, error)) {
        err << "quorva: " << TerminalText::Escape(error) << "\n";
        return kNoWordLists;
    }
    SyllableDictionary syllables(lists.syllables.c_str());
    syllables.SetTrace(false);
    RhymeDictionary rhymes(lists.rhymes.c_str());
    // The constructors return no status, so a list without words is taken as one that failed to
    // load.
    if (syllables.mWords.mCount == 0 || rhymes.mWords.mCount == 0) {
        err << "quorva: " << TerminalText::Escape(CommandWordLists::Unloadable(lists)) << "\n";
        return kNoWordLists;
    }
    if (CommandWordLists::TellDamage(err, {syllables.Damage(), rhymes.Damage()})) return kNoWordLists;
    std::string original, parody;
    LyricsFile::Parse(content, original, parody);

    // The elastic words and the common words lie beside the word lists.
    const std::string data = lists.syllables.substr(0, lists.syllables.rfind('/'));
    std::string elasticError;  // without the file every word counts one way
    // With the syllable list at lists/words.txt, `data` is "lists" and this opens
    // lists/elastic.txt.
    syllables.Elastic().Load(data + "/elastic.txt", elasticError);
    CommandWordLists::TellDamage(err, {syllables.Elastic().Damage()});  // told; every other word still counts
    syllables.SetCommonWordsPath(data + "/wordfreq.txt");
    LineAnalyzer analyzer(syllables, &rhymes);
    analyzer.SetElastic(ElasticSetting::Read());
    SongAnalysis song(analyzer);
    song.SetSong(original, parody);
    SongReport report(song);
    // Only the JSON lists the rhyme groups: the text report costs nothing more.
    RhymeGroups originalGroups(&rhymes, &syllables), parodyGroups(&rhymes, &syllables);
    // The groups are declared outside this block because the report is given their addresses and
    // Json() runs after the block has ended.
    if (json) {
        originalGroups.SetText(original);
        parodyGroups.SetText(parody);
        report.SetRhymeGroups(&originalGroups, &parodyGroups);
    }
    std::string text = json ? report.Json() : report.Text();
    const std::string tunePath = TuneReport::TunePath(file, content, tune);
    // An empty path skips Add(). `!tune.empty()` tells it whether the tune came with the call:
    // that one must be readable, while one named in the lyrics file may fail and the report is
    // still printed.
    if (!tunePath.empty() && !TuneReport::Add(tunePath, !tune.empty(), verse, song, json, text, error)) {
        err << "quorva: " << TerminalText::Escape(error) << "\n";
        return kUnreadable;
    }
    out << text;
    return 0;
}
