// TuneLines: a tune divided into the lines it is sung in. A karaoke file
// marks its lines ("/", "\", a line end in a lyric event): those are kept.
// Otherwise a line ends at a phrase end (a breath mark or a fermata) or
// before a rest of a beat or more. A tune without words is divided into
// lines of notes by the same rests and phrase ends.
#ifndef QUORVA_TUNELINES_H
#define QUORVA_TUNELINES_H

#include "Tune.h"

#include <string>
#include <vector>

struct TuneLine {
    int firstSyllable = 0, syllableCount = 0;  // none in a tune without words
    int firstNote = 0, noteCount = 0;          // from its first sung note to its last
    bool paragraph = false;                    // a karaoke paragraph (or verse) starts with it
};

class TuneLines {
public:
    static constexpr double kBreakingRest = 1;  // beats

    static std::vector<TuneLine> Of(const Tune& tune);

    // The line's words as sung, syllables of a word joined by hyphens:
    // "Twin-kle twin-kle lit-tle star".
    static std::string Text(const Tune& tune, const TuneLine& line);
    // Every line's text, one a line.
    static std::string Lyrics(const Tune& tune);

private:
    // True when a line ends after note `last` and before note `next`.
    static bool BreaksBetween(const Tune& tune, int last, int next);
};

#endif
