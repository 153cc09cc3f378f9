#include "OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

bool OutputFile::SameFile(const std::string& a, const std::string& b) {
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool OutputFile::ReadOnly(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    // root may write any file; the mode still says the owner wants it kept.
    return (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}
