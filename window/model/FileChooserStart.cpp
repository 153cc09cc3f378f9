/*
 * Splits a document's path into folder and name for the chooser, and completes names typed without
 * an extension.
 */
#include "FileChooserStart.h"

#include <sys/stat.h>

FileChooserStart FileChooserStart::For(const char* documentPath, bool withName) {
    FileChooserStart start;
    const std::string path = documentPath ? documentPath : "";
    if (path.empty()) return start;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        if (withName) start.name = path;
        return start;
    }
    // "/song.txt" needs "/" here: the empty string before its slash would mean the chooser's own
    // choice.
    start.folder = slash == 0 ? "/" : path.substr(0, slash);
    if (withName) start.name = path.substr(slash + 1);
    return start;
}

std::string FileChooserStart::WithExtension(std::string path, const char* extension) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/song" still gets the extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += extension;
    return path;
}

std::string FileChooserStart::Filters(bool forSaving) const {
    return forSaving ? std::string(filter) + "\nAll files\t*" : filter;
}

std::string FileChooserStart::FileMeant(const std::string& path, const char* extension) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? path : WithExtension(path, extension);
}
