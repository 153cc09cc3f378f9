// Speed of the meter gutters and the rhyme-scheme letters: a keystroke in
// the parody pane with both on, for songs of 100, 300 and 3,000 lines (the
// cost must not grow with the song beyond what the editor itself costs);
// opening a 3,000-line lyrics file up to the first frame; and the whole
// `quorva --report` process on such a file; the keystroke with the status
// line's song counts on and off. Run under a display:
//   xvfb-run -a build/bench/app/meter_bench
#include "MainAppWindow.h"
#include "SongMeter.h"
#include "WindowBench.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A song of the given number of lines in stanzas of four, with a blank
// line between stanzas; the parody keeps the shape.
std::string Verses(int lines, bool parody) {
    static const char* original[] = {
        "Twinkle, twinkle, little star,\n", "How I wonder what you are!\n",
        "Up above the world so high,\n", "Like a diamond in the sky.\n"};
    static const char* copy[] = {
        "Sparkle, sparkle, coffee cup,\n", "Only you can wake me up!\n",
        "Up above the kitchen sink,\n", "Like a dark and magic drink.\n"};
    std::string text;
    for (int i = 0; i < lines; i++) text += (i % 5 == 4) ? "\n" : (parody ? copy : original)[i % 5];
    return text;
}

std::string SongFile(int lines) {
    const std::string path = WindowBench::ScratchFolder() + "/song" + std::to_string(lines) + ".txt";
    FILE* f = fopen(path.c_str(), "w");
    fprintf(f, "<ORIGINAL>\n%s</ORIGINAL>\n<PARODY>\n%s</PARODY>\n", Verses(lines, false).c_str(),
            Verses(lines, true).c_str());
    fclose(f);
    return path;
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
    Fl_RichTextEditor* parody = w.mpParodyEditor;
    Fl::focus(parody);
    // The cursor at the end of a word in the middle line.
    int middle = parody->GetLineStart(static_cast<int>(Verses(lines, true).size() / 2)) + 14;
    parody->MoveTextCursor(middle);
    parody->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();

    WindowBench::TypeAndRubOut(state, parody, 'a', "a");
    w.mFileChanged = false;
    w.mpSyllableCountsButton->value(1);  // the next window starts as a user's would
    w.mpSyllableCountsButton->do_callback();
    w.hide();
}
BENCHMARK(BM_KeystrokeWithGutterAndMirror)
    ->ArgsProduct({{100, 300, 3000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("median_", [](const std::vector<double>& v) {
        std::vector<double> s(v);
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    });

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
    Fl_RichTextEditor* parody = w.mpParodyEditor;
    Fl::focus(parody);
    w.HandleFocusChange(parody);
    int middle = parody->GetLineStart(static_cast<int>(Verses(lines, true).size() / 2)) + 14;
    parody->MoveTextCursor(middle);
    parody->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();

    WindowBench::TypeAndRubOut(state, parody, 'a', "a");
    w.mFileChanged = false;
    w.mpSyllableCountsButton->value(1);  // the next window starts as a user's would
    w.mpSyllableCountsButton->do_callback();
    w.SetCountsShown(true);
    w.hide();
}
BENCHMARK(BM_KeystrokeWithCounts)
    ->ArgsProduct({{300}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("median_", [](const std::vector<double>& v) {
        std::vector<double> s(v);
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    });

void BM_OpenLyricsFileToFirstFrame(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;  // the word lists load once, as at start-up
    const std::string path = SongFile(static_cast<int>(state.range(0)));
    WindowBench::ShowAndDraw(&w);
    for (auto _ : state) {
        w.OpenFile(path.c_str());
        w.redraw();
        Fl::flush();
        state.PauseTiming();
        w.NewFile();
        Fl::flush();
        state.ResumeTiming();
    }
    w.hide();
}
BENCHMARK(BM_OpenLyricsFileToFirstFrame)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_ReportProcess(benchmark::State& state) {
    const std::string command =
        std::string("env -u DISPLAY " QUORVA_BINARY_DIR "/quorva --report ") + SongFile(3000) + " >/dev/null";
    for (auto _ : state)
        if (system(command.c_str()) != 0) state.SkipWithError("quorva --report failed");
}
BENCHMARK(BM_ReportProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
