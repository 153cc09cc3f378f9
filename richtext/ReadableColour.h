// ReadableColour: a text colour that can be read on a background: at
// least 4.5 : 1 of contrast (the usual measure, from relative luminance).
// A colour that has it is kept; one that has not is moved towards white on
// a dark background, towards black on a light one, only as far as it must,
// so that it keeps its hue: a rhyme-coloured letter in a selection stays
// blue or green, lighter on the dark selection colour.
#ifndef QUORVA_READABLECOLOUR_H
#define QUORVA_READABLECOLOUR_H

#include <FL/Enumerations.H>

class ReadableColour {
public:
    static constexpr double kContrast = 4.5;

    static Fl_Color On(Fl_Color text, Fl_Color background);
    static double Contrast(Fl_Color a, Fl_Color b);
};

#endif
