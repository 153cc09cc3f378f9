// MxlArchive: the score inside a compressed MusicXML file (.mxl), a zip
// archive whose META-INF/container.xml names the root file. Read from
// memory with libzip, with bounds: an entry that expands past kMaxExpanded
// bytes (a zip bomb) is refused as it expands, whatever size the archive
// claims for it, and so is an archive holding a path that could point
// outside it (absolute, "..", a backslash, a control character).
#ifndef QUORVA_MXLARCHIVE_H
#define QUORVA_MXLARCHIVE_H

#include <cstddef>
#include <string>

class MxlArchive {
public:
    static constexpr size_t kMaxExpanded = size_t(50) << 20;
    static constexpr size_t kMaxEntries = 10000;

    // True when the bytes begin as a zip archive does.
    static bool Looks(const std::string& bytes);

    // The root file's XML, of at most `limit` bytes. False with the reason in `error`.
    static bool RootFile(const std::string& bytes, std::string& xml, std::string& error, size_t limit = kMaxExpanded);

    // True when an archive's entry name is one we accept.
    static bool SafePath(const std::string& name);
};

#endif
