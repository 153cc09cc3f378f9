/*
 * Looks for a folder holding a data/ subfolder, trying candidates in a fixed order. ForThisProgram
 * feeds the executable's folder and the environment to Find, which walks the list from Candidates
 * and stops at the first match. Nothing is cached, so each call probes the disk again.
 */
#include "DataFolder.h"

#include "TerminalText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char kDefaultDataDirs[] = "/usr/local/share:/usr/share";

bool HoldsData(const std::string& folder) {
    std::error_code error;
    return fs::is_directory(fs::path(folder) / "data", error);
}

}  // namespace

std::vector<std::string> DataFolder::Candidates(const std::string& programFolder, const char* xdgDataDirs) {
    std::vector<std::string> folders;
    if (!programFolder.empty()) {
        folders.push_back(programFolder);
        // Normalized as text, without touching the disk: /usr/bin gives /usr/share/quorva.
        folders.push_back((fs::path(programFolder) / ".." / "share" / "quorva").lexically_normal().string());
    }
    std::string dirs = xdgDataDirs && xdgDataDirs[0] ? xdgDataDirs : kDefaultDataDirs;
    size_t start = 0;
    // With <= an empty tail is still visited; "/a::b" yields /a, an empty entry and b, of which
    // only /a passes the test below.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/') folders.push_back((fs::path(dir) / "quorva").lexically_normal().string());
        start = end + 1;
    }
    return folders;
}

std::string DataFolder::Find(const std::string& programFolder, const char* xdgDataDirs) {
    for (const std::string& folder : Candidates(programFolder, xdgDataDirs))
        if (HoldsData(folder)) return folder;
    return programFolder;
}

std::string DataFolder::ForThisProgram() {
    const std::string program = ProgramFolder();
    const char* dirs = getenv("XDG_DATA_DIRS");
    std::string found = Find(program, dirs);
    static bool told = false;  // the dictionaries and the window each ask; one line is enough
    // Find returns the program folder both as a match and as its fallback, so the result is tested
    // again to tell them apart.
    if (!HoldsData(found) && !told) {
        told = true;
        std::string looked;
        for (const std::string& folder : Candidates(program, dirs)) looked += (looked.empty() ? "" : ", ") + folder;
        fprintf(stderr, "ERROR: no data folder of Quorva found; looked in %s\n", TerminalText::Escape(looked).c_str());
    }
    return found;
}

std::string DataFolder::ProgramFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return std::string();
    return program.parent_path().string();
}
