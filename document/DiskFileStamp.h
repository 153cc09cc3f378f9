// DiskFileStamp: what a file on disk was at one moment: which file it was
// (device and inode), when it was last written (to the nanosecond) and its
// size. A document remembers the stamp of its file when it is opened and
// saved; a different stamp later means another program (or another window)
// wrote, replaced, created or removed the file meanwhile.
//
// Links are followed: the stamp is of the file a link leads to.
#ifndef QUORVA_DISKFILESTAMP_H
#define QUORVA_DISKFILESTAMP_H

#include <string>
#include <sys/types.h>

class DiskFileStamp {
public:
    // A stamp of nothing known, equal to no other: a document whose file
    // was never seen (or whose state cannot be vouched for) counts as changed.
    DiskFileStamp() = default;

    // The file as it is now; a stamp of "no file" when there is none.
    static DiskFileStamp Of(const std::string& path);

    bool Known() const { return mKnown; }
    bool Exists() const { return mExists; }

    // True when both are known and describe the same file, unchanged.
    bool operator==(const DiskFileStamp& other) const;
    bool operator!=(const DiskFileStamp& other) const { return !(*this == other); }

    // True when the file exists and the user could not write it: no write
    // permission bit set at all, or none the user's own permissions give.
    bool ReadOnly() const { return mExists && mReadOnly; }

    // Seconds since 1970 of the last write; 0 when there is no file.
    long long ModifiedAt() const { return mExists ? mSeconds : 0; }

private:
    bool mKnown = false;
    bool mExists = false;
    bool mReadOnly = false;
    dev_t mDevice = 0;
    ino_t mInode = 0;
    long long mSeconds = 0;
    long mNanoseconds = 0;
    off_t mSize = 0;
};

#endif
