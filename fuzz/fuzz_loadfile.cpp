// Any file read line by line: pieces are at most 255 bytes, nothing leaks.
// Any file read whole through the bounded reader: all its bytes within the
// limit, nothing beyond it (the limit drawn from the input).
#include "FileManip.h"
#include "FuzzFile.h"
#include "WholeFile.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFile file(data, size);
    if (!file.ok()) return 0;
    List<char*> lines;
    int n = FileManip::LoadFile(file.path(), lines, size % 2 == 0);
    if (n != lines.mCount) abort();
    for (int i = 0; i < lines.mCount; i++) {
        if (strlen(lines.mpItems[i]) > 255) abort();
        free(lines.mpItems[i]);
    }

    const size_t limit = size > 0 ? data[0] * 4u : 0;
    std::string bytes = "kept", error;
    const bool read = WholeFile::Read(file.path(), bytes, error, limit);
    if (read != (size <= limit)) abort();
    if (read && (bytes.compare(0, 4, "kept") != 0 ||
                 bytes.compare(4, std::string::npos, reinterpret_cast<const char*>(data), size) != 0))
        abort();
    if (!read && (bytes != "kept" || error.find("too large") == std::string::npos)) abort();
    return 0;
}
