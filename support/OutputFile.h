// OutputFile: questions asked of a file before it is written: is it the
// very file another path names (a song exported over itself, also through
// a symbolic link or a second hard link), and may it be replaced at all (a
// read-only file is not, even where the process could). GUI-free, for the
// command line and the window's export alike.
#ifndef QUORVA_OUTPUTFILE_H
#define QUORVA_OUTPUTFILE_H

#include <string>

class OutputFile {
public:
    // True when both paths name one existing file: the same device and
    // inode, links followed.
    static bool SameFile(const std::string& a, const std::string& b);

    // True when `path` is an existing file without any write permission
    // bit, or one the user's own permissions do not let them write.
    static bool ReadOnly(const std::string& path);
};

#endif
