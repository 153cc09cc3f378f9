// WindowPlacement: where a window restored from saved numbers may go. The
// numbers may come from another screen layout or a damaged file ("0 0 0 0"),
// so the size is held to the window's minimum and the window is moved onto
// the screen that shows most of it (the first one when none does).
#ifndef QUORVA_WINDOWPLACEMENT_H
#define QUORVA_WINDOWPLACEMENT_H

#include <vector>

class WindowPlacement {
public:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    };

    WindowPlacement(int minWidth, int minHeight) : mMinWidth(minWidth), mMinHeight(minHeight) {}

    // The saved rectangle made at least the minimum size and moved (and, if
    // larger than the screen, shrunk down to the minimum at most) so that it
    // lies on one of `screens` (their work areas). Without screens only the
    // size is held.
    Rect Fit(Rect saved, const std::vector<Rect>& screens) const;

    // The window's first place, with no saved numbers: `window` as it is
    // where it fits the first screen's work area (the window manager then
    // places it); else shrunk to fit it (held to the minimum), in its middle.
    Rect FirstStart(Rect window, const std::vector<Rect>& screens) const;

    // The minimum to hold a window to on `screens`: the one given, or the
    // smallest work area where that is smaller, so that the window fits.
    static Rect LeastSize(int minWidth, int minHeight, const std::vector<Rect>& screens);

private:
    int mMinWidth, mMinHeight;
};

#endif
