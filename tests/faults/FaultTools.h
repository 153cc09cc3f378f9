// Ways to make the file system fail on purpose, without replacing any
// library function:
//  - NoFileOverride: the process obeys permission bits even when it runs as
//    root (it drops CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from its
//    effective set and takes them back afterwards). As root a folder of mode
//    0555 or a file of mode 0000 would otherwise be writable and readable.
//  - FileSizeLimit: every write beyond a size fails with EFBIG, as on a disk
//    that fills up in the middle of a save (RLIMIT_FSIZE; SIGXFSZ ignored).
//  - TinyDisk: a tmpfs of a few kilobytes, a disk that is really full. Only
//    root can mount it; where mounting is not allowed the test is skipped.
#ifndef QUORVA_FAULTTOOLS_H
#define QUORVA_FAULTTOOLS_H

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <linux/capability.h>

class NoFileOverride {
public:
    NoFileOverride() {
        mHeader.version = _LINUX_CAPABILITY_VERSION_3;
        mHeader.pid = 0;
        if (syscall(SYS_capget, &mHeader, mSaved) != 0) return;
        __user_cap_data_struct lowered[2] = {mSaved[0], mSaved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        mLowered = syscall(SYS_capset, &mHeader, lowered) == 0;
    }
    ~NoFileOverride() {
        if (mLowered) syscall(SYS_capset, &mHeader, mSaved);
    }
    NoFileOverride(const NoFileOverride&) = delete;
    NoFileOverride& operator=(const NoFileOverride&) = delete;

private:
    __user_cap_header_struct mHeader{};
    __user_cap_data_struct mSaved[2]{};
    bool mLowered = false;
};

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &mSaved);
        mOldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &mSaved);
        signal(SIGXFSZ, mOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mSaved{};
    void (*mOldHandler)(int);
};

class TinyDisk {
public:
    TinyDisk(const std::string& folder, const char* size) : mFolder(folder) {
        mkdir(folder.c_str(), 0777);
        std::string options = std::string("size=") + size;
        mMounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~TinyDisk() {
        if (mMounted) umount(mFolder.c_str());
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool Mounted() const { return mMounted; }

    // Fills the disk to the last byte with a file of its own.
    void Fill() const {
        FILE* f = fopen((mFolder + "/filler").c_str(), "w");
        if (!f) return;
        static const char block[4096] = {};
        while (fwrite(block, 1, sizeof block, f) == sizeof block) {}
        fclose(f);
    }

private:
    std::string mFolder;
    bool mMounted = false;
};

#endif
