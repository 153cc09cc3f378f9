#include "SafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file gets the permissions the process would give any new file;
// an existing one keeps its own.
mode_t ModeFor(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const char* target) : mTarget(target ? target : ""), mpStream(nullptr) {
    if (mTarget.empty()) {
        mError = "no file name given";
        return;
    }
    // A link is followed, so that the file it points to gets the new
    // content and the link stays a link.
    char real[PATH_MAX];
    if (realpath(mTarget.c_str(), real)) mTarget = real;
    // A device or pipe cannot be replaced by renaming; it is written directly.
    struct stat st;
    if (stat(mTarget.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        mpStream = fopen(mTarget.c_str(), "w");
        if (!mpStream) Fail("could not open the file", errno);
        return;
    }
    mTempPath = FolderOf(mTarget) + "/." + NameOf(mTarget) + ".XXXXXX";
    int fd = mkstemp(&mTempPath[0]);
    if (fd < 0) {
        int err = errno;
        mTempPath.clear();
        Fail("could not create a file in the folder", err);
        return;
    }
    fchmod(fd, ModeFor(mTarget));
    mpStream = fdopen(fd, "w");
    if (!mpStream) {
        int err = errno;
        close(fd);
        Fail("could not write", err);
        Discard();
    }
}

SafeFileWriter::~SafeFileWriter() {
    if (mpStream) fclose(mpStream);
    mpStream = nullptr;
    Discard();
}

void SafeFileWriter::Fail(const char* what, int err) {
    if (mError.empty()) mError = std::string(what) + ": " + strerror(err);
}

void SafeFileWriter::Discard() {
    if (!mTempPath.empty()) unlink(mTempPath.c_str());
    mTempPath.clear();
}

bool SafeFileWriter::Commit() {
    if (!mpStream) {
        if (mError.empty()) mError = "the file is not open";
        return false;
    }
    bool ok = true;
    if (ferror(mpStream) || fflush(mpStream) != 0) {
        Fail("could not write", errno ? errno : EIO);
        ok = false;
    }
    if (ok && fsync(fileno(mpStream)) != 0 && !(mTempPath.empty() && errno == EINVAL)) {
        Fail("could not write to the disk", errno);
        ok = false;
    }
    if (fclose(mpStream) != 0 && ok) {
        Fail("could not write", errno);
        ok = false;
    }
    mpStream = nullptr;
    if (ok && !mTempPath.empty() && rename(mTempPath.c_str(), mTarget.c_str()) != 0) {
        Fail("could not replace the file", errno);
        ok = false;
    }
    if (ok) mTempPath.clear();  // it is the target now
    else Discard();
    return ok;
}
