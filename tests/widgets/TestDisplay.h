// Opens the X display for a widget test. A virtual X server started without
// -noreset resets each time its last client leaves, and a test program that
// connects during the reset is refused; so the connection is retried for a
// few seconds before the test gives up.
#ifndef QUORVA_TEST_DISPLAY_H
#define QUORVA_TEST_DISPLAY_H

#include <FL/Fl.H>
#include <FL/x.H>

#include <unistd.h>

inline bool OpenTestDisplay() {
    if (fl_display) return true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* d = XOpenDisplay(nullptr)) {
            fl_open_display(d);
            return true;
        }
        usleep(50 * 1000);
    }
    return false;
}

#endif
