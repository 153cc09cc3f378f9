// Speed of the meter gutters and the rhyme-scheme letters: a keystroke in
// the parody pane with both on, for songs of 100, 300 and 3,000 lines (the
// cost must not grow with the song beyond what the editor itself costs);
// a keystroke at the end of a 20,000-line stanza (no blank line: the
// rhyme-scheme marking of the stanza must not grow faster than its lines);
// opening a 3,000-line lyrics file up to the first frame; and the whole
// `quorva --report` process on such a file; the keystroke with the status
// line's song counts on and off. Run under a display:
//   xvfb-run -a build/bench/app/meter_bench
#include "LineAnalyzer.h"
#include "MainAppWindow.h"
#include "RhymeDictionary.h"
#include "SongAnalysis.h"
#include "SyllableDictionary.h"
#include "SongMeter.h"
#include "WindowBench.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A song of the given number of lines in stanzas of four, with a blank
// line between stanzas; the parody keeps the shape.
std::string Verses(int lines, bool parody) {
    static const char* original[] = {"Twinkle, twinkle, little star,\n", "How I wonder what you are!\n",
                                     "Up above the world so high,\n", "Like a diamond in the sky.\n"};
    static const char* copy[] = {"Sparkle, sparkle, coffee cup,\n", "Only you can wake me up!\n",
                                 "Up above the kitchen sink,\n", "Like a dark and magic drink.\n"};
    std::string text;
    for (int i = 0; i < lines; i++) text += (i % 5 == 4) ? "\n" : (parody ? copy : original)[i % 5];
    return text;
}

// The same lines with no blank line: one stanza.
std::string OneStanza(int lines, bool parody) {
    const std::string verses = Verses(lines * 5 / 4 + 5, parody);
    std::string text;
    for (size_t i = 0; i < verses.size(); i++)
        if (!(verses[i] == '\n' && i + 1 < verses.size() && verses[i + 1] == '\n')) text += verses[i];
    size_t end = 0;
    for (int i = 0; i < lines; i++) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// The 4,000 most frequent ordinary words of the frequency list, in the
// order of their frequency.
std::vector<std::string> CommonWords() {
    std::vector<std::pair<int, std::string>> ranked;
    std::ifstream list(QUORVA_SOURCE_DIR "/data/wordfreq.txt");
    std::string word, rank, ordinary;
    while (list >> word) {
        if (word[0] == '#') {
            std::getline(list, word);
            continue;
        }
        list >> rank >> ordinary;
        if (ordinary == "1" && rank != "-") ranked.emplace_back(std::stoi(rank), word);
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> words;
    for (size_t i = 0; i < ranked.size() && i < 4000; i++) words.push_back(ranked[i].second);
    return words;
}

// A song whose lines are all different, as a real one's are: five to eight
// words drawn (by a fixed seed) mostly from the commoner words, in stanzas
// of four with a blank line between. The repeated verses above let the
// caches of a word's pronunciation help more than a real song would.
std::string DistinctVerses(int lines, unsigned seed) {
    static const std::vector<std::string> words = CommonWords();
    std::mt19937 random(seed);
    std::string text;
    for (int i = 0; i < lines; i++) {
        if (i % 5 == 4) {
            text += "\n";
            continue;
        }
        const int count = 5 + static_cast<int>(random() % 4);
        for (int w = 0; w < count; w++) {
            const size_t top = (random() % 3 == 0) ? words.size() : 600;  // a third from the rarer words
            std::string word = words[random() % top];
            if (w == 0) word[0] = static_cast<char>(toupper(static_cast<unsigned char>(word[0])));
            text += (w ? " " : "") + word;
        }
        text += (i % 5 == 3) ? ".\n" : ",\n";
    }
    return text;
}

std::string SongFile(int lines, bool oneStanza = false) {
    const std::string path =
        WindowBench::ScratchFolder() + "/song" + std::to_string(lines) + (oneStanza ? "-one-stanza" : "") + ".txt";
    FILE* f = fopen(path.c_str(), "w");
    auto pane = [&](bool parody) { return oneStanza ? OneStanza(lines, parody) : Verses(lines, parody); };
    fprintf(f, "<ORIGINAL>\n%s</ORIGINAL>\n<PARODY>\n%s</PARODY>\n", pane(false).c_str(), pane(true).c_str());
    fclose(f);
    return path;
}

// The middle of the repetitions' times, less swayed by a busy moment than the mean.
double Median(const std::vector<double>& times) {
    std::vector<double> sorted(times);
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

void BM_KeystrokeWithGutterAndMirror(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    // The second argument: 1 gutter and letters shown, 0 hidden (the same keystroke without them).
    w.mpSyllableCountsButton->value(static_cast<int>(state.range(1)));
    w.mpSyllableCountsButton->do_callback();
    const int lines = static_cast<int>(state.range(0));
    w.OpenFile(SongFile(lines).c_str());
    WindowBench::ShowAndDraw(&w);
    Fl_RichTextEditor* parody = w.ParodyEditor();
    Fl::focus(parody);
    // The cursor at the end of a word in the middle line.
    int middle = parody->GetLineStart(static_cast<int>(Verses(lines, true).size() / 2)) + 14;
    parody->MoveTextCursor(middle);
    parody->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();

    WindowBench::TypeAndRubOut(state, parody, 'a', "a");
    w.Doc().SetChanged(false);
    w.mpSyllableCountsButton->value(1);  // the next window starts as a user's would
    w.mpSyllableCountsButton->do_callback();
    w.hide();
}
BENCHMARK(BM_KeystrokeWithGutterAndMirror)
    ->ArgsProduct({{100, 300, 3000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("median_", Median);

// The status line's song counts: the same keystroke in a 300-line song with
// the counts on and off (third argument), the gutters shown or hidden (second).
// With the gutters hidden the counts alone keep the analysis going.
void BM_KeystrokeWithCounts(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    w.mpSyllableCountsButton->value(static_cast<int>(state.range(1)));
    w.mpSyllableCountsButton->do_callback();
    w.SetCountsShown(state.range(2) != 0);
    const int lines = static_cast<int>(state.range(0));
    w.OpenFile(SongFile(lines).c_str());
    WindowBench::ShowAndDraw(&w);
    Fl_RichTextEditor* parody = w.ParodyEditor();
    Fl::focus(parody);
    w.HandleFocusChange(parody);
    int middle = parody->GetLineStart(static_cast<int>(Verses(lines, true).size() / 2)) + 14;
    parody->MoveTextCursor(middle);
    parody->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();

    WindowBench::TypeAndRubOut(state, parody, 'a', "a");
    w.Doc().SetChanged(false);
    w.mpSyllableCountsButton->value(1);  // the next window starts as a user's would
    w.mpSyllableCountsButton->do_callback();
    w.SetCountsShown(true);
    w.hide();
}
BENCHMARK(BM_KeystrokeWithCounts)
    ->ArgsProduct({{300}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("median_", Median);

// A keystroke at the end of the last line of one long stanza (third
// argument 1), or of the same song in four-line stanzas (0), in the original
// pane (whose lines decide the letters of the whole stanza) or the parody
// pane: the marking of the stanza must stay cheap per keystroke.
void BM_KeystrokeAtEndOfLongStanza(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    const int lines = static_cast<int>(state.range(0));
    const bool oneStanza = state.range(2) != 0;
    w.OpenFile(SongFile(lines, oneStanza).c_str());
    WindowBench::ShowAndDraw(&w);
    const bool parody = state.range(1) != 0;
    Fl_RichTextEditor* pane = parody ? w.ParodyEditor() : w.OriginalEditor();
    Fl::focus(pane);
    // The end of the last line (the text ends with a line end).
    const int lastLine = static_cast<int>((oneStanza ? OneStanza(lines, parody) : Verses(lines, parody)).size()) - 1;
    pane->MoveTextCursor(lastLine);
    pane->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();

    WindowBench::TypeAndRubOut(state, pane, 'a', "a");
    w.Doc().SetChanged(false);
    w.hide();
}
BENCHMARK(BM_KeystrokeAtEndOfLongStanza)
    ->ArgsProduct({{20000}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The analysis alone of that keystroke (no window): the last line of one
// stanza of N lines changed and changed back, in either pane, at its end
// (its last word changes) or at its start (third argument 1).
void BM_AnalysisOfKeystrokeAtEndOfStanza(benchmark::State& state) {
    static SyllableDictionary syllables;
    static RhymeDictionary rhymes;
    syllables.SetTrace(false);
    LineAnalyzer analyzer(syllables, &rhymes);
    SongAnalysis song(analyzer);
    const int lines = static_cast<int>(state.range(0));
    song.SetText(SongAnalysis::ORIGINAL, OneStanza(lines, false));
    song.SetText(SongAnalysis::PARODY, OneStanza(lines, true));
    const auto pane = state.range(1) ? SongAnalysis::PARODY : SongAnalysis::ORIGINAL;
    const std::string last = song.Line(pane, lines - 1).text;
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        song.SetLine(pane, lines - 1, !typed ? last : state.range(2) ? "a" + last : last + "a");
    }
}
BENCHMARK(BM_AnalysisOfKeystrokeAtEndOfStanza)
    ->ArgsProduct({{100, 20000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A song of distinct lines in a lyrics file of its own.
std::string DistinctSongFile(int lines) {
    const std::string path = WindowBench::ScratchFolder() + "/distinct" + std::to_string(lines) + ".txt";
    FILE* f = fopen(path.c_str(), "w");
    fprintf(f, "<ORIGINAL>\n%s</ORIGINAL>\n<PARODY>\n%s</PARODY>\n", DistinctVerses(lines, 1).c_str(),
            DistinctVerses(lines, 2).c_str());
    fclose(f);
    return path;
}

// Opening a lyrics file of N lines up to the first frame drawn; the second
// argument 1 for a song of distinct lines, 0 for the repeated verses. Each
// opening is the first in a window of its own, as after start-up: nothing
// the word lists remember from an earlier song helps it.
void BM_OpenLyricsFileToFirstFrame(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    const int lines = static_cast<int>(state.range(0));
    const std::string path = state.range(1) ? DistinctSongFile(lines) : SongFile(lines);
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<MainAppWindow>();
        w->AwaitWordLists();
        WindowBench::ShowAndDraw(w.get());
        state.ResumeTiming();
        w->OpenFile(path.c_str());
        w->redraw();
        Fl::flush();
        state.PauseTiming();
        w->hide();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLyricsFileToFirstFrame)
    ->Args({3000, 0})
    ->Args({3000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_ReportProcess(benchmark::State& state) {
    const std::string command =
        std::string("env -u DISPLAY " QUORVA_BINARY_DIR "/quorva --report ") + SongFile(3000) + " >/dev/null";
    for (auto _ : state)
        if (system(command.c_str()) != 0) state.SkipWithError("quorva --report failed");
}
BENCHMARK(BM_ReportProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
