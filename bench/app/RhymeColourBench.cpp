// Speed of the rhyme colours: a keystroke in the parody pane of a song of
// 100, 300 or 3,000 lines with "Rhyme colours" on against the same
// keystroke with it off (the second argument: 1 on, 0 off). The goal: at
// most 0.3 ms at 100 lines, and at 3,000 lines at most twice that. The song is the example song's
// stanzas over and over, so every stanza has its end and internal rhymes.
// Run under a display:
//   xvfb-run -a build/bench/app/rhyme_colour_bench
#include "MainAppWindow.h"
#include "WindowBench.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

const char* const kStanza[] = {
    "Sparkle, sparkle, coffee cup,", "Only you can wake me up!",   "Up above the kitchen sink,",
    "Like a dark and magic drink.",  "Then I'll brew a cafe pot,", "Make it strong and make it hot.",
};

std::string SongFile(int lines) {
    std::string text = "<ORIGINAL>\n";
    std::string parody;
    for (int i = 0; i < lines; i++) {
        const std::string line = i % 7 == 6 ? "" : kStanza[i % 7];
        text += line + "\n";
        parody += line + "\n";
    }
    text += "</ORIGINAL>\n<PARODY>\n" + parody + "</PARODY>\n";
    const std::string path = WindowBench::ScratchFolder() + "/rhymes" + std::to_string(lines) + ".txt";
    std::ofstream(path) << text;
    return path;
}

void BM_KeystrokeWithRhymeColours(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    w.SetRhymeColours(state.range(1) != 0);
    const int lines = static_cast<int>(state.range(0));
    w.OpenFile(SongFile(lines).c_str());
    WindowBench::ShowAndDraw(&w);
    Fl_RichTextEditor* parody = w.ParodyEditor();
    Fl::focus(parody);
    int position = 0, line = 0;  // in a word of the middle stanza's first line
    for (Character* c = parody->mpFirstChar; c && line < lines / 2; c = c->mpNext, ++position)
        if (c->mChar == '\n') line++;
    parody->MoveTextCursor(position + 5);
    parody->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();
    WindowBench::TypeAndRubOut(state, parody, 'a', "a");
    w.Doc().SetChanged(false);
    w.SetRhymeColours(false);  // the next window starts as a user's would
    w.hide();
}
BENCHMARK(BM_KeystrokeWithRhymeColours)->ArgsProduct({{100, 300, 3000}, {1, 0}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
