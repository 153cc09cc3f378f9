// Writes fuzz input to a scratch file, for readers that take a path.
#ifndef QUORVA_FUZZFILE_H
#define QUORVA_FUZZFILE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

class FuzzFile {
public:
    FuzzFile(const uint8_t* data, size_t size) {
        char pattern[] = "/tmp/quorva-fuzz-XXXXXX";
        int fd = mkstemp(pattern);
        if (fd < 0) return;
        mPath = pattern;
        for (size_t done = 0; done < size;) {
            ssize_t put = write(fd, data + done, size - done);
            if (put <= 0) break;
            done += static_cast<size_t>(put);
        }
        close(fd);
    }
    ~FuzzFile() {
        if (!mPath.empty()) unlink(mPath.c_str());
    }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    bool ok() const { return !mPath.empty(); }
    const char* path() const { return mPath.c_str(); }

private:
    std::string mPath;
};

#endif
