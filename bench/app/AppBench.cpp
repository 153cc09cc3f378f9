// Speed of the main window where the user feels it: a keystroke in the
// parody pane up to the redrawn frame, a text size key on a whole song, a
// rhyme lookup up to the shown listing, and start-up with the full word
// lists up to the first frame.
// Needs an X display (run under xvfb-run).
#include "MainAppWindow.h"
#include "WindowBench.h"
#include "WordFrequencies.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// A song of the given number of lines, the same shape in both panes; the
// UTF-8 song has a curly apostrophe or accented letters in every third line.
std::string Song(int lines, bool utf8 = false) {
    static const char* verse[] = {
        "happy birthday to you and the sunny day\n",
        "all you need is love and a little bit of luck\n",
        "twinkle twinkle little star how I wonder what you are\n",
        "row row row your boat gently down the stream\n",
    };
    static const char* pasted[] = {
        "I don\xE2\x80\x99t want a caf\xC3\xA9 au lait on a sunny day\n",
        "na\xC3\xAFve little jalape\xC3\xB1o, how I wonder what you are\n",
        "you\xE2\x80\x99re the \xE2\x80\x9Cone\xE2\x80\x9D I\xE2\x80\x99ll love until the end\n",
    };
    std::string text;
    for (int i = 0; i < lines; i++) text += utf8 && i % 3 == 1 ? pasted[(i / 3) % 3] : verse[i % 4];
    return text;
}

double CpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void KeystrokeInParodyPane(benchmark::State& state, bool utf8, bool elastic = true, bool weighing = true) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    w.SetElasticSyllables(elastic);
    w.SetWeighSyllables(weighing);
    const std::string song = Song(static_cast<int>(state.range(0)), utf8);
    w.OriginalEditor()->AddText(song.c_str());
    w.ParodyEditor()->AddText(song.c_str());
    WindowBench::ShowAndDraw(&w);
    Fl_RichTextEditor* parody = w.ParodyEditor();
    Fl::focus(parody);
    // The cursor in the middle of the middle line.
    int characters = 0;
    for (Character* c = parody->mpFirstChar; c; c = c->mpNext) characters++;
    int middle = parody->GetLineStart(characters / 2) + 10;
    parody->MoveTextCursor(middle);
    parody->ScrollToCursor();
    w.StyleCurrentLine();
    Fl::flush();

    WindowBench::TypeAndRubOut(state, parody, utf8 ? 0 : 'a', utf8 ? "\xC3\xA9" : "a");
    w.Doc().SetChanged(false);
    w.hide();
}
void BM_KeystrokeInParodyPane(benchmark::State& state) { KeystrokeInParodyPane(state, false); }
void BM_KeystrokeInParodyPaneUtf8(benchmark::State& state) { KeystrokeInParodyPane(state, true); }
BENCHMARK(BM_KeystrokeInParodyPane)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeystrokeInParodyPaneUtf8)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same with elastic syllables off (the setting): every line counts one way.
void BM_KeystrokeInParodyPaneElasticOff(benchmark::State& state) { KeystrokeInParodyPane(state, false, false); }
BENCHMARK(BM_KeystrokeInParodyPaneElasticOff)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same with one-syllable words unweighed (the setting): the analysis and
// the red marks as before every syllable had a weight.
void BM_KeystrokeInParodyPaneWeighingOff(benchmark::State& state) { KeystrokeInParodyPane(state, false, true, false); }
BENCHMARK(BM_KeystrokeInParodyPaneWeighingOff)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+plus and Ctrl+minus in turn, with the whole song in both panes: every
// character measured again, the rows laid out anew, the setting saved and
// the frame redrawn.
void BM_TextSizeKey(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    const std::string song = Song(static_cast<int>(state.range(0)));
    w.OriginalEditor()->AddText(song.c_str());
    w.ParodyEditor()->AddText(song.c_str());
    WindowBench::ShowAndDraw(&w);
    bool larger = true;
    for (auto _ : state) {
        Fl::e_keysym = larger ? '=' : '-';
        Fl::e_state = FL_CTRL;
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
        w.handle(FL_KEYBOARD);
        larger = !larger;
        Fl::flush();
    }
    w.Doc().SetChanged(false);
    w.hide();
}
BENCHMARK(BM_TextSizeKey)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetRhymesForACommonWord(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    MainAppWindow w;
    w.ParodyEditor()->AddText("all you need is love\n");
    WindowBench::ShowAndDraw(&w);
    w.HandleFocusChange(w.ParodyEditor());
    w.ParodyEditor()->MoveTextCursor(18);  // inside "love"
    w.GetRhymes(w.TopRhymes());            // the first lookup reads the word frequencies
    for (auto _ : state) {
        if (w.GetRhymes(w.TopRhymes()) != 0) state.SkipWithError("love not found");
        Fl::flush();
    }
    w.hide();
}
BENCHMARK(BM_GetRhymesForACommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// Get Rhymes up to the drawn panel for each of the 1,000 most common words,
// ranking and near rhymes on; the counters give the median and the worst.
void BM_GetRhymesForTheCommonWords(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    std::vector<std::string> words = WordFrequencies::MostCommon(WordFrequencies::DefaultPath(), 1000);
    if (words.empty()) {
        state.SkipWithError("no data/wordfreq.txt");
        return;
    }
    MainAppWindow w;
    WindowBench::ShowAndDraw(&w);
    w.HandleFocusChange(w.ParodyEditor());
    // The first lookup reads the word frequencies and the first bold text
    // loads its font: both once a run, not a lookup.
    w.ParodyEditor()->AddText(words[0].c_str());
    w.ParodyEditor()->MoveTextCursor(0);
    w.GetRhymes(w.TopRhymes());
    std::vector<double> ms, cpuMs;
    std::string worst;
    for (auto _ : state) {
        ms.clear();
        cpuMs.clear();
        for (const std::string& word : words) {
            w.ParodyEditor()->DeleteAllText();
            w.ParodyEditor()->AddText(word.c_str());
            w.ParodyEditor()->MoveTextCursor(0);
            auto start = std::chrono::steady_clock::now();
            double cpuStart = CpuMs();
            w.GetRhymes(w.TopRhymes());
            Fl::flush();
            cpuMs.push_back(CpuMs() - cpuStart);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (ms.back() >= *std::max_element(ms.begin(), ms.end())) worst = word;
        }
    }
    // On a busy machine the wall clock waits for other processes too; the
    // process's own CPU time shows the work the lookup itself does.
    std::sort(ms.begin(), ms.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["median_cpu_ms"] = cpuMs[cpuMs.size() / 2];
    state.counters["worst_cpu_ms"] = cpuMs.back();
    state.SetLabel("slowest: " + worst);
    w.hide();
}
BENCHMARK(BM_GetRhymesForTheCommonWords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_StartUpToFirstFrame(benchmark::State& state) {
    WindowBench::UseScratchSettings();
    for (auto _ : state) {
        MainAppWindow* w = new MainAppWindow();
        WindowBench::ShowAndDraw(w);
        state.PauseTiming();
        w->hide();
        delete w;
        Fl::wait(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
