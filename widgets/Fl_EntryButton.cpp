#include "Fl_EntryButton.h"

#include <FL/Fl_Group.H>

Fl_EntryButton::Fl_EntryButton(int x, int y, int w, int h, const char* label)
    : Fl_Button(x, y, w, h, label), mHighlightColor(FL_WHITE) {
    Fl_Group* parent = Fl_Group::current();
    mSavedColor = parent ? parent->color() : color();
    clear_visible_focus();
}

Fl_EntryButton::~Fl_EntryButton() = default;

int Fl_EntryButton::handle(int event) {
    if (!active_r()) return Fl_Button::handle(event);
    switch (event) {
        case FL_ENTER:
            mSavedColor = color();
            color(mHighlightColor);
            redraw();
            return 1;
        case FL_LEAVE:
            color(mSavedColor);
            redraw();
            return 1;
        default:
            return Fl_Button::handle(event);
    }
}

void Fl_EntryButton::deactivate() {
    color(mSavedColor);
    Fl_Button::deactivate();
}
