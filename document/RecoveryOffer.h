// RecoveryOffer: the recovery copies left by programs that ended without
// saving, as one list the user goes through at once (RecoveryDialog shows
// it): each copy with what it restores and its state, damaged, or with its
// original file deleted or changed since the copy was made. Discarding a
// row removes its copy for good; the rest are kept for the next start.
#ifndef QUORVA_RECOVERYOFFER_H
#define QUORVA_RECOVERYOFFER_H

#include "RecoveryStore.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class RecoveryOffer {
public:
    enum class State { Intact, Damaged, OriginalDeleted, OriginalChanged };

    struct Entry {
        std::string copyPath;
        State state = State::Intact;
        std::string error;             // why a damaged copy cannot be read
        RecoveryFile::Copy copy;       // what recovering restores; empty when damaged
        bool previousVersion = false;  // the file as it was before a save that did not finish
    };

    // The state of a readable copy's original file. The default looks at
    // the file itself: gone, or written after the copy was made.
    using OriginalJudge = std::function<State(const RecoveryFile::Copy&)>;
    static State JudgeByFile(const RecoveryFile::Copy& copy);

    // The copies `store` finds left, newest first.
    explicit RecoveryOffer(const RecoveryStore& store, OriginalJudge judge = JudgeByFile);

    const std::vector<Entry>& Entries() const { return mEntries; }
    bool Empty() const { return mEntries.empty(); }
    const std::string& Folder() const { return mStore.Folder(); }

    // One line of the list: time, name and state.
    static std::string Label(const Entry& entry);
    // When a copy was made, as the list and the question show it.
    static std::string LocalTime(long long seconds);

    // Removes the rows' copies and drops the rows. A copy another program
    // took meanwhile, or one that cannot be removed, stays in the list, and
    // `error` says why; false then.
    bool Discard(const std::vector<size_t>& rows, std::string& error);

private:
    const RecoveryStore& mStore;
    std::vector<Entry> mEntries;
};

#endif
