/*
 * Tries the hover helper first and leaves other events to Fl_Button.
 */
#include "Fl_EntryButton.h"

#include "HoverHighlight.h"

#include <FL/Fl_Group.H>

Fl_EntryButton::Fl_EntryButton(int x, int y, int w, int h, const char* label)
    : Fl_Button(x, y, w, h, label), mHighlightColor(FL_WHITE) {
    Fl_Group* parent = Fl_Group::current();
    // Seeded from the enclosing group, so deactivate has a colour to restore even before the
    // pointer has first entered.
    mSavedColor = parent ? parent->color() : color();
    clear_visible_focus();
}

Fl_EntryButton::~Fl_EntryButton() = default;

int Fl_EntryButton::handle(int event) {
    if (active_r() && HandleHoverHighlight(this, event, mHighlightColor, mSavedColor)) return 1;
    return Fl_Button::handle(event);
}

void Fl_EntryButton::deactivate() {
    color(mSavedColor);
    Fl_Button::deactivate();
}
