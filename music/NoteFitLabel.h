// NoteFitLabel: what a lyric pane's gutter says of a line's notes and of
// the parody's fit to them, short enough for the gutter: "♪9" (nine notes),
// "♪14–16" (fourteen sung syllables, held notes taking up to sixteen), and
// for a parody line that does not fit, how far it is off: "+2" (two
// syllables too many), "−1" (one too few); with a sentence for its tooltip.
#ifndef QUORVA_NOTEFITLABEL_H
#define QUORVA_NOTEFITLABEL_H

#include "NoteFit.h"

#include <string>

class NoteFitLabel {
public:
    // "" for a line without notes.
    static std::string Notes(const LineFit& fit);
    // "" when the parody fits (or the line has no notes).
    static std::string Misfit(const LineFit& fit);
    // "14 sung syllables on 16 notes; the parody has 2 syllables too many."
    static std::string Describe(const LineFit& fit);
};

#endif
