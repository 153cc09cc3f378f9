// WholeFile: a file's bytes, read at once and kept as they are on the disk
// (no line-end or encoding changes).
#ifndef QUORVA_WHOLEFILE_H
#define QUORVA_WHOLEFILE_H

#include <string>

class WholeFile {
public:
    // Appends the bytes of `path` to `bytes`. False when the file cannot be
    // opened or read, with the system's reason in `error`.
    static bool Read(const std::string& path, std::string& bytes, std::string& error);
};

#endif
