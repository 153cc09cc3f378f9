// The lyrics file reader on any bytes, and the writer's round trip:
// whatever a file holds, what is read from it is saved and read back
// unchanged, and any two pane texts without tag lines survive a save.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "LyricsFile.h"

#include <string>

namespace {

const char* const kTags[] = {"<ORIGINAL>", "</ORIGINAL>", "<PARODY>", "</PARODY>"};

// True when some line of the text begins with one of the four tags; such a
// text cannot be told apart from the file's own structure.
bool HasTagLine(const std::string& text) {
    for (size_t start = 0; start <= text.size();) {
        for (const char* tag : kTags)
            if (text.compare(start, std::string(tag).size(), tag) == 0) return true;
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return false;
}

void CheckRoundTrip(const std::string& original, const std::string& parody) {
    std::string path = FuzzScratchFile("lyrics");
    if (path.empty()) return;
    std::string error;
    FUZZ_CHECK(LyricsFile::Write(path.c_str(), original, parody, error));
    std::string readOriginal, readParody;
    FUZZ_CHECK(LyricsFile::Read(path.c_str(), readOriginal, readParody, error));
    unlink(path.c_str());
    FUZZ_CHECK(readOriginal == original);
    FUZZ_CHECK(readParody == parody);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);

    // Reading a file gives what parsing its bytes gives.
    FuzzFile file(data, size);
    if (!file.ok()) return 0;
    std::string original, parody, error;
    FUZZ_CHECK(LyricsFile::Read(file.path(), original, parody, error));
    std::string parsedOriginal, parsedParody;
    LyricsFile::Parse(bytes, parsedOriginal, parsedParody);
    FUZZ_CHECK(original == parsedOriginal && parody == parsedParody);
    FUZZ_CHECK(original.size() <= size && parody.size() <= size);
    FUZZ_CHECK(!HasTagLine(original) && !HasTagLine(parody));
    CheckRoundTrip(original, parody);

    // The bytes as two pane texts, split at the first NUL.
    size_t split = bytes.find('\0');
    if (split == std::string::npos) split = bytes.size() / 2;
    std::string left = bytes.substr(0, split);
    std::string right = bytes.substr(split < bytes.size() ? split + 1 : split);
    if (!HasTagLine(left) && !HasTagLine(right)) CheckRoundTrip(left, right);
    return 0;
}
