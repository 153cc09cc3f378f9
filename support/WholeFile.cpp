#include "WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool WholeFile::Read(const std::string& path, std::string& bytes, std::string& error) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        error = strerror(errno);
        return false;
    }
    char block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, f)) > 0) bytes.append(block, n);
    const bool failed = ferror(f) != 0;
    const int code = errno;
    fclose(f);
    if (failed) error = strerror(code);
    return !failed;
}
