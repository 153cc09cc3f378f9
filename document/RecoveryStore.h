// RecoveryStore: the recovery folder ("recovery" in the config folder) and
// this window's own recovery copy in it.
//
// Each window writes its copy under a name of its own, safely (see
// SafeFileWriter), and holds a lock on "<copy>.lock" while the copy is its
// own, so that another program starting meanwhile leaves it alone; the
// system drops the lock when the program ends in any way, so the copy of a
// crashed or killed program is found at the next start. A copy is removed
// only on purpose: this window's after a save, Close or Exit, a declined
// one at the next save, any one the user discards. A damaged copy is
// removed only when the user discards it.
#ifndef QUORVA_RECOVERYSTORE_H
#define QUORVA_RECOVERYSTORE_H

#include "RecoveryFile.h"

#include <string>
#include <vector>

class RecoveryStore {
public:
    // "<config folder>/recovery"; empty when there is no config folder.
    static std::string DefaultFolder();

    explicit RecoveryStore(std::string folder = DefaultFolder());
    ~RecoveryStore();  // lets go of the lock; the copy stays

    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Writes this window's copy, replacing its previous one. False on
    // failure, with the reason; the previous copy is then left as it was.
    bool Write(const RecoveryFile::Copy& copy, std::string& error);

    // Removes this window's copy, if it has one.
    void Remove();

    // Lets go of this window's copy, which stays to be offered at the next
    // start; the next Write makes a new one.
    void Release();

    // Keeps the bytes of a document as they were before a save wrote it in
    // place, as a copy of its own ("copy-previous-..."), offered at the
    // next start should the save not finish. `where` receives its path.
    bool KeepPreviousVersion(const std::string& document, const std::string& bytes, std::string& where,
                             std::string& error);

    // The path of this window's copy (written or not yet).
    const std::string& CopyPath() const { return mCopyPath; }

    // A copy left by a program that is no longer running.
    struct Found {
        std::string path;
        bool damaged = false;
        std::string error;             // why it is damaged
        bool previousVersion = false;  // the file before a save that did not finish
        RecoveryFile::Copy copy;
    };

    // The copies of other programs that no running program holds, newest
    // first (damaged ones by the time of their file).
    std::vector<Found> FindLeftCopies() const;

    // Makes a found copy this window's own, as if this window had written
    // it: it is replaced by the next Write and removed by Remove.
    bool Adopt(const std::string& path);

    // Removes a found copy for good, damaged or not, unless a running
    // program holds it; false with the reason when it stays.
    bool Discard(const std::string& path, std::string& error) const;

    const std::string& Folder() const { return mFolder; }

    // A declined copy stays until RemoveDeclined, which the next save runs.
    void Decline(const std::string& path) { mDeclined.push_back(path); }
    void RemoveDeclined();

private:
    bool HoldLock(std::string& error);
    void ReleaseLock();

    std::string mFolder;
    std::string mCopyPath;
    int mLockFd = -1;
    std::vector<std::string> mDeclined;
};

#endif
