#include "SafeFileWriter.h"
#include "WholeFile.h"

#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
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

const char kTemporaryMark[] = ".quorva-";
const size_t kRandomLetters = 6;  // mkstemp's "XXXXXX"

// ".NAME.quorva-" and six letters or digits.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string start = "." + name + kTemporaryMark;
    if (entry.size() != start.size() + kRandomLetters || entry.compare(0, start.size(), start) != 0) return false;
    for (size_t i = start.size(); i < entry.size(); i++)
        if (!isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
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

bool WriteAllAt(int fd, const char* bytes, size_t size) {
    for (size_t done = 0; done < size;) {
        ssize_t put = pwrite(fd, bytes + done, size - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

// Writes the bytes over the file's own, to the disk. errno tells why not.
bool Overwrite(int fd, const char* bytes, size_t size) {
    return WriteAllAt(fd, bytes, size) && ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const char* target, Mode mode) : mTarget(target ? target : ""), mpStream(nullptr) {
    if (mTarget.empty()) {
        mError = "no file name given";
        return;
    }
    // A link is followed, so that the file it points to gets the new
    // content and the link stays a link.
    mTarget = FileBehind(mTarget);
    // Only a regular file is written, as only one is read: opening a pipe
    // waits for a reader for ever, and a device is no file to keep.
    struct stat st;
    bool exists = stat(mTarget.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        mError = WholeFile::WhyNotRegular(st.st_mode);
        return;
    }
    bool mayWriteInPlace = mode == kMayWriteInPlace && exists;
    // Renaming would leave the other names of the file with the old content.
    if (mayWriteInPlace && st.st_nlink > 1 && StartInPlace()) return;
    MakeTemporary(mayWriteInPlace);
}

bool SafeFileWriter::MakeTemporary(bool mayWriteInPlace) {
    mTempPath = FolderOf(mTarget) + "/." + NameOf(mTarget) + kTemporaryMark + std::string(kRandomLetters, 'X');
    int fd = mkstemp(&mTempPath[0]);
    if (fd < 0) {
        int err = errno;
        mTempPath.clear();
        if (mayWriteInPlace && StartInPlace()) return true;
        Fail("could not create a file in the folder", err);
        return false;
    }
    struct stat target, made;
    if (stat(mTarget.c_str(), &target) == 0 && fstat(fd, &made) == 0 &&
        (made.st_uid != target.st_uid || made.st_gid != target.st_gid) &&
        fchown(fd, target.st_uid, target.st_gid) != 0 && mayWriteInPlace && StartInPlace()) {
        close(fd);  // the new file could not have the old one's owner
        Discard();
        return true;
    }
    fchmod(fd, ModeFor(mTarget));  // after fchown, which may clear the set-id bits
    mpStream = fdopen(fd, "w");
    if (!mpStream) {
        int err = errno;
        close(fd);
        Fail("could not write", err);
        Discard();
        return false;
    }
    return true;
}

// Opens the target itself; the content is collected in memory until Commit.
// False, with nothing reported, when the target cannot be opened.
bool SafeFileWriter::StartInPlace() {
    int fd = open(mTarget.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    mpStream = open_memstream(&mpBuffer, &mBufferSize);
    if (!mpStream) {
        close(fd);
        return false;
    }
    mInPlaceFd = fd;
    return true;
}

SafeFileWriter::~SafeFileWriter() {
    if (mpStream) fclose(mpStream);
    mpStream = nullptr;
    free(mpBuffer);
    if (mInPlaceFd >= 0) close(mInPlaceFd);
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
    if (WritesInPlace()) return CommitInPlace();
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

std::string SafeFileWriter::FileBehind(const std::string& target) {
    char real[PATH_MAX];
    if (realpath(target.c_str(), real)) return real;
    // A dangling link: its target is to be made. Followed link by link, as
    // far as the system would (a loop ends it with the last link).
    std::string path = target;
    for (int hops = 0; hops < 40; hops++) {
        char to[PATH_MAX];
        ssize_t n = readlink(path.c_str(), to, sizeof to - 1);
        if (n <= 0) break;
        to[n] = '\0';
        path = to[0] == '/' ? std::string(to) : FolderOf(path) + "/" + to;
    }
    return path;
}

int SafeFileWriter::RemoveStaleTemporaries(const std::string& target) {
    const std::string file = FileBehind(target);
    const std::string folder = FolderOf(file), name = NameOf(file);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* entry = readdir(dir)) {
        std::string path = folder + "/" + entry->d_name;
        struct stat st;
        if (!IsTemporaryOf(entry->d_name, name) || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (unlink(path.c_str()) == 0) removed++;
    }
    closedir(dir);
    return removed;
}

bool SafeFileWriter::Write(const char* target, const std::string& bytes, std::string& error, Mode mode,
                           const KeepPrevious& keep) {
    SafeFileWriter out(target, mode);
    out.SetKeeper(keep);
    if (!out.Stream()) {
        error = out.Error();
        return false;
    }
    fwrite(bytes.data(), 1, bytes.size(), out.Stream());
    if (out.Commit()) return true;
    error = out.Error();
    return false;
}

bool SafeFileWriter::CommitInPlace() {
    bool collected = !ferror(mpStream);
    if (fclose(mpStream) != 0) collected = false;
    mpStream = nullptr;
    int fd = mInPlaceFd;
    mInPlaceFd = -1;
    bool ok = collected;
    if (!ok) Fail("could not write", ENOMEM);
    std::string previous, unused;  // a read that fails only leaves the previous bytes unknown
    bool havePrevious = ok && WholeFile::Read(mTarget, previous, unused);
    // The previous bytes are kept first, so that a crash while the file is
    // half written leaves a whole copy of them.
    if (ok && mKeep) {
        std::string why;
        if (!havePrevious) {
            Fail("could not read the file to keep its previous content", errno ? errno : EIO);
            ok = false;
        } else if (!mKeep(previous, why)) {
            mError = "could not keep its previous content: " + why;
            ok = false;
        }
    }
    // Room for the whole content is claimed before a byte is changed, so
    // that a full disk fails here with the file as it was.
    if (ok && mBufferSize > 0 && fallocate(fd, 0, 0, static_cast<off_t>(mBufferSize)) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        Fail("could not write", errno);
        ok = false;
    }
    bool changed = false;
    if (ok) {
        changed = true;
        if (!Overwrite(fd, mpBuffer, mBufferSize)) {
            Fail("could not write", errno);
            ok = false;
        }
    }
    std::string back;
    if (ok && WholeFile::Read(mTarget, back, unused) && back != std::string(mpBuffer, mBufferSize)) {
        Fail("the file does not hold what was written", EIO);
        ok = false;
    }
    if (!ok && changed && havePrevious) Overwrite(fd, previous.data(), previous.size());
    if (!ok && !changed && havePrevious) (void)!ftruncate(fd, static_cast<off_t>(previous.size()));
    close(fd);
    return ok;
}
