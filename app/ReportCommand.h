// ReportCommand: `quorva --report FILE [--json]`. Reads a lyrics file,
// analyses both panes with the program's word lists and prints the report.
// No display, nothing printed but the report (or one error line).
#ifndef QUORVA_REPORTCOMMAND_H
#define QUORVA_REPORTCOMMAND_H

#include <ostream>
#include <string>

class ReportCommand {
public:
    static const int kUnreadable = 1;
    static const int kNotLyrics = 2;

    // Returns the exit code: 0 done, 1 unreadable file, 2 not a lyrics file.
    // The word lists are those beside the program unless `dataFolder` is given.
    static int Run(const std::string& file, bool json, std::ostream& out, std::ostream& err,
                   const std::string& dataFolder = "");
};

#endif
