/*
 * Maps a regular file read-only and unmaps it with the object; Open sets mData and mSize only on
 * success.
 */
#include "MappedFile.h"

#include "WholeFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedFile::~MappedFile() {
    if (mData) munmap(mData, mSize);
}

bool MappedFile::Open(const std::string& path, std::string& error, size_t limit) {
    const int fd = WholeFile::OpenRegular(path, error, limit);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0;
    // mmap refuses a length of 0, so an empty file succeeds with nothing mapped.
    if (ok && st.st_size > 0) {
        // Populated at once: the lists are read from end to end straight away.
        void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        ok = data != MAP_FAILED;
        if (ok) {
            mData = data;
            mSize = static_cast<size_t>(st.st_size);
        }
    }
    if (!ok) error = "cannot be mapped into memory";
    // The mapping outlives its descriptor.
    close(fd);
    return ok;
}
