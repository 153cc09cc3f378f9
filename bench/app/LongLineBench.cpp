// One very long line (a song pasted without its line ends, a file that is
// not lyrics at all): opening it up to the first frame, with both current
// lines divided and styled, and a keystroke in the middle of it. The lines
// hold elastic words, so that the sung alignment has many syllables to
// drop. The time must grow with the line's length, not with its square:
// each doubling of the length about doubles it. Run under a display:
//   xvfb-run -a build/bench/app/long_line_bench
#include "MainAppWindow.h"
#include "WindowBench.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// `bytes` bytes (about) of a phrase repeated on one line.
std::string LongLine(size_t bytes, const char* phrase) {
    std::string line;
    while (line.size() < bytes) line += phrase;
    return line;
}

std::string LongLineSong(size_t bytes) {
    const std::string path = WindowBench::ScratchFolder() + "/long-line-" + std::to_string(bytes) + ".txt";
    FILE* f = fopen(path.c_str(), "w");
    fprintf(f, "<ORIGINAL>\n%s\n</ORIGINAL>\n<PARODY>\n%s\n</PARODY>\n",
            LongLine(bytes, "every flower in the evening hour, ").c_str(),
            LongLine(bytes, "sparkle, sparkle, coffee cup, ").c_str());
    fclose(f);
    return path;
}

void BM_OpenALongLine(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    const std::string song = LongLineSong(static_cast<size_t>(state.range(0)));
    MainAppWindow w;
    WindowBench::ShowAndDraw(&w);
    for (auto _ : state) {
        w.OpenFile(song.c_str());
        Fl::flush();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    w.hide();
}
BENCHMARK(BM_OpenALongLine)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A letter typed into the middle of the original's line, then rubbed out.
void BM_KeystrokeInALongLine(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    w.OpenFile(LongLineSong(static_cast<size_t>(state.range(0))).c_str());
    WindowBench::ShowAndDraw(&w);
    Fl_RichTextEditor* original = w.OriginalEditor();
    Fl::focus(original);
    original->MoveTextCursor(static_cast<int>(state.range(0) / 2));
    original->ScrollToCursor();
    original->DoCursorMovedCallbacks();
    Fl::flush();
    WindowBench::TypeAndRubOut(state, original, 'a', "a");
    w.Doc().SetChanged(false);
    w.hide();
}
BENCHMARK(BM_KeystrokeInALongLine)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
