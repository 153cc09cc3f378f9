// ReportCommand: `quorva --report FILE [--json]`. Reads a lyrics file,
// analyses both panes with the program's word lists and prints the report.
// No display, nothing printed but the report (or one error line).
#ifndef QUORVA_REPORTCOMMAND_H
#define QUORVA_REPORTCOMMAND_H

#include <cstddef>
#include <ostream>
#include <string>

class ReportCommand {
public:
    static const int kUnreadable = 1;
    static const int kNoWordLists = 1;
    static const int kNotLyrics = 2;

    // The largest file reported: what the window opens. The JSON report
    // holds some 300 bytes of memory for each byte of the song while it is
    // made, so its bound is lower: a 2 MB song (some 50,000 lines) takes
    // well under a gigabyte.
    static constexpr size_t kLimit = size_t(16) << 20;
    static constexpr size_t kJsonLimit = size_t(2) << 20;

    // Returns the exit code: 0 done, 1 unreadable file (or no word lists),
    // 2 not a lyrics file. The word lists are those of the program's data
    // folder (DataFolder) unless `dataFolder` is given. With a tune
    // (`tune`, else the file's own Tune: line) each line's notes, fit and
    // beat clashes follow (TuneReport); exit 1 when `tune` cannot be read.
    static int Run(const std::string& file, bool json, std::ostream& out, std::ostream& err,
                   const std::string& dataFolder = "", const std::string& tune = "", int verse = 1);
};

#endif
