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

bool PreviousVersion::KeepBeside(const std::string& bytes, std::string& error) {
    const std::string beside = BesidePath(mDocument);
    // A copy already there is from a save that did not finish: it may be
    // the only whole version left, and the file the half-written one.
    struct stat st;
    if (lstat(beside.c_str(), &st) == 0) {
        error = beside + " is kept from an earlier save";
        return false;
    }
    if (!SafeFileWriter::Write(beside.c_str(), bytes, error)) return false;
    if (stat(mDocument.c_str(), &st) == 0) chmod(beside.c_str(), st.st_mode & 0666);  // no wider than the song
    mWhere = beside;
    return true;
}

void PreviousVersion::Finish(bool saved) {
    if (mWhere.empty()) return;
    std::string now, unused;
    // A failed save writes the old bytes back; only then is the copy spare.
    if (!saved && (!WholeFile::Read(mDocument, now, unused) || now != mBytes)) return;
    unlink(mWhere.c_str());
    mWhere.clear();
}
