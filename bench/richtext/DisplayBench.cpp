// Typing, deleting and drawing in a 3,000-line lyrics text, as in a lyrics
// pane (word wrap off). Needs an X display: xvfb-run -a build/bench/richtext/richtext_bench
#include <benchmark/benchmark.h>

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <string>

#include "Fl_RichTextDisplay.h"

namespace {

const int kLines = 3000;

// The window's constructor opens it as the current FLTK group, so the display made before end()
// becomes its child and is deleted with it.
struct LongText {
    Fl_Double_Window window{500, 700};
    Fl_RichTextDisplay* display;
    LongText() {
        display = new Fl_RichTextDisplay(0, 0, 500, 700);
        window.end();
        display->SetWordWrap(false);
        std::string text;
        // Each pass adds 36 characters and a newline, so the text comes to 3000 * 37 = 111,000
        // characters.
        for (int i = 0; i < kLines; i++) text += "Never gonna give you up, never gonna\n";
        display->AddText(text.c_str());
    }
    // Moves the cursor as a side effect. Callers keep the returned pointer across iterations, so
    // they must never delete that character.
    Character* MiddleOfLine(int line) {
        display->SetCursorLine(line);
        return display->mpCurrentChar->mpNext->mpNext->mpNext;  // inside the first word
    }
};

void BM_TypeCharacterInTheMiddle(benchmark::State& state) {
    LongText t;
    Character* at = t.MiddleOfLine(kLines / 2);
    int typed = 0;
    for (auto _ : state) {
        // AddText moves the cursor, so it is put back to insert every x right after the same
        // character.
        t.display->mpCurrentChar = at;
        t.display->AddText("x");
        if (++typed == 64) {  // keep the line from growing without bound
            state.PauseTiming();
            int pos = t.display->GetCharPos(at);
            // Both ends are inclusive: with typed at 64, pos + 1 to pos + 64 removes the 64 typed
            // characters and leaves the one at pos.
            t.display->DeleteText(pos + 1, pos + typed);
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TypeCharacterInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_TypeNewlineInTheMiddle(benchmark::State& state) {
    LongText t;
    Character* at = t.MiddleOfLine(kLines / 2);
    for (auto _ : state) {
        t.display->mpCurrentChar = at;
        t.display->AddText("\n");
        // Joining the split line again, untimed, lets every iteration start from the same text.
        state.PauseTiming();
        int pos = t.display->GetCharPos(at);
        t.display->DeleteText(pos + 1, pos + 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypeNewlineInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_DeleteCharacterInTheMiddle(benchmark::State& state) {
    LongText t;
    Character* at = t.MiddleOfLine(kLines / 2);
    for (auto _ : state) {
        state.PauseTiming();
        t.display->mpCurrentChar = at;
        t.display->AddText("x");
        // The new x sits one past the anchor, so the timed call removes just that character.
        int pos = t.display->GetCharPos(at) + 1;
        state.ResumeTiming();
        t.display->DeleteText(pos, pos);
    }
}
BENCHMARK(BM_DeleteCharacterInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_DrawNearTheEnd(benchmark::State& state) {
    LongText t;
    // The window must be shown before make_current() and the offscreen buffer can use it.
    t.window.show();
    t.window.make_current();
    // The top line becomes 3000 - 40 = 2960.
    t.display->mTopLine = kLines - 40;
    Fl_Offscreen offscreen = fl_create_offscreen(500, 700);
    for (auto _ : state) {
        fl_begin_offscreen(offscreen);
        t.display->draw();
        fl_end_offscreen();
    }
    fl_delete_offscreen(offscreen);
}
BENCHMARK(BM_DrawNearTheEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
