/*
 * Opens a popup menu from the mouse, the space key or a shortcut, with hover colouring handled
 * before any of these. It answers events itself and does not pass them on to
 * Fl_Menu_Button::handle.
 */
#include "Fl_Entry_Menu_Button.h"

#include "HoverHighlight.h"

#include <FL/Fl.H>

Fl_Entry_Menu_Button::Fl_Entry_Menu_Button(int x, int y, int w, int h, const char* label)
    : Fl_Menu_Button(x, y, w, h, label), mHighlightColor(FL_WHITE), mSavedColor(color()) {
    clear_visible_focus();
}

Fl_Entry_Menu_Button::~Fl_Entry_Menu_Button() = default;

// The highlight gives way to the plain background while the menu is open;
// the saved colour comes back when the mouse leaves.
int Fl_Entry_Menu_Button::OpenMenu() {
    color(FL_BACKGROUND_COLOR);
    redraw();
    popup();
    return 1;
}

int Fl_Entry_Menu_Button::handle(int event) {
    // An item without text ends an FLTK menu, so a first item without text means an empty one.
    if (!menu() || !menu()->text) return 0;
    if (HandleHoverHighlight(this, event, mHighlightColor, mSavedColor)) return 1;
    switch (event) {
        case FL_PUSH:
            if (!box()) {
                if (Fl::event_button() != 3) return 0;
            } else if (type()) {
                // Bit n - 1 of the type admits mouse button n: button 3 tests 1 << 2 = 4. Type 0
                // skips this test and takes any button.
                if (!(type() & (1 << (Fl::event_button() - 1)))) return 0;
            }
            if (Fl::visible_focus()) Fl::focus(this);
            return OpenMenu();
        case FL_KEYBOARD:
            if (box() && Fl::event_key() == ' ' && !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META)))
                return OpenMenu();
            return 0;
        case FL_SHORTCUT:
            if (Fl_Widget::test_shortcut()) return OpenMenu();
            // A shortcut belonging to an item picks that item without opening the menu.
            return picked(menu()->test_shortcut()) != nullptr;
        case FL_FOCUS:
        case FL_UNFOCUS:
            if (box() && Fl::visible_focus()) {
                redraw();
                return 1;
            }
            return 0;
        default:
            return 0;
    }
}
