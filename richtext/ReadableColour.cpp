#include "ReadableColour.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cmath>

namespace {

double Channel(unsigned char value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Fl_Color colour) {
    unsigned char r, g, b;
    Fl::get_color(colour, r, g, b);
    return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}

}  // namespace

double ReadableColour::Contrast(Fl_Color a, Fl_Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In tenths of the way to the goal; the goal itself (black or white) has
// the contrast on any background that is not middle grey.
Fl_Color ReadableColour::On(Fl_Color text, Fl_Color background) {
    if (Contrast(text, background) >= kContrast) return text;
    const Fl_Color goal = Luminance(background) > 0.18 ? FL_BLACK : FL_WHITE;
    Fl_Color colour = text;
    for (int step = 1; step <= 10 && Contrast(colour, background) < kContrast; step++)
        colour = fl_color_average(goal, text, step / 10.0f);
    return colour;
}
