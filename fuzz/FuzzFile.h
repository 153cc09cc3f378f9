// Writes fuzz input to a scratch file, for readers that take a path.
#ifndef QUORVA_FUZZFILE_H
#define QUORVA_FUZZFILE_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Scratch files go to memory when the system offers it: the writers sync
// every file to the disk, which would make each run slow.
inline std::string FuzzScratchName(const char* what) {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/quorva-fuzz-" + what + "-XXXXXX";
}

// A new empty scratch file; its path, or empty on failure.
inline std::string FuzzScratchFile(const char* what) {
    std::string path = FuzzScratchName(what);
    int fd = mkstemp(&path[0]);
    if (fd < 0) return std::string();
    close(fd);
    return path;
}

class FuzzFile {
public:
    FuzzFile(const uint8_t* data, size_t size) {
        std::string pattern = FuzzScratchName("input");
        int fd = mkstemp(&pattern[0]);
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
