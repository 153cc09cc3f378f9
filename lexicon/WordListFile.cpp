#include "WordListFile.h"

#include "TerminalText.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

WordListFile::~WordListFile() { Release(); }

void WordListFile::Release() {
    if (mpBytes) munmap(mpBytes, mMapped);
    mpBytes = nullptr;
    mSize = mMapped = mAt = 0;
    mCount = 0;
}

bool WordListFile::Read(const char* path) {
    Release();
    std::string error;
    const int fd = WholeFile::OpenRegular(path, error);  // a regular file within the limit
    struct stat st;
    bool ok = fd >= 0 && fstat(fd, &st) == 0;
    if (ok) {
        // Bytes beyond the size seen here (a file growing meanwhile) are not read.
        const size_t size = static_cast<size_t>(st.st_size);
        mMapped = size + 1;
        void* memory = mmap(nullptr, mMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ok = memory != MAP_FAILED;
        mpBytes = ok ? static_cast<char*>(memory) : nullptr;
        while (ok && mSize < size) {
            const ssize_t n = read(fd, mpBytes + mSize, size - mSize);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // shorter than it was: what was read is the list
            mSize += static_cast<size_t>(n);
        }
        if (!ok) mMapped = 0;
    }
    if (fd >= 0) close(fd);
    if (!ok) {
        Release();
        fprintf(stderr, "ERROR: could not open %s for reading\n", TerminalText::Escape(path).c_str());
        return false;
    }
    mpBytes[mSize] = '\0';  // the last line's end when it has no newline
    mCount = static_cast<int>(std::count(mpBytes, mpBytes + mSize, '\n'));
    if (mSize > 0 && mpBytes[mSize - 1] != '\n') mCount++;  // a last line without its newline
    return true;
}

char* WordListFile::NextLine() {
    if (mAt >= mSize) return nullptr;
    char* line = mpBytes + mAt;
    if (*line == '\n') {
        mAt++;
        mEmptyLine[0] = '\n';
        mEmptyLine[1] = '\0';
        return mEmptyLine;
    }
    char* end = static_cast<char*>(memchr(line, '\n', mSize - mAt));
    if (!end) {  // the last line, ended by the NUL after the file
        mAt = mSize;
        return line;
    }
    *end = '\0';
    mAt = static_cast<size_t>(end - mpBytes) + 1;
    return line;
}
