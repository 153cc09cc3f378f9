/*
 * Writes, finds and deletes recovery copies, with an flock on a file beside each window's copy
 * telling a live owner from a dead one. The constructor only picks a name; the first Write makes
 * the folder, takes the lock and then writes the copy. Remove, Release and Adopt end the hold on
 * the current copy, and the last two also change mCopyPath. FindLeftCopies, Discard and
 * RemoveDeclined work on other copies and pass over those whose lock is held.
 */
#include "RecoveryStore.h"

#include "ConfigFile.h"
#include "SafeFileWriter.h"
#include "UserFolders.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kPrefix[] = "copy-";
const char kSuffix[] = ".lyrics";
const char kLockSuffix[] = ".lock";
// Begins with kPrefix, so IsCopyName takes these names too and FindLeftCopies needs just one more
// comparison to tell them apart.
const char kPreviousPrefix[] = "copy-previous-";

bool EndsWith(const std::string& s, const char* end) {
    size_t n = strlen(end);
    // The size is tested first because s.size() - n would wrap round for a name shorter than the
    // ending.
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

// Both ends are needed: "copy-1.lyrics.lock" has the prefix but is a lock file, not a copy.
bool IsCopyName(const std::string& name) {
    return name.compare(0, strlen(kPrefix), kPrefix) == 0 && EndsWith(name, kSuffix);
}

// A name no other window has: the process and the moment it was made.
std::string NewCopyName(const char* prefix = kPrefix) {
    static int sCount = 0;
    long long now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The counter keeps two names made by one process apart even when the clock gives the same
    // value twice.
    return std::string(prefix) + std::to_string(getpid()) + "-" + std::to_string(now) + "-" + std::to_string(++sCount) +
           kSuffix;
}

// True when a running program holds the copy's lock.
bool InUse(const std::string& copyPath) {
    // Non-blocking: a FIFO in the lock's place must not hang the start.
    int fd = open((copyPath + kLockSuffix).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A copy with no lock file is free. That is the normal case for previous versions, which are
    // written without a lock.
    if (fd < 0) return false;
    // A shared lock is enough to collide with the owner's exclusive one, and two programs probing
    // at once do not take each other for an owner.
    bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

// A FIFO, a device or a socket in the recovery folder is no copy of ours,
// and reading it could block or never end: it is passed over (links are
// followed: a link to /dev/zero is a device). A folder of a copy's name is
// still reported as a damaged copy, as before: reading it fails at once.
bool MayBeACopy(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

// The copy's bytes, when they are few enough to be read back.
bool ComposeReadable(const RecoveryFile::Copy& copy, std::string& bytes, std::string& error) {
    bytes = RecoveryFile::Compose(copy);
    std::string sizes;
    if (WholeFile::Fits(bytes.size(), sizes, RecoveryFile::kMaxBytes)) return true;
    error = "the copy would be too large to read back (" + sizes + ")";
    return false;
}

// Gives 0 when the file cannot be examined, which sorts such a copy towards the end of a
// newest-first list.
long long ModifiedAt(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_mtime) : 0;
}

}  // namespace

std::string RecoveryStore::DefaultFolder() { return UserFolders::InConfig("recovery"); }

RecoveryStore::RecoveryStore(std::string folder) : mFolder(std::move(folder)) {
    mCopyPath = mFolder + "/" + NewCopyName();
}

RecoveryStore::~RecoveryStore() { ReleaseLock(); }

bool RecoveryStore::HoldLock(std::string& error) {
    if (mLockFd >= 0) return true;
    // The lock lasts as long as this open file, so the descriptor is kept in mLockFd.
    // Close-on-exec stops a program started from here from inheriting it and keeping the lock
    // alive.
    int fd = open((mCopyPath + kLockSuffix).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::string("could not make its lock: ") + strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = std::string("could not lock it: ") + strerror(errno);
        close(fd);
        return false;
    }
    mLockFd = fd;
    return true;
}

void RecoveryStore::ReleaseLock() {
    if (mLockFd >= 0) close(mLockFd);
    mLockFd = -1;
}

bool RecoveryStore::Write(const RecoveryFile::Copy& copy, std::string& error) {
    if (mFolder.empty()) {
        error = "there is no config folder";
        return false;
    }
    std::string bytes;
    if (!ComposeReadable(copy, bytes, error)) return false;
    // The folder comes first since the lock file lies in it, and the lock comes before the copy,
    // so that a new copy does not appear unlocked to a program starting at that moment.
    if (!ConfigFile::MakeFolderFor(mCopyPath, error) || !HoldLock(error)) return false;
    return SafeFileWriter::Write(mCopyPath.c_str(), bytes, error);
}

// The copy goes while the lock is still held, and the lock file before its descriptor is closed.
// mCopyPath stays, so a later Write uses the same name again.
void RecoveryStore::Remove() {
    unlink(mCopyPath.c_str());
    if (mLockFd >= 0) unlink((mCopyPath + kLockSuffix).c_str());
    ReleaseLock();
}

void RecoveryStore::Release() {
    if (mLockFd >= 0) unlink((mCopyPath + kLockSuffix).c_str());
    ReleaseLock();
    // Without a fresh name the next Write would replace the copy that was just let go.
    mCopyPath = mFolder + "/" + NewCopyName();
}

bool RecoveryStore::KeepPreviousVersion(const std::string& document, const std::string& bytes, std::string& where,
                                        std::string& error) {
    if (mFolder.empty()) {
        error = "there is no config folder";
        return false;
    }
    RecoveryFile::Copy copy;
    copy.documentName = document;
    copy.savedAt = static_cast<long long>(time(nullptr));
    copy.contents = LyricsFile::Parse(bytes);
    where = mFolder + "/" + NewCopyName(kPreviousPrefix);
    std::string composed;
    if (ComposeReadable(copy, composed, error) && ConfigFile::MakeFolderFor(where, error) &&
        SafeFileWriter::Write(where.c_str(), composed, error))
        return true;
    where.clear();
    // `where` is empty by now, so it does not name a copy that was not written.
    return false;
}

std::vector<RecoveryStore::Found> RecoveryStore::FindLeftCopies() const {
    std::vector<Found> found;
    std::vector<long long> times;
    DIR* dir = mFolder.empty() ? nullptr : opendir(mFolder.c_str());
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        std::string path = mFolder + "/" + name;
        if (!IsCopyName(name) || path == mCopyPath || !MayBeACopy(path) || InUse(path)) continue;
        Found f;
        f.path = path;
        f.previousVersion = name.compare(0, strlen(kPreviousPrefix), kPreviousPrefix) == 0;
        std::string bytes;
        // Parse runs only on bytes that were read, so f.error comes from the step that failed.
        f.damaged = !WholeFile::Read(path, bytes, f.error, RecoveryFile::kMaxBytes) ||
                    !RecoveryFile::Parse(bytes, f.copy, f.error);
        found.push_back(f);
    }
    closedir(dir);
    // A damaged copy may hold no usable time, so its file's modification time stands in.
    auto time = [](const Found& f) { return f.damaged ? ModifiedAt(f.path) : f.copy.savedAt; };
    std::stable_sort(found.begin(), found.end(), [&time](const Found& a, const Found& b) { return time(a) > time(b); });
    return found;
}

bool RecoveryStore::Adopt(const std::string& path) {
    // Must run before mCopyPath changes: it deletes this window's old copy and frees mLockFd,
    // without which HoldLock would return at once and leave the adopted copy unlocked. `path` must
    // therefore not be this window's own copy. When the lock fails, mCopyPath already names the
    // adopted copy.
    Remove();
    mCopyPath = path;
    std::string error;
    return HoldLock(error);
}

void RecoveryStore::RemoveDeclined() {
    for (const std::string& path : mDeclined) {
        if (path == mCopyPath || InUse(path)) continue;  // another window recovered it meanwhile
        unlink(path.c_str());
        unlink((path + kLockSuffix).c_str());
    }
    // Skipped copies are forgotten as well, so a later save does not delete a copy that another
    // window took over.
    mDeclined.clear();
}

bool RecoveryStore::Discard(const std::string& path, std::string& error) const {
    if (path == mCopyPath || InUse(path)) {
        error = "another window is using it";
        return false;
    }
    // A copy that is already gone counts as discarded, since the result is the one asked for.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = strerror(errno);
        return false;
    }
    unlink((path + kLockSuffix).c_str());
    return true;
}
