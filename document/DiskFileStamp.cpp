#include "DiskFileStamp.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

DiskFileStamp DiskFileStamp::Of(const std::string& path) {
    DiskFileStamp stamp;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        // Only a file that is plainly not there is known to be missing.
        stamp.mKnown = errno == ENOENT || errno == ENOTDIR;
        return stamp;
    }
    stamp.mKnown = stamp.mExists = true;
    stamp.mDevice = st.st_dev;
    stamp.mInode = st.st_ino;
    stamp.mSeconds = static_cast<long long>(st.st_mtim.tv_sec);
    stamp.mNanoseconds = st.st_mtim.tv_nsec;
    stamp.mSize = st.st_size;
    // The permission bits decide even for root, who may write anything:
    // a file marked read-only was marked so on purpose.
    stamp.mReadOnly = (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
    return stamp;
}

bool DiskFileStamp::operator==(const DiskFileStamp& other) const {
    if (!mKnown || !other.mKnown || mExists != other.mExists) return false;
    if (!mExists) return true;
    return mDevice == other.mDevice && mInode == other.mInode && mSeconds == other.mSeconds &&
           mNanoseconds == other.mNanoseconds && mSize == other.mSize;
}
