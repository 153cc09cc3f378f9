// Any file read line by line: pieces are at most 255 bytes, nothing leaks.
#include "FileManip.h"
#include "FuzzFile.h"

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
    return 0;
}
