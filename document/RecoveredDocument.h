// RecoveredDocument: what became of a recovery copy's file since the copy
// was made, for the question that offers the copy and for the name the
// recovered document takes.
#ifndef QUORVA_RECOVEREDDOCUMENT_H
#define QUORVA_RECOVEREDDOCUMENT_H

#include "DiskFileStamp.h"
#include "RecoveryFile.h"

#include <string>

class RecoveredDocument {
public:
    enum State {
        kUnnamed,      // the copy is of an unnamed document
        kUnchanged,    // the file is as it was when the copy was made
        kChanged,      // the file was written after the copy was made
        kDeleted,      // the file is gone
        kNotFullPath,  // an older copy names its file relative to a folder no longer known
        kFutureDated,  // the copy's date is yet to come: it cannot vouch for the file
    };
    // A copy dated more than this ahead of the clock is not to be believed
    // (a clock set back, or a copy planted to pass for the newer one).
    static constexpr long long kFutureSlackSeconds = 60;
    static bool IsFutureDated(long long savedAt);

    static State StateOf(const RecoveryFile::Copy& copy);

    // The sentence the offer adds ("" when there is nothing to add).
    static std::string Note(const RecoveryFile::Copy& copy);

    // The name the recovered document takes: none for an unnamed copy and
    // for one whose name is not a full path (a Save then asks for one).
    static std::string NameToTake(const RecoveryFile::Copy& copy);

    // The stamp the recovered document starts with: the file as it is now
    // when it has not changed since the copy, so that a Save asks first
    // only when another program wrote it meanwhile.
    static DiskFileStamp StampToTake(const RecoveryFile::Copy& copy);
};

#endif
