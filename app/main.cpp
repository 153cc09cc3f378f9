// Quorva: a desktop program for writing parody song lyrics.
#include "MainAppWindow.h"

#include "WordSyllable.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

// A damaged syllable list ends the program; the user is told why first.
static void ShowFormatError(const char* message) {
    fl_message("%s", message);
}

int main(int argc, char** argv) {
    Fl::option(Fl::OPTION_VISIBLE_FOCUS, false);
    WordSyllable::SetFormatErrorHook(ShowFormatError);  // before the dictionaries load
    MainAppWindow* window = new MainAppWindow();
    if (argc > 1) window->OpenFile(argv[1]);
    window->show(1, argv);  // only the program name: no toolkit switches are parsed
    return Fl::run();
}
