// DataFolder: finds the folder that holds the program's word lists, images
// and help page (its data/, images/ and doc/ folders). Run from its build
// folder the program finds them beside itself; installed, under
// ../share/quorva next to its bin folder, or under quorva/ in one of the
// system's data folders ($XDG_DATA_DIRS).
#ifndef QUORVA_DATAFOLDER_H
#define QUORVA_DATAFOLDER_H

#include <string>
#include <vector>

class DataFolder {
public:
    // The folders to look in, in order: `programFolder`,
    // `programFolder`/../share/quorva, then <dir>/quorva for each absolute
    // dir of `xdgDataDirs` (colon-separated; null or empty means
    // /usr/local/share:/usr/share). Relative entries are ignored, as the
    // XDG base directory rules ask.
    static std::vector<std::string> Candidates(const std::string& programFolder, const char* xdgDataDirs);

    // The first candidate that holds a data/ folder. When none does, the
    // program folder: the word lists then fail to load there and say so.
    static std::string Find(const std::string& programFolder, const char* xdgDataDirs);

    // Find for the running program and the environment's $XDG_DATA_DIRS.
    // When no candidate holds the data, one line on standard error names
    // the folders looked in.
    static std::string ForThisProgram();

    // The folder that holds the running program file; empty when unknown.
    static std::string ProgramFolder();
};

#endif
