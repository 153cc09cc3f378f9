// ExportCommand: `quorva --export FILE --pdf OUT [--side-by-side]` and
// `--text OUT`. Reads a lyrics file and writes its lyric sheet (LyricSheet)
// or its parody as plain text, without a display. Prints nothing but one
// error line on failure. The window's Export menu makes the same files
// through SheetOf and PlainText.
#ifndef QUORVA_EXPORTCOMMAND_H
#define QUORVA_EXPORTCOMMAND_H

#include "LyricSheet.h"

#include <ostream>
#include <string>
#include <vector>

class SongAnalysis;

class ExportCommand {
public:
    static constexpr int kUnreadable = 1;
    static constexpr int kNoWordLists = 1;
    static constexpr int kNotLyrics = 2;
    static constexpr int kNotWritten = 3;

    struct Request {
        std::string file;  // the lyrics file
        std::string pdf;   // where the sheet goes; "" for none
        std::string text;  // where the parody as plain text goes; "" for none
        LyricSheet::Options sheet;
        bool titleGiven = false;  // else the title is the file's name without folder and extension
    };

    // Returns the exit code: 0 done, 1 unreadable file (or, for syllable
    // counts, no word lists), 2 not a lyrics file, 3 an output not written:
    // also one that is the lyrics file itself, or read-only (nothing is
    // written then). The word lists are those of the program's data folder
    // (DataFolder) unless `dataFolder` is given (a folder holding them).
    static int Run(Request request, std::ostream& err, const std::string& dataFolder = "");

    // "Song" for "/songs/Song.txt": the title a sheet gets by default.
    static std::string TitleOf(const std::string& path);
    // The parody for pasting into a message: its lines, each ended by a
    // newline, without blank lines at its end.
    static std::string PlainText(const std::string& parody);
    // The sheet of a song, with the counts of `song` (which holds both
    // panes' texts) when the options ask for them.
    static LyricSheet SheetOf(const std::string& original, const std::string& parody,
                              const LyricSheet::Options& options, const SongAnalysis* song);
};

#endif
