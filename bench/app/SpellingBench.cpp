// Speed of spelling: checking a whole 300-line song as it opens (both
// panes, every line new to the checker, with the installed en_US
// dictionary), and a keystroke in the parody pane of a 300-line song with
// spelling on against the same keystroke with it off. Run under a display:
//   xvfb-run -a build/bench/app/spelling_bench
#include "MainAppWindow.h"
#include "SpellChecker.h"
#include "SpellingMarks.h"
#include "WindowBench.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Lines of seven words drawn from the system word list (or a few of our
// own), every line different, a word in forty misspelt.
std::vector<std::string> SongLines(int count, unsigned seed) {
    std::vector<std::string> words;
    std::ifstream list("/usr/share/dict/words");
    for (std::string w; std::getline(list, w);)
        if (w.size() > 2 && w.find('\'') == std::string::npos) words.push_back(w);
    if (words.empty()) words = {"sparkle", "coffee", "cup", "wake", "kitchen", "magic", "drink", "morning", "light"};
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int k = 0; k < 7; ++k) {
            seed = seed * 1103515245u + 12345u;
            std::string word = words[(seed >> 8) % words.size()];
            if ((seed >> 4) % 40 == 0) word += "q";
            line += (k ? " " : "") + word;
        }
        lines.push_back(line + ",");
    }
    return lines;
}

SpellChecker::Dictionary EnUs() {
    for (const auto& d : SpellChecker::FindDictionaries(SpellChecker::DefaultFolders()))
        if (d.language == "en_US") return d;
    return {};
}

void BM_SpellCheckSongAtOpen(benchmark::State& state) {
    SpellChecker checker;
    if (!checker.Load(EnUs())) {
        state.SkipWithError("no en_US Hunspell dictionary");
        return;
    }
    const std::vector<std::string> original = SongLines(static_cast<int>(state.range(0)), 1);
    const std::vector<std::string> parody = SongLines(static_cast<int>(state.range(0)), 2);
    for (auto _ : state) {
        checker.ForgetAnswers();
        SpellingMarks marks(checker);
        marks.SetLines(0, original);
        marks.SetLines(1, parody);
        benchmark::DoNotOptimize(marks.Line(1, 0));
    }
}
BENCHMARK(BM_SpellCheckSongAtOpen)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadDictionary(benchmark::State& state) {
    for (auto _ : state) {
        SpellChecker checker;
        if (!checker.Load(EnUs())) state.SkipWithError("no en_US Hunspell dictionary");
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

std::string SongFile(int lines) {
    std::string text = "<ORIGINAL>\n";
    for (const std::string& line : SongLines(lines, 3)) text += line + "\n";
    text += "</ORIGINAL>\n<PARODY>\n";
    for (const std::string& line : SongLines(lines, 4)) text += line + "\n";
    text += "</PARODY>\n";
    const std::string path = WindowBench::ScratchFolder() + "/spelling" + std::to_string(lines) + ".txt";
    std::ofstream(path) << text;
    return path;
}

// The second argument: 1 spelling on, 0 off (the same keystroke without it).
void BM_KeystrokeWithSpelling(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    w.SetSpellingOn(state.range(1) != 0);
    const int lines = static_cast<int>(state.range(0));
    w.OpenFile(SongFile(lines).c_str());
    WindowBench::ShowAndDraw(&w);
    Fl_RichTextEditor* parody = w.ParodyEditor();
    Fl::focus(parody);
    int position = 0, line = 0;  // in a word of the middle line
    for (Character* c = parody->mpFirstChar; c && line < lines / 2; c = c->mpNext, ++position)
        if (c->mChar == '\n') line++;
    parody->MoveTextCursor(position + 5);
    parody->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();
    WindowBench::TypeAndRubOut(state, parody, 'a', "a");
    w.Doc().SetChanged(false);
    w.SetSpellingOn(true);  // the next window starts as a user's would
    w.hide();
}
BENCHMARK(BM_KeystrokeWithSpelling)->ArgsProduct({{300}, {1, 0}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
