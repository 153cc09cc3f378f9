// Typing speed: one keystroke in the middle of a 100-line and of a 3,000-line
// text, through handle(FL_KEYBOARD) and a redraw into an offscreen buffer.
// The Utf8 variants type "é" into a song with a curly apostrophe and
// accented letters in every third line (the same length in characters).
// Needs an X display (xvfb-run -a bench/richtext/editor_bench).
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <benchmark/benchmark.h>

#include <string>

#include "Fl_RichTextEditor.h"

namespace {

const int kWidth = 600;
const int kHeight = 700;

// The editor draws itself into the offscreen buffer, as it would on expose.
class BenchEditor : public Fl_RichTextEditor {
public:
    BenchEditor(int x, int y, int w, int h) : Fl_RichTextEditor(x, y, w, h) {}
    void DrawNow() { draw(); }
};

struct Pane {
    Fl_Double_Window* window;
    BenchEditor* editor;
    Fl_Offscreen offscreen;

    explicit Pane(int lines, bool utf8 = false) {
        window = new Fl_Double_Window(kWidth, kHeight, "bench");
        editor = new BenchEditor(0, 0, kWidth, kHeight);
        window->end();
        window->show();
        Fl::check();
        editor->SetWordWrap(false);
        std::string text;
        for (int i = 0; i < lines; i++)
            text += utf8 && i % 3 == 1 ? "Twinkle, don\xE2\x80\x99t you wonder: caf\xC3\xA9 na\xC3\xAFvet\xC3\xA9?!\n"
                                       : "Twinkle twinkle little star, how I wonder\n";
        editor->AddText(text.c_str());
        // Cursor in the middle of the middle line, scrolled into view.
        editor->mpCurrentChar = editor->GetChar((lines / 2) * 43 + 20);
        editor->ScrollToCursor();
        Fl::focus(editor);
        editor->handle(FL_FOCUS);
        window->make_current();
        offscreen = fl_create_offscreen(kWidth, kHeight);
    }
    ~Pane() {
        fl_delete_offscreen(offscreen);
        window->hide();
        delete window;
        Fl::check();
    }

    void Key(int keysym, const char* text) {
        static char buffer[8];
        snprintf(buffer, sizeof(buffer), "%s", text);
        Fl::e_keysym = keysym;
        Fl::e_state = 0;
        Fl::e_text = buffer;
        Fl::e_length = (int)strlen(buffer);
        editor->handle(FL_KEYBOARD);
    }

    void Redraw() {
        window->make_current();
        fl_begin_offscreen(offscreen);
        editor->DrawNow();
        fl_end_offscreen();
    }
};

void Keystroke(benchmark::State& state, bool redraw, bool utf8 = false) {
    Pane pane((int)state.range(0), utf8);
    for (auto _ : state) {
        if (utf8) pane.Key(0, "\xC3\xA9");
        else pane.Key('x', "x");
        if (redraw) pane.Redraw();
        state.PauseTiming();
        pane.Key(FL_BackSpace, "\b");
        state.ResumeTiming();
    }
}

void BM_KeystrokeWithRedraw(benchmark::State& state) { Keystroke(state, true); }
void BM_KeystrokeOnly(benchmark::State& state) { Keystroke(state, false); }
void BM_KeystrokeWithRedrawUtf8(benchmark::State& state) { Keystroke(state, true, true); }
void BM_KeystrokeOnlyUtf8(benchmark::State& state) { Keystroke(state, false, true); }

// Typing a run of letters without deleting them (the row grows).
void BM_TypingRun(benchmark::State& state) {
    Pane pane((int)state.range(0));
    for (auto _ : state) pane.Key('x', "x");
}

void BM_TypingRunUtf8(benchmark::State& state) {
    Pane pane((int)state.range(0), true);
    for (auto _ : state) pane.Key(0, "\xC3\xA9");
}

void BM_RedrawOnly(benchmark::State& state) {
    Pane pane((int)state.range(0));
    for (auto _ : state) pane.Redraw();
}

void BM_RedrawOnlyUtf8(benchmark::State& state) {
    Pane pane((int)state.range(0), true);
    for (auto _ : state) pane.Redraw();
}

BENCHMARK(BM_KeystrokeWithRedraw)
    ->Arg(100)
    ->Arg(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeOnly)
    ->Arg(100)
    ->Arg(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypingRun)->Arg(100)->Arg(3000)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawOnly)
    ->Arg(100)
    ->Arg(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithRedrawUtf8)
    ->Arg(100)
    ->Arg(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeOnlyUtf8)
    ->Arg(100)
    ->Arg(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypingRunUtf8)
    ->Arg(100)
    ->Arg(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawOnlyUtf8)
    ->Arg(100)
    ->Arg(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
