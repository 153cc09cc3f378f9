#include "PreviousVersion.h"

#include "SafeFileWriter.h"
#include "WholeFile.h"

#include <sys/stat.h>
#include <unistd.h>

PreviousVersion::PreviousVersion(std::string document, Fallback fallback)
    : mDocument(SafeFileWriter::FileBehind(document)), mFallback(std::move(fallback)) {}

std::string PreviousVersion::BesidePath(const std::string& document) {
    return SafeFileWriter::FileBehind(document) + ".quorva-previous";
}

bool PreviousVersion::Keep(const std::string& bytes, std::string& error) {
    mBytes = bytes;
    if (KeepBeside(bytes, error)) return true;
    if (mFallback && mFallback(mDocument, bytes, mWhere, error)) return true;
    mWhere.clear();
    return false;
}

namespace {

// True when nothing is at `path`, or a regular file of our own making: a
// link or anything else there is not ours to replace or remove.
bool OursOrFree(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

}  // namespace

bool PreviousVersion::KeepBeside(const std::string& bytes, std::string& error) {
    const std::string beside = BesidePath(mDocument);
    // A copy already there is from an earlier save that did not finish; the
    // user was told of it at the opening, and the version before this save
    // is the one to keep now.
    if (!OursOrFree(beside)) {
        error = beside + " is in the way";
        return false;
    }
    struct stat st;
    if (!SafeFileWriter::Write(beside.c_str(), bytes, error)) return false;
    if (stat(mDocument.c_str(), &st) == 0) chmod(beside.c_str(), st.st_mode & 0666);  // no wider than the song
    mWhere = beside;
    return true;
}

void PreviousVersion::Finish(bool saved) {
    const std::string beside = BesidePath(mDocument);
    if (saved && mWhere != beside && OursOrFree(beside)) unlink(beside.c_str());  // from an earlier save
    if (mWhere.empty()) return;
    std::string now, unused;
    // A failed save writes the old bytes back; only then is the copy spare.
    if (!saved && (!WholeFile::Read(mDocument, now, unused) || now != mBytes)) return;
    unlink(mWhere.c_str());
    mWhere.clear();
}
