// TuneFile: a tune read from a file, whatever its kind: a MusicXML score
// (.musicxml, .xml), a compressed one (.mxl) or a MIDI file (.mid, .midi,
// .kar), told apart by their first bytes rather than their names. The file
// is read whole through WholeFile, so a FIFO, a folder or a file past
// kLimit is refused as a lyrics file is.
#ifndef QUORVA_TUNEFILE_H
#define QUORVA_TUNEFILE_H

#include "Tune.h"

#include <cstddef>
#include <string>

class TuneFile {
public:
    static constexpr size_t kLimit = size_t(16) << 20;

    // Reads verse `verse` (from 1) of the file's lyrics. False with one
    // sentence in `error`, naming the file, when it cannot be read or is
    // not a tune; `tune` is then left as it was.
    static bool Read(const std::string& path, int verse, Tune& tune, std::string& error);
    // The same for bytes already read; `error` does not name a file.
    static bool Parse(const std::string& bytes, int verse, Tune& tune, std::string& error);
};

#endif
