/*
 * Finds, replaces and removes the tune line in the notes text, and converts its path between the
 * stored and the openable form. Read and Write share IsTuneLine and both treat the last tune line
 * as the one that counts. Relative and Resolve are opposites built on Folder and work on the text
 * alone, without looking at the disk.
 */
#include "TuneFileNote.h"

#include <vector>

namespace {

// 6 is the length of kPrefix and must change with it, here and in Read.
bool IsTuneLine(const std::string& notes, size_t start) { return notes.compare(start, 6, TuneFileNote::kPrefix) == 0; }

// The slash is kept, so that "/ab/x.mid" does not pass for a file under "/a/". A bare file name
// gives "".
std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

std::string TuneFileNote::Read(const std::string& notesBefore) {
    std::string path;
    size_t start = 0;
    while (start < notesBefore.size()) {
        size_t end = notesBefore.find('\n', start);
        if (end == std::string::npos) end = notesBefore.size();
        if (IsTuneLine(notesBefore, start)) {
            path = notesBefore.substr(start + 6, end - start - 6);
            // Drops the rest of a CRLF line end: "Tune: a.mid\r\n" gives "a.mid".
            if (!path.empty() && path.back() == '\r') path.pop_back();
            if (path.find('\r') != std::string::npos) path.clear();  // no path: Write could not keep it
        }
        start = end + 1;
    }
    return path;
}

std::string TuneFileNote::Write(const std::string& notesBefore, const std::string& path) {
    const bool keep = !path.empty() && path.find_first_of("\r\n") == std::string::npos;
    const std::string line = keep ? kPrefix + path + "\n" : "";
    // Every tune line goes but the last, which Read takes: that one is replaced.
    std::vector<size_t> starts;
    for (size_t start = 0; start < notesBefore.size();) {
        if (IsTuneLine(notesBefore, start)) starts.push_back(start);
        const size_t end = notesBefore.find('\n', start);
        start = end == std::string::npos ? notesBefore.size() : end + 1;
    }
    if (starts.empty()) return line + notesBefore;
    std::string result;
    // Start of the text not yet copied. With "Tune: a\nx\nTune: b\n" and the path "c", the starts
    // are 0 and 10: the first round skips to 8, the second adds "x\n" and "Tune: c\n", giving
    // "x\nTune: c\n".
    size_t copied = 0;
    for (size_t i = 0; i < starts.size(); i++) {
        result += notesBefore.substr(copied, starts[i] - copied);
        if (i + 1 == starts.size()) result += line;
        const size_t end = notesBefore.find('\n', starts[i]);
        copied = end == std::string::npos ? notesBefore.size() : end + 1;
    }
    return result + notesBefore.substr(copied);
}

std::string TuneFileNote::Relative(const std::string& lyricsPath, const std::string& tunePath) {
    const std::string folder = Folder(lyricsPath);
    if (folder.empty() || tunePath.compare(0, folder.size(), folder) != 0) return tunePath;
    // "/a//b.mid" beside "/a/song.txt" would read as "/b.mid", another file.
    const std::string rest = tunePath.substr(folder.size());
    return rest.empty() || rest[0] == '/' ? tunePath : rest;
}

std::string TuneFileNote::Resolve(const std::string& lyricsPath, const std::string& notePath) {
    // An empty path stays empty rather than turning into the folder itself.
    if (notePath.empty() || notePath[0] == '/') return notePath;
    return Folder(lyricsPath) + notePath;
}
