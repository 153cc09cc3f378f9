/*
 * Writes and reads the window geometry and the list of recent paths, one to a line. Write() goes
 * through SafeFileWriter and succeeds only once Commit() does. Read() takes the whole file in and
 * leaves the splitting to Parse(), which appends to the caller's list without clearing it.
 * MakeFolderFor() is a separate step that Write() does not take.
 */
#include "ConfigFile.h"

#include "FileManip.h"
#include "SafeFileWriter.h"
#include "UserFolders.h"
#include "WholeFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

std::string ConfigFile::DefaultPath() { return UserFolders::InConfig("config.dat"); }

bool ConfigFile::MakeFolderFor(const std::string& path, std::string& error) {
    size_t slash = path.rfind('/');
    // A bare file name, or a file in the root, needs no folder made.
    if (slash == std::string::npos || slash == 0) return true;
    std::string folder = path.substr(0, slash);
    // For "/a/b/c.dat" the folder is "/a/b": the loop makes "/a", then find() gives npos, substr()
    // returns all of "/a/b", and the loop ends.
    for (size_t next = 1; next != std::string::npos;) {
        next = folder.find('/', next + 1);
        std::string part = folder.substr(0, next);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            error = part + ": " + strerror(errno);
            return false;
        }
    }
    // mkdir gives EEXIST for a plain file too, so the result is checked to be a folder.
    if (!FileManip::IsDir(folder.c_str())) {
        error = folder + ": " + strerror(ENOTDIR);
        return false;
    }
    return true;
}

bool ConfigFile::Write(const std::string& path, const Geometry& geometry, const std::vector<std::string>& recent,
                       std::string& error) {
    SafeFileWriter out(path.c_str());
    FILE* f = out.Stream();
    if (!f) {
        error = out.Error();
        return false;
    }
    fprintf(f, "%d %d %d %d\n", geometry.x, geometry.y, geometry.w, geometry.h);
    for (const std::string& file : recent) fprintf(f, "%s\n", file.c_str());
    if (!out.Commit()) {
        error = out.Error();
        return false;
    }
    return true;
}

bool ConfigFile::Read(const std::string& path, Geometry& geometry, bool& hasGeometry,
                      std::vector<std::string>& recent) {
    std::string content, error;
    if (!WholeFile::Read(path, content, error)) return false;
    Parse(content, geometry, hasGeometry, recent);
    return true;
}

void ConfigFile::Parse(const std::string& content, Geometry& geometry, bool& hasGeometry,
                       std::vector<std::string>& recent) {
    // The four numbers follow scanf's rules: white space of any kind between
    // them. Reading stops at the first thing that is not a number, and the
    // paths are read from there on.
    const char* text = content.c_str();
    int values[4];
    int found = 0;
    size_t used = 0;
    while (found < 4) {
        int consumed = 0;
        if (sscanf(text + used, "%d%n", &values[found], &consumed) != 1) {
            while (isspace(static_cast<unsigned char>(text[used]))) used++;  // scanf took the blanks
            break;
        }
        // The count from %n includes the blanks skipped before the number, so `used` lands right
        // behind it.
        used += static_cast<size_t>(consumed);
        found++;
    }
    hasGeometry = (found == 4);
    if (hasGeometry) geometry = {values[0], values[1], values[2], values[3]};

    size_t pos = used;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty()) recent.push_back(line);
    }
}
