/*
 * Swaps the window's cursor on enter and leave, and hands other events to Fl_Button.
 */
#include "Fl_MouseButton.h"

#include <FL/Fl_Window.H>

Fl_MouseButton::Fl_MouseButton(int x, int y, int w, int h, const char* label)
    : Fl_Button(x, y, w, h, label), mMouseCursor(FL_CURSOR_HAND) {
    clear_visible_focus();
}

Fl_MouseButton::~Fl_MouseButton() = default;

int Fl_MouseButton::handle(int event) {
    // An inactive button leaves the cursor alone, on leaving as well as on entering.
    if (!active_r()) return Fl_Button::handle(event);
    // Null while the button belongs to no window, hence the tests below.
    Fl_Window* win = window();
    switch (event) {
        case FL_ENTER:
            if (win) win->cursor(mMouseCursor, FL_BLACK, FL_WHITE);
            redraw();
            return 1;
        case FL_LEAVE:
            if (win) win->cursor(FL_CURSOR_DEFAULT, FL_BLACK, FL_WHITE);
            return 1;
        default:
            return Fl_Button::handle(event);
    }
}
