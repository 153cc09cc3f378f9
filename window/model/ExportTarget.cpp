/*
 * Works out the name an export is offered under and judges the path finally chosen. Offer starts
 * from the song's own folder and name and swaps the extension; Judge compares files on disk, so
 * the song is recognised under another path too.
 */
#include "ExportTarget.h"

#include <cctype>
#include <sys/stat.h>

namespace {

// "song.txt" has one; "v1.0 final" and ".hidden" have none.
bool HasExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string tail = name.substr(dot + 1);
    // In "v1.0 final" the tail is "0 final", seven characters, so the dot belongs to the name.
    if (tail.empty() || tail.size() > 4) return false;
    // Unsigned, because isalnum is undefined for negative char values.
    for (unsigned char c : tail)
        if (!isalnum(c)) return false;
    return true;
}

}  // namespace

FileChooserStart ExportTarget::Offer(const std::string& songPath, const char* suffix, const char* extension,
                                     const char* filter) {
    FileChooserStart start = FileChooserStart::For(songPath.c_str(), true);
    start.filter = filter;
    // An unnamed song gets no made-up name, but the filter is already set.
    if (start.name.empty()) return start;
    if (HasExtension(start.name)) start.name.resize(start.name.rfind('.'));
    start.name += std::string(suffix) + extension;
    return start;
}

ExportTarget::Verdict ExportTarget::Judge(const std::string& path, const std::string& songPath) {
    struct stat target, song;
    const bool exists = stat(path.c_str(), &target) == 0;
    // Device and inode numbers together identify a file, whatever path leads to it.
    if (!songPath.empty()) {
        // Links and other names of the song's file lead to the same file.
        if (exists && stat(songPath.c_str(), &song) == 0 && target.st_dev == song.st_dev &&
            target.st_ino == song.st_ino)
            return kTheSong;
        if (path == songPath) return kTheSong;  // a song still to be created
    }
    return exists ? kExisting : kNewFile;
}

std::string ExportTarget::RefusalOf(const std::string& path) {
    return path +
           "\nis the song you are working on. An export holds less than the song, so it would lose the rest: "
           "choose another name.";
}
