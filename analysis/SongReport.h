// SongReport: the song analysis as text for people or as JSON for programs,
// one entry per line pair and a summary. The JSON keys are part of the
// program's interface (listed in `quorva --help`); keep them stable. The
// text is safe for a terminal (TerminalText); the JSON is valid whatever
// bytes the lines hold (those that are not UTF-8 become U+FFFD).
#ifndef QUORVA_SONGREPORT_H
#define QUORVA_SONGREPORT_H

#include "RhymeGroups.h"
#include "SongAnalysis.h"

#include <string>

class SongReport {
public:
    struct Summary {
        int pairs = 0;         // line pairs with text in either pane
        int fit = 0;           // of those, ranges of sung counts that meet
        int offByCount = 0;    // of those, ranges that do not
        int brokenRhymes = 0;  // parody lines that break the original's rhyme
    };

    explicit SongReport(const SongAnalysis& song) : mSong(song) {}
    // The rhyme groups of each pane for the JSON's "rhymeGroups" (left out without them).
    void SetRhymeGroups(const RhymeGroups* original, const RhymeGroups* parody) {
        mpGroups[0] = original;
        mpGroups[1] = parody;
    }

    Summary Summarize() const;
    std::string Text() const;
    std::string Json() const;

    // The JSON keys, for the help text.
    static const char* JsonKeysHelp();

private:
    int PairCount() const;
    // "kept", "broken" or "" (no letter, or nothing to rhyme with yet).
    std::string RhymeState(int index) const;

    const SongAnalysis& mSong;
    const RhymeGroups* mpGroups[2] = {nullptr, nullptr};
};

#endif
