// DocumentPath: the one spelling of a document's file name the program
// keeps (title, recent list, recovery copies): absolute, so that it names
// the same file whatever the current folder of a later run, and normalised
// ("." and ".." steps and repeated slashes gone). The folder's own links
// are resolved where the folder exists; the file's own name is kept as it
// is, so that a link to a song stays the link the user chose.
#ifndef QUORVA_DOCUMENTPATH_H
#define QUORVA_DOCUMENTPATH_H

#include <string>

class DocumentPath {
public:
    // `path` made absolute against the current folder; "" stays "".
    static std::string Absolute(const std::string& path);

    static bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }
};

#endif
