/*
 * Keystrokes reach a pane by filling FLTK's global event fields and calling its handler directly;
 * settings and songs share one temporary folder, deleted at exit.
 */
#include "WindowBench.h"

#include "MainAppWindow.h"

#include <FL/Fl.H>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// mkdtemp writes the real name over the Xs, so this must stay a writable array.
char sFolder[] = "/tmp/quorva-bench-XXXXXX";

void RemoveScratchFolder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of an exit handler.
    std::filesystem::remove_all(sFolder, ignored);
}

}  // namespace

// Made once and removed when the benchmark ends, with the songs and
// settings written into it.
std::string WindowBench::ScratchFolder() {
    static bool made = false;
    if (!made && mkdtemp(sFolder) != nullptr) {
        made = true;
        atexit(RemoveScratchFolder);
    }
    return sFolder;
}

void WindowBench::UseScratchSettings() { setenv("LOCALAPPDATA", ScratchFolder().c_str(), 1); }

void WindowBench::ShowAndDraw(MainAppWindow* w) {
    w->show();
    while (!w->visible()) Fl::wait(0.01);
    Fl::flush();
}

void WindowBench::Press(Fl_RichTextEditor* editor, int key, const char* text) {
    Fl::e_keysym = key;
    Fl::e_state = 0;
    Fl::e_text = const_cast<char*>(text);
    Fl::e_length = static_cast<int>(strlen(text));
    editor->handle(FL_KEYBOARD);
}

void WindowBench::TypeAndRubOut(benchmark::State& state, Fl_RichTextEditor* editor, int key, const char* text) {
    // Typing comes first so each rub-out has a letter to remove: passes 1 and 3 type, 2 and 4
    // erase.
    bool type = true;
    for (auto _ : state) {
        if (type) Press(editor, key, text);
        else Press(editor, FL_BackSpace, "\b");
        type = !type;
        Fl::flush();
    }
}
