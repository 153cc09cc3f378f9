// TuneReport: the part of `quorva --report` that a tune adds: for each line
// pair, the original line's notes (TuneMatch), whether the parody fits them
// and its beat clashes (NoteFit), then what did not match. The tune is the
// one given with --tune, else the one the lyrics file names in its
// "Tune:" note line (TuneFileNote).
#ifndef QUORVA_TUNEREPORT_H
#define QUORVA_TUNEREPORT_H

#include "SongAnalysis.h"

#include <string>

class TuneReport {
public:
    // The tune to report on: `tuneOption` when not empty, else the file's
    // own tune line taken from the lyrics file's folder; "" for none.
    static std::string TunePath(const std::string& lyricsPath, const std::string& content,
                                const std::string& tuneOption);

    // Adds the tune's part to `report` (text, or the JSON object under the
    // key "tune"). A tune named by the file that cannot be read is said in
    // the report; one given with --tune (`required`) fails, with the reason
    // in `error`.
    static bool Add(const std::string& tunePath, bool required, int verse, const SongAnalysis& song, bool json,
                    std::string& report, std::string& error);

    static const char* JsonKeysHelp();
};

#endif
