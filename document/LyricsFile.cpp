#include "LyricsFile.h"

#include "SafeFileWriter.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const char kOriginalOpen[] = "<ORIGINAL>";
const char kOriginalClose[] = "</ORIGINAL>";
const char kParodyOpen[] = "<PARODY>";
const char kParodyClose[] = "</PARODY>";
const char* const kTags[] = {kOriginalOpen, kOriginalClose, kParodyOpen, kParodyClose};

bool BeginsWith(const std::string& line, size_t at, const char* tag) { return line.compare(at, strlen(tag), tag) == 0; }

// The index in kTags of the tag the line begins with, or -1.
int TagAt(const std::string& line, size_t at) {
    for (int i = 0; i < 4; i++)
        if (BeginsWith(line, at, kTags[i])) return i;
    return -1;
}

bool BeginsWithTag(const std::string& line, size_t at) { return TagAt(line, at) >= 0; }

// A tag line as written: the tag, the text that followed it, a line end.
std::string TagLine(const LyricsFile::Contents& c, int tag) {
    std::string rest = c.afterTag[tag];
    LineEnds::Normalise(rest);
    for (char& ch : rest)
        if (ch == '\n') ch = ' ';  // the rest of one line stays on it
    return kTags[tag] + rest + "\n";
}

size_t LeadingLessThans(const std::string& line, size_t at) {
    size_t n = 0;
    while (at + n < line.size() && line[at + n] == '<') n++;
    return n;
}

// A line that begins with a tag after any number of extra "<": written with
// one "<" more, so that it cannot be read as a tag.
bool NeedsEscape(const std::string& text, size_t lineStart) {
    size_t n = LeadingLessThans(text, lineStart);
    return n >= 1 && BeginsWithTag(text, lineStart + n - 1);
}

// An escaped line as the writer wrote it: two or more "<", then a tag.
bool IsEscaped(const std::string& line) {
    size_t n = LeadingLessThans(line, 0);
    return n >= 2 && BeginsWithTag(line, n - 1);
}

// A pane text as it goes between its tags: its own line ends made "\n" and
// every line that would read as a tag escaped.
std::string EscapePane(std::string text) {
    LineEnds::Normalise(text);
    std::string out;
    out.reserve(text.size());
    for (size_t start = 0; start <= text.size();) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl + 1;
        if (NeedsEscape(text, start)) out += '<';
        out.append(text, start, end - start);
        if (nl == std::string::npos) break;
        start = end;
    }
    return out;
}

// Notes must end with a line end, or the tag after them would not begin a line.
std::string AsNotes(const std::string& text) {
    std::string notes = text;
    LineEnds::Normalise(notes);
    if (!notes.empty() && notes.back() != '\n') notes += '\n';
    return notes;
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

// True, and the mark taken away, when the text begins with a byte-order mark.
bool TakeByteOrderMark(std::string& text) {
    if (text.compare(0, 3, LyricsFile::kByteOrderMark) != 0) return false;
    text.erase(0, 3);
    return true;
}

size_t ReplaceNuls(std::string& text) {
    size_t count = 0;
    for (char& c : text) {
        if (c == '\0') {
            c = LyricsFile::kNulMark;
            count++;
        }
    }
    return count;
}

}  // namespace

const char LyricsFile::kByteOrderMark[] = "\xEF\xBB\xBF";

std::string LyricsFile::Compose(const Contents& c) {
    std::string text = c.byteOrderMark ? kByteOrderMark : "";
    text += AsNotes(c.before);
    text += TagLine(c, 0) + EscapePane(c.original) + "\n" + TagLine(c, 1);
    text += AsNotes(c.between);
    text += TagLine(c, 2) + EscapePane(c.parody) + "\n" + TagLine(c, 3);
    std::string after = c.after;
    LineEnds::Normalise(after);
    text += after;
    return LineEnds::Apply(text, c.lineEnds);
}

bool LyricsFile::ComposeReadable(const Contents& contents, std::string& bytes, std::string& error) {
    bytes = Compose(contents);
    std::string sizes;
    if (WholeFile::Fits(bytes.size(), sizes, kMaxBytes)) return true;
    error = "the song would be too large to open again (" + sizes + ")";
    bytes.clear();
    return false;
}

bool LyricsFile::Write(const char* path, const Contents& contents, std::string& error) {
    std::string bytes;
    return ComposeReadable(contents, bytes, error) &&
           SafeFileWriter::Write(path, bytes, error, SafeFileWriter::kMayWriteInPlace);
}

bool LyricsFile::Write(const char* path, const std::string& original, const std::string& parody, std::string& error) {
    Contents contents;
    contents.original = original;
    contents.parody = parody;
    return Write(path, contents, error);
}

bool LyricsFile::Read(const char* path, Contents& contents, std::string& error, size_t* bytes) {
    std::string content;
    if (!WholeFile::Read(path, content, error, kMaxBytes)) return false;
    error = NotUtf8(content);
    if (!error.empty()) return false;
    if (bytes) *bytes = content.size();
    contents = Parse(content);
    return true;
}

bool LyricsFile::Read(const char* path, std::string& original, std::string& parody, std::string& error, size_t* bytes) {
    Contents contents;
    if (!Read(path, contents, error, bytes)) return false;
    original.swap(contents.original);
    parody.swap(contents.parody);
    return true;
}

std::string LyricsFile::NotUtf8(const std::string& bytes) {
    const char* kUtf16 = "UTF-16 text: save it as UTF-8";
    // 0xFE and 0xFF never occur in UTF-8.
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) return kUtf16;
    // Without a mark: Latin letters have a NUL as their high (or low) byte.
    const size_t sample = std::min<size_t>(bytes.size(), 256) & ~size_t(1);
    if (sample < 4) return "";
    for (size_t nul = 0; nul < 2; nul++) {
        bool pattern = true;
        for (size_t i = 0; i < sample && pattern; i++) pattern = (bytes[i] == '\0') == (i % 2 == nul);
        if (pattern) return kUtf16;
    }
    return "";
}

bool LyricsFile::HasSection(const std::string& content) {
    const size_t start = content.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    for (const char* tag : {kOriginalOpen, kParodyOpen}) {
        for (size_t at = content.find(tag, start); at != std::string::npos; at = content.find(tag, at + 1))
            if (at == start || content[at - 1] == '\n') return true;
    }
    return false;
}

void LyricsFile::Parse(const std::string& content, std::string& original, std::string& parody) {
    Contents contents = Parse(content);
    original.swap(contents.original);
    parody.swap(contents.parody);
}

LyricsFile::Contents LyricsFile::Parse(const std::string& bytes) {
    Contents c;
    std::string content = bytes;
    c.byteOrderMark = TakeByteOrderMark(content);
    c.lineEnds = LineEnds::Normalise(content);
    c.nulBytes = ReplaceNuls(content);

    bool inOriginal = false;
    bool inParody = false;
    bool sawTag = false;
    bool seenTag[4] = {false, false, false, false};
    std::string outside;  // notes since the last tag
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

        int tag = TagAt(line, 0);
        if (tag >= 0) {
            if (sawTag) c.between += outside;
            else c.before = outside;
            outside.clear();
            sawTag = true;
            if (!seenTag[tag]) {
                seenTag[tag] = true;
                size_t end = line.size() - (line.back() == '\n' ? 1 : 0);
                c.afterTag[tag] = line.substr(strlen(kTags[tag]), end - strlen(kTags[tag]));
            }
        }
        if (BeginsWith(line, 0, kOriginalOpen)) {
            inOriginal = true;
        } else if (BeginsWith(line, 0, kOriginalClose)) {
            if (inOriginal && !originalCut) originalCut = DropWriterLineEnd(c.original);
            inOriginal = false;
        } else if (BeginsWith(line, 0, kParodyOpen)) {
            inParody = true;
        } else if (BeginsWith(line, 0, kParodyClose)) {
            if (inParody && !parodyCut) parodyCut = DropWriterLineEnd(c.parody);
            inParody = false;
        } else if (!inOriginal && !inParody) {
            outside += line;
        } else {
            if (IsEscaped(line)) line.erase(0, 1);
            if (inOriginal) AppendLine(c.original, line, originalCut);
            if (inParody) AppendLine(c.parody, line, parodyCut);
        }
    }
    if (!sawTag) {
        // A plain text: all of it is shown, so that a save replaces nothing unseen.
        c.hasSections = false;
        c.original = content;
        return c;
    }
    c.after = outside;
    return c;
}
