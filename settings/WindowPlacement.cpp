/*
 * Fits a window rectangle onto one of the given work areas. Fit() raises the size to the minimum,
 * picks the screen with the largest overlap and settles each axis through FitAxis(). FirstStart()
 * centres a window too large for the first screen, then has Fit() shrink it.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {

// Works in 64 bits, since saved numbers near INT_MAX would overflow an int when added.
long long Overlap(const WindowPlacement::Rect& a, const WindowPlacement::Rect& b) {
    long long w = std::min<long long>(1LL * a.x + a.w, 1LL * b.x + b.w) - std::max(a.x, b.x);
    long long h = std::min<long long>(1LL * a.y + a.h, 1LL * b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// One axis: the length held between the minimum and the screen, the start
// moved so that the whole length is on the screen.
void FitAxis(int& start, int& length, int minimum, int screenStart, int screenLength) {
    length = std::max(length, minimum);
    length = std::min(length, std::max(screenLength, minimum));
    // On a screen from 0 to 1920, a length of 800 gives 1120, so a start of 1500 becomes 1120. A
    // length beyond the screen puts this before screenStart, and the start is then held to
    // screenStart.
    long long last = 1LL * screenStart + screenLength - length;
    if (start > last) start = static_cast<int>(std::max<long long>(last, screenStart));
    if (start < screenStart) start = screenStart;
}

}  // namespace

WindowPlacement::Rect WindowPlacement::Fit(Rect r, const std::vector<Rect>& screens) const {
    r.w = std::max(r.w, mMinWidth);
    r.h = std::max(r.h, mMinHeight);
    if (screens.empty()) return r;
    const Rect* best = &screens[0];
    long long bestOverlap = 0;
    for (const Rect& s : screens) {
        long long o = Overlap(r, s);
        // Strictly greater, so that a tie, or no overlap at all, keeps the earlier screen.
        if (o > bestOverlap) {
            bestOverlap = o;
            best = &s;
        }
    }
    FitAxis(r.x, r.w, mMinWidth, best->x, best->w);
    FitAxis(r.y, r.h, mMinHeight, best->y, best->h);
    return r;
}

WindowPlacement::Rect WindowPlacement::FirstStart(Rect window, const std::vector<Rect>& screens) const {
    if (screens.empty()) return window;
    const Rect& s = screens[0];
    if (window.w <= s.w && window.h <= s.h) return window;
    Rect r = window;
    r.x = s.x + (s.w - std::min(window.w, s.w)) / 2;
    r.y = s.y + (s.h - std::min(window.h, s.h)) / 2;
    return Fit(r, {s});
}

WindowPlacement::Rect WindowPlacement::LeastSize(int minWidth, int minHeight, const std::vector<Rect>& screens) {
    Rect least{0, 0, minWidth, minHeight};
    for (const Rect& s : screens) {
        least.w = std::min(least.w, s.w);
        least.h = std::min(least.h, s.h);
    }
    return least;
}
