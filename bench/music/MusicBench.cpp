// Reading tunes and fitting a song to one, on inputs made here:
//  - a MusicXML score of 300 bars of 4/4, a lyric of two verses on every
//    note, read from a file (TuneFile: the bounded read, pugixml, the notes);
//  - a MIDI file of 1 MB: a melody with a lyric event on each note and a
//    busier accompaniment on another track;
//  - a song of 60 lines of 8 syllables matched to its tune's words, each
//    parody line fitted to its notes with its beat clashes (the word lists
//    of data/ are loaded beforehand, the song analysed once).
#include "LineAnalyzer.h"
#include "MidiReader.h"
#include "NoteFit.h"
#include "SongAnalysis.h"
#include "SyllableDictionary.h"
#include "TuneFile.h"
#include "TuneMatch.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const char* const kWords[] = {"twinkle", "little", "star", "wonder", "what", "you", "are", "coffee", "cup", "morning"};

std::string Score(int bars) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<score-partwise version=\"3.1\"><part-list><score-part id=\"P1\">"
        "<part-name>Voice</part-name></score-part></part-list><part id=\"P1\">\n";
    const char* steps = "CDEFGAB";
    int n = 0;
    for (int bar = 0; bar < bars; bar++) {
        xml += "<measure number=\"" + std::to_string(bar + 1) + "\">";
        if (bar == 0)
            xml +=
                "<attributes><divisions>4</divisions><time><beats>4</beats><beat-type>4</beat-type></time>"
                "</attributes><sound tempo=\"100\"/>";
        for (int beat = 0; beat < 4; beat++, n++) {
            xml += std::string("<note><pitch><step>") + steps[n % 7] +
                   "</step><octave>4</octave></pitch><duration>4</duration><voice>1</voice><type>quarter</type>";
            for (int verse = 1; verse <= 2; verse++)
                xml += "<lyric number=\"" + std::to_string(verse) + "\"><syllabic>single</syllabic><text>" +
                       kWords[(n + verse) % 10] + "</text></lyric>";
            xml += "</note>\n";
        }
        xml += "</measure>\n";
    }
    return xml + "</part></score-partwise>\n";
}

void BM_ReadScoreOf300Bars(benchmark::State& state) {
    char path[] = "/tmp/quorva-bench-XXXXXX";
    const int fd = mkstemp(path);
    const std::string xml = Score(300);
    if (fd < 0 || write(fd, xml.data(), xml.size()) != static_cast<ssize_t>(xml.size())) state.SkipWithError("no file");
    close(fd);
    for (auto _ : state) {
        Tune tune;
        std::string error;
        if (!TuneFile::Read(path, 1, tune, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(tune.notes.data());
    }
    unlink(path);
    state.counters["KB"] = static_cast<double>(xml.size()) / 1024;
}
BENCHMARK(BM_ReadScoreOf300Bars)->Unit(benchmark::kMillisecond);

std::string Number(uint32_t value) {  // a MIDI variable-length number
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

std::string Chunk(const std::string& body) {
    const size_t n = body.size();
    return std::string("MTrk") + char(n >> 24) + char(n >> 16 & 0xff) + char(n >> 8 & 0xff) + char(n & 0xff) + body;
}

// About `bytes` long: the melody's track with its words, then the band's.
std::string Midi(size_t bytes) {
    std::string melody, band;
    for (int n = 0; melody.size() + band.size() < bytes; n++) {
        const std::string word = std::string(kWords[n % 10]) + " ";
        melody += Number(0) + "\xff\x05" + Number(static_cast<uint32_t>(word.size())) + word;
        melody += Number(0) + "\x90" + char(60 + n % 12) + "\x50" + Number(480) + "\x80" + char(60 + n % 12) + '\0';
        for (int k = 0; k < 3; k++) {  // a chord on each beat
            band += Number(0) + "\x91" + char(48 + k * 4) + "\x40";
            band += Number(k == 0 ? 480 : 0) + "\x81" + char(48 + k * 4) + '\0';
        }
    }
    melody += Number(0) + "\xff\x2f" + '\0';
    band += Number(0) + "\xff\x2f" + '\0';
    return std::string("MThd\0\0\0\6\0\1\0\2\1\xe0", 14) + Chunk(melody) + Chunk(band);
}

void BM_ReadMidiOf1MB(benchmark::State& state) {
    const std::string bytes = Midi(size_t(1) << 20);
    size_t notes = 0;
    for (auto _ : state) {
        Tune tune;
        std::string error;
        if (!MidiReader::Read(bytes, tune, error)) state.SkipWithError(error.c_str());
        notes = tune.notes.size();
        benchmark::DoNotOptimize(tune.notes.data());
    }
    state.counters["KB"] = static_cast<double>(bytes.size()) / 1024;
    state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_ReadMidiOf1MB)->Unit(benchmark::kMillisecond);

void BM_MatchASongOf60Lines(benchmark::State& state) {
    static SyllableDictionary words((std::string(QUORVA_SOURCE_DIR) + "/data/websters.txt").c_str());
    words.SetTrace(false);
    LineAnalyzer analyzer(words, nullptr);
    SongAnalysis song(analyzer);
    Tune tune;
    std::string error;
    if (!TuneFile::Parse(Score(120), 1, tune, error)) state.SkipWithError(error.c_str());
    // The pane sings the tune's words, 8 a line; the parody other words.
    std::string original, parody;
    for (int line = 0; line < 60; line++) {
        for (int w = 0; w < 8; w++) {
            original += std::string(w ? " " : "") + tune.syllables[static_cast<size_t>(line * 8 + w)].text;
            parody += std::string(w ? " " : "") + kWords[(line + w * 3) % 10];
        }
        original += "\n";
        parody += "\n";
    }
    song.SetSong(original, parody);
    const LineWeights weights;  // every syllable weighed, one-syllable words too
    size_t clashes = 0;
    for (auto _ : state) {
        std::vector<std::string> problems;
        const std::vector<LineNotes> lines = TuneMatch::Match(tune, song, problems);
        clashes = 0;
        for (int i = 0; i < 60; i++)
            clashes += NoteFit::Of(tune, lines[static_cast<size_t>(i)], song.Line(SongAnalysis::ORIGINAL, i),
                                   song.Line(SongAnalysis::PARODY, i), weights)
                           .clashes.size();
        benchmark::DoNotOptimize(clashes);
    }
    state.counters["clashes"] = static_cast<double>(clashes);
}
BENCHMARK(BM_MatchASongOf60Lines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
