// ExportTarget: where an export of the song may be written. The chooser
// offers the song's own name with the export's extension, in the song's
// folder; a name typed without an extension gets it; the open song's own
// file is never written over (an export holds less than the song), and an
// existing file only once the user agreed.
#ifndef QUORVA_EXPORTTARGET_H
#define QUORVA_EXPORTTARGET_H

#include "FileChooserStart.h"

#include <string>

class ExportTarget {
public:
    // The chooser's start for the song at `songPath` ("" when unnamed):
    // "song.txt" offers "song<suffix><extension>" beside it, with `filter`.
    static FileChooserStart Offer(const std::string& songPath, const char* suffix, const char* extension,
                                  const char* filter);

    enum Verdict {
        kNewFile,   // nothing there yet
        kExisting,  // another file: ask before replacing it
        kTheSong,   // the open song's own file, under any of its names: refuse
    };
    // `path` as chosen (with its extension), the song's file ("" for none).
    static Verdict Judge(const std::string& path, const std::string& songPath);

    // What the user is told when the export would replace the song.
    static std::string RefusalOf(const std::string& path);
};

#endif
