// Recovery copies read at start from any bytes: a copy is either refused
// with a reason or gives a document that, written again as a copy, reads
// back the same; and any document written as a copy reads back whole.
#include "FuzzCheck.h"
#include "RecoveryFile.h"

#include <algorithm>
#include <string>

namespace {

bool Same(const RecoveryFile::Copy& a, const RecoveryFile::Copy& b) {
    const LyricsFile::Contents &x = a.contents, &y = b.contents;
    return a.documentName == b.documentName && a.savedAt == b.savedAt && x.original == y.original &&
           x.parody == y.parody && x.before == y.before && x.between == y.between && x.after == y.after &&
           x.lineEnds == y.lineEnds && std::equal(x.afterTag, x.afterTag + 4, y.afterTag);
}

// What a text reads back as: line ends "\n", NULs marked.
std::string AsRead(std::string text) {
    LineEnds::Normalise(text);
    for (char& c : text)
        if (c == '\0') c = LyricsFile::kNulMark;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    RecoveryFile::Copy copy;
    std::string error;
    if (RecoveryFile::Parse(bytes, copy, error)) {
        RecoveryFile::Copy again;
        FUZZ_CHECK(RecoveryFile::Parse(RecoveryFile::Compose(copy), again, error));
        FUZZ_CHECK(Same(copy, again));
    } else {
        FUZZ_CHECK(!error.empty());
    }

    // The bytes as a document: a name and two panes. (Notes come only from
    // reading a file, which never gives them a tag line.)
    RecoveryFile::Copy made;
    size_t a = size / 4, b = size / 2;
    made.documentName = bytes.substr(0, a);
    made.savedAt = static_cast<long long>(size) * 1000003;
    made.contents.original = bytes.substr(a, b - a);
    made.contents.parody = bytes.substr(b);
    made.contents.lineEnds = static_cast<LineEnds::Kind>(size % 3);
    RecoveryFile::Copy back;
    FUZZ_CHECK(RecoveryFile::Parse(RecoveryFile::Compose(made), back, error));
    FUZZ_CHECK(back.documentName == made.documentName && back.savedAt == made.savedAt);
    FUZZ_CHECK(back.contents.original == AsRead(made.contents.original));
    FUZZ_CHECK(back.contents.parody == AsRead(made.contents.parody));
    FUZZ_CHECK(back.contents.lineEnds == made.contents.lineEnds);
    return 0;
}
