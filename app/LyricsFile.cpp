#include "LyricsFile.h"

#include "SafeFileWriter.h"

#include <cerrno>
#include <cstring>

namespace {

const char kOriginalOpen[] = "<ORIGINAL>";
const char kOriginalClose[] = "</ORIGINAL>";
const char kParodyOpen[] = "<PARODY>";
const char kParodyClose[] = "</PARODY>";

bool BeginsWith(const std::string& line, const char* tag) {
    return line.compare(0, strlen(tag), tag) == 0;
}

// The writer ends each text with a line end of its own before the closing
// tag. True when one was dropped.
bool DropWriterLineEnd(std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    text.pop_back();
    return true;
}

void AppendLine(std::string& text, const std::string& line, bool& cut) {
    if (cut) text += '\n';
    cut = false;
    text += line;
}

}  // namespace

bool LyricsFile::Write(const char* path, const PaneWriter& original, const PaneWriter& parody,
                       std::string& error) {
    SafeFileWriter out(path);
    FILE* f = out.Stream();
    if (!f) {
        error = out.Error();
        return false;
    }
    fputs("<ORIGINAL>\n", f);
    original(f);
    fputs("\n</ORIGINAL>\n", f);
    fputs("<PARODY>\n", f);
    parody(f);
    fputs("\n</PARODY>\n", f);
    if (!out.Commit()) {
        error = out.Error();
        return false;
    }
    return true;
}

bool LyricsFile::Write(const char* path, const std::string& original, const std::string& parody,
                       std::string& error) {
    auto bytes = [](const std::string& s) {
        return [&s](FILE* f) { fwrite(s.data(), 1, s.size(), f); };
    };
    return Write(path, bytes(original), bytes(parody), error);
}

bool LyricsFile::Read(const char* path, std::string& original, std::string& parody, std::string& error,
                      size_t* bytes) {
    FILE* f = fopen(path, "r");
    if (!f) {
        error = strerror(errno);
        return false;
    }
    std::string content;
    char block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, f)) > 0) content.append(block, n);
    bool failed = ferror(f) != 0;
    int err = errno;
    fclose(f);
    if (failed) {
        error = strerror(err);
        return false;
    }
    if (bytes) *bytes = content.size();
    Parse(content, original, parody);
    return true;
}

bool LyricsFile::HasSection(const std::string& content) {
    for (const char* tag : {kOriginalOpen, kParodyOpen}) {
        for (size_t at = content.find(tag); at != std::string::npos; at = content.find(tag, at + 1))
            if (at == 0 || content[at - 1] == '\n') return true;
    }
    return false;
}

void LyricsFile::Parse(const std::string& content, std::string& original, std::string& parody) {
    original.clear();
    parody.clear();
    bool inOriginal = false;
    bool inParody = false;
    // A line end dropped at a closing tag is put back when its section is
    // opened again and goes on, so that two lines never run into one (which
    // could make a text line look like a tag after the next save). Until
    // then a further closing tag has no line end of the writer's to drop.
    bool originalCut = false;
    bool parodyCut = false;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        end = (end == std::string::npos) ? content.size() : end + 1;
        std::string line = content.substr(pos, end - pos);
        pos = end;

        if (BeginsWith(line, kOriginalOpen)) {
            inOriginal = true;
        } else if (BeginsWith(line, kOriginalClose)) {
            if (inOriginal && !originalCut) originalCut = DropWriterLineEnd(original);
            inOriginal = false;
        } else if (BeginsWith(line, kParodyOpen)) {
            inParody = true;
        } else if (BeginsWith(line, kParodyClose)) {
            if (inParody && !parodyCut) parodyCut = DropWriterLineEnd(parody);
            inParody = false;
        } else {
            if (inOriginal) AppendLine(original, line, originalCut);
            if (inParody) AppendLine(parody, line, parodyCut);
        }
    }
}
