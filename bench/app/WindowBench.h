// WindowBench: what the window benchmarks share: settings in a scratch
// folder, a window shown and drawn, and keystrokes sent to a pane.
#ifndef QUORVA_WINDOWBENCH_H
#define QUORVA_WINDOWBENCH_H

#include <benchmark/benchmark.h>

#include <string>

class Fl_RichTextEditor;
class MainAppWindow;

class WindowBench {
public:
    // A folder of this run's own, made once.
    static std::string ScratchFolder();
    // Settings in the scratch folder, so no config.dat of the user is read.
    static void UseScratchSettings();
    static void ShowAndDraw(MainAppWindow* w);
    static void Press(Fl_RichTextEditor* editor, int key, const char* text);
    // Each iteration types `text` (key `key`) or rubs it out, in turn, so
    // the text stays as it was, and draws the frame.
    static void TypeAndRubOut(benchmark::State& state, Fl_RichTextEditor* editor, int key, const char* text);
};

#endif
