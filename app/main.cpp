// Quorva: a desktop program for writing parody song lyrics.
#include "MainAppWindow.h"

#include <FL/Fl.H>

int main(int argc, char** argv) {
    Fl::option(Fl::OPTION_VISIBLE_FOCUS, false);
    MainAppWindow* window = new MainAppWindow();
    if (argc > 1) window->OpenFile(argv[1]);
    window->show(1, argv);  // only the program name: no toolkit switches are parsed
    return Fl::run();
}
