/*
 * Opens a file, checks it on the open descriptor and reads it in blocks under a size limit. Read
 * gets its descriptor from OpenRegular, which refuses a wrong type or size before any reading, and
 * hands it to ReadBounded, which counts again because the file may grow meanwhile. Checking the
 * descriptor rather than the path means that the file examined is the one read. A caller of
 * OpenRegular closes the descriptor it gets.
 */
#include "WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A size in tenths of a megabyte, as SizeText shows it.
unsigned long long Tenths(unsigned long long bytes) { return (bytes * 10 + (1u << 19)) >> 20; }

// "17 MB; the limit is 16 MB". Sizes that would read alike ("16.0 MB; the
// limit is 16 MB") are given to the byte.
std::string Sizes(unsigned long long size, size_t limit) {
    // With a 16 MB limit, a file of 16777217 bytes comes to 160 tenths, the same as the limit, so
    // both are given in bytes. Below 1 MB SizeText is exact already.
    if (size >= (1u << 20) && Tenths(size) <= Tenths(limit))
        return std::to_string(size) + " bytes; the limit is " + std::to_string(limit) + " bytes";
    return WholeFile::SizeText(size) + "; the limit is " + WholeFile::SizeText(limit);
}

std::string TooLarge(unsigned long long size, size_t limit) {
    return "the file is too large (" + Sizes(size, limit) + ")";
}

// Reads up to limit + 1 bytes, so that a file that grew since fstat is still caught.
bool ReadBounded(int fd, std::string& bytes, std::string& error, size_t limit) {
    char block[65536];
    size_t total = 0;
    while (true) {
        ssize_t n = read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = strerror(errno);
            return false;
        }
        if (n == 0) return true;
        total += static_cast<size_t>(n);
        // Tested before the append, so `bytes` never gains more than `limit`. The size reported is
        // what was read so far, not the whole file's.
        if (total > limit) {
            error = TooLarge(total, limit);
            return false;
        }
        bytes.append(block, static_cast<size_t>(n));
    }
}

}  // namespace

bool WholeFile::Fits(size_t bytes, std::string& error, size_t limit) {
    if (bytes <= limit) return true;
    error = Sizes(bytes, limit);
    return false;
}

int WholeFile::OpenRegular(const std::string& path, std::string& error, size_t limit) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = strerror(errno);
        return -1;
    }
    struct stat st;
    // Both branches assign `error`, which clears any text the caller left in it; the tests below
    // rely on empty meaning no fault so far.
    if (fstat(fd, &st) != 0) error = strerror(errno);
    else error = WhyNotRegular(st.st_mode);
    if (error.empty() && static_cast<unsigned long long>(st.st_size) > limit)
        error = TooLarge(static_cast<unsigned long long>(st.st_size), limit);
    if (!error.empty()) {
        close(fd);
        return -1;
    }
    return fd;
}

bool WholeFile::Read(const std::string& path, std::string& bytes, std::string& error, size_t limit) {
    const int fd = OpenRegular(path, error, limit);
    if (fd < 0) return false;
    struct stat st;
    // Read appends, so a failure halfway cuts back to this length and the caller's earlier content
    // survives.
    const size_t start = bytes.size();
    // Only saves reallocations: if fstat fails here, the reading goes on without it.
    if (fstat(fd, &st) == 0) bytes.reserve(start + static_cast<size_t>(st.st_size));
    const bool ok = ReadBounded(fd, bytes, error, limit);
    if (!ok) bytes.resize(start);
    close(fd);
    return ok;
}

std::string WholeFile::WhyNotRegular(unsigned mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return strerror(EISDIR);
    if (S_ISFIFO(mode)) return "not a regular file (a named pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file (a device)";
    if (S_ISSOCK(mode)) return "not a regular file (a socket)";
    return "not a regular file";
}

std::string WholeFile::SizeText(unsigned long long bytes) {
    char text[64];
    const double mb = static_cast<double>(bytes) / (1 << 20);
    // Whole megabytes go without a decimal: 16777216 gives "16 MB", one byte more gives "16.0 MB".
    if (bytes < (1u << 20)) snprintf(text, sizeof text, "%llu bytes", bytes);
    else if (bytes % (1u << 20) == 0) snprintf(text, sizeof text, "%llu MB", bytes >> 20);
    else snprintf(text, sizeof text, "%.1f MB", mb);
    return text;
}
