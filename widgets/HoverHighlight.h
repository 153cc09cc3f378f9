// HoverHighlight: the tool bar's buttons light up while the pointer is over
// them. On FL_ENTER a widget keeps its own colour in `saved` and takes
// `highlight`; on FL_LEAVE it gets its own colour back.
#ifndef QUORVA_HOVERHIGHLIGHT_H
#define QUORVA_HOVERHIGHLIGHT_H

#include <FL/Fl_Widget.H>

// True when `event` was the pointer entering or leaving, and so handled.
inline bool HandleHoverHighlight(Fl_Widget* widget, int event, Fl_Color highlight, Fl_Color& saved) {
    if (event != FL_ENTER && event != FL_LEAVE) return false;
    if (event == FL_ENTER) saved = widget->color();
    widget->color(event == FL_ENTER ? highlight : saved);
    widget->redraw();
    return true;
}

#endif
