#include "FileChooserStart.h"

FileChooserStart FileChooserStart::For(const char* documentPath, bool withName) {
    FileChooserStart start;
    const std::string path = documentPath ? documentPath : "";
    if (path.empty()) return start;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        if (withName) start.name = path;
        return start;
    }
    start.folder = slash == 0 ? "/" : path.substr(0, slash);
    if (withName) start.name = path.substr(slash + 1);
    return start;
}
