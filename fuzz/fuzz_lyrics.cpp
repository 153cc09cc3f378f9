// The lyrics file reader on any bytes, and the writer's round trip:
// whatever a file holds (NUL bytes, any line ends, notes, plain text), what
// is read from it is saved and read back unchanged, and any two pane texts
// survive a save with only their line ends made "\n". A byte-order mark at
// the start is set aside and written back.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "LyricsFile.h"

#include <algorithm>
#include <string>

namespace {

bool SameDocument(const LyricsFile::Contents& a, const LyricsFile::Contents& b) {
    return a.original == b.original && a.parody == b.parody && a.before == b.before && a.between == b.between &&
           a.after == b.after && a.lineEnds == b.lineEnds && a.byteOrderMark == b.byteOrderMark &&
           std::equal(a.afterTag, a.afterTag + 4, b.afterTag);
}

// What a pane text reads back as: line ends "\n", NULs marked.
std::string AsRead(std::string text) {
    LineEnds::Normalise(text);
    for (char& c : text)
        if (c == '\0') c = LyricsFile::kNulMark;
    return text;
}

bool Saved(const LyricsFile::Contents& contents, LyricsFile::Contents& back) {
    std::string path = FuzzScratchFile("lyrics");
    if (path.empty()) return false;
    std::string error;
    FUZZ_CHECK(LyricsFile::Write(path.c_str(), contents, error));
    FUZZ_CHECK(LyricsFile::Read(path.c_str(), back, error));
    unlink(path.c_str());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // Half the inputs begin with a byte-order mark.
    if (size > 0 && data[0] % 2) bytes = LyricsFile::kByteOrderMark + bytes.substr(1);

    // Reading a file gives what parsing its bytes gives.
    FuzzFile file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!file.ok()) return 0;
    LyricsFile::Contents read;
    std::string error;
    FUZZ_CHECK(LyricsFile::Read(file.path(), read, error));
    LyricsFile::Contents parsed = LyricsFile::Parse(bytes);
    FUZZ_CHECK(SameDocument(read, parsed) && read.hasSections == parsed.hasSections);
    size = bytes.size();
    FUZZ_CHECK(read.original.size() <= size && read.parody.size() <= size);
    for (const std::string* text : {&read.original, &read.parody, &read.before, &read.between, &read.after}) {
        FUZZ_CHECK(text->find('\0') == std::string::npos);
        FUZZ_CHECK(text->find('\r') == std::string::npos);
    }
    // Nothing but the tags and the writer's line ends is lost.
    FUZZ_CHECK(read.original.size() + read.before.size() + read.between.size() + read.after.size() <= size);
    const bool bom = bytes.compare(0, 3, LyricsFile::kByteOrderMark) == 0;
    FUZZ_CHECK(read.byteOrderMark == bom);
    FUZZ_CHECK(read.hasSections || read.original == AsRead(bytes.substr(bom ? 3 : 0)));

    // Saving what was read and reading it again changes nothing, and a
    // second save writes the same bytes.
    LyricsFile::Contents back;
    if (!Saved(read, back)) return 0;
    FUZZ_CHECK(SameDocument(back, read));
    FUZZ_CHECK(back.hasSections && back.nulBytes == 0);
    FUZZ_CHECK(LyricsFile::Compose(back) == LyricsFile::Compose(read));

    // The bytes as two pane texts, split at the first NUL, with the line
    // ends of the file.
    size_t split = bytes.find('\0');
    if (split == std::string::npos) split = bytes.size() / 2;
    LyricsFile::Contents panes;
    panes.original = bytes.substr(0, split);
    panes.parody = bytes.substr(split < bytes.size() ? split + 1 : split);
    panes.lineEnds = read.lineEnds;
    if (!Saved(panes, back)) return 0;
    FUZZ_CHECK(back.original == AsRead(panes.original));
    FUZZ_CHECK(back.parody == AsRead(panes.parody));
    FUZZ_CHECK(back.lineEnds == panes.lineEnds);
    return 0;
}
