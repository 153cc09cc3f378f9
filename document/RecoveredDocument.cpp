/*
 * Compares a recovery copy's name and time with the file now on disk. StateOf makes that decision,
 * and Note and StampToTake both build on its answer; each call looks at the disk again. NameToTake
 * needs only the name.
 */
#include "RecoveredDocument.h"

#include "DocumentPath.h"

#include <ctime>

bool RecoveredDocument::IsFutureDated(long long savedAt) {
    return savedAt > static_cast<long long>(time(nullptr)) + kFutureSlackSeconds;
}

RecoveredDocument::State RecoveredDocument::StateOf(const RecoveryFile::Copy& copy) {
    if (copy.documentName.empty()) return kUnnamed;
    // Tested before the disk is touched, as a relative name would be looked up in whatever folder
    // is current now.
    if (!DocumentPath::IsAbsolute(copy.documentName)) return kNotFullPath;
    DiskFileStamp now = DiskFileStamp::Of(copy.documentName);
    if (!now.Exists()) return kDeleted;
    // A missing file is reported as deleted even when the copy's date is in the future, since that
    // needs no comparison of times.
    if (IsFutureDated(copy.savedAt)) return kFutureDated;
    // Equal times count as unchanged.
    return now.ModifiedAt() > copy.savedAt ? kChanged : kUnchanged;
}

std::string RecoveredDocument::Note(const RecoveryFile::Copy& copy) {
    switch (StateOf(copy)) {
        case kChanged:
            return "The file has been changed since this copy was made.";
        case kDeleted:
            return "The file has been deleted since this copy was made.";
        case kFutureDated:
            return "This copy is dated in the future, so whether " + copy.documentName +
                   " has changed since cannot be told; saving asks first.";
        case kNotFullPath:
            return "The copy does not say which folder " + copy.documentName +
                   " was in, so it is recovered as an unnamed document.";
        default:
            return "";
    }
}

std::string RecoveredDocument::NameToTake(const RecoveryFile::Copy& copy) {
    return DocumentPath::IsAbsolute(copy.documentName) ? copy.documentName : std::string();
}

DiskFileStamp RecoveredDocument::StampToTake(const RecoveryFile::Copy& copy) {
    State state = StateOf(copy);
    // The other states get a default stamp, not one of the file as it is now.
    return state == kUnchanged || state == kDeleted ? DiskFileStamp::Of(copy.documentName) : DiskFileStamp();
}
