/*
 * Turns the copies a store finds into rows with a state, words them for the list and deletes the
 * ones the user drops. The constructor asks the store once, so the rows are a snapshot: a copy
 * left later is not among them. Row numbers index mEntries and shift when Discard erases rows. The
 * store is held by reference and must outlive this object.
 */
#include "RecoveryOffer.h"

#include "RecoveredDocument.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace {

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::string RecoveryOffer::LocalTime(long long seconds) {
    time_t t = static_cast<time_t>(seconds);
    struct tm local;
    char text[64] = "an unknown time";
    if (localtime_r(&t, &local)) strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

RecoveryOffer::State RecoveryOffer::JudgeByFile(const RecoveryFile::Copy& copy) {
    if (copy.documentName.empty()) return State::Intact;  // an unnamed document has no file
    struct stat st;
    // Only ENOENT counts as a deletion; another failure, such as a folder that may not be
    // searched, proves nothing and gives Intact.
    if (stat(copy.documentName.c_str(), &st) != 0) return errno == ENOENT ? State::OriginalDeleted : State::Intact;
    // Whole seconds are compared and a tie counts as unchanged: for a copy made at 100, a file
    // written at 100 is Intact, at 101 OriginalChanged.
    return static_cast<long long>(st.st_mtime) > copy.savedAt ? State::OriginalChanged : State::Intact;
}

RecoveryOffer::RecoveryOffer(const RecoveryStore& store, OriginalJudge judge) : mStore(store) {
    for (RecoveryStore::Found& found : store.FindLeftCopies()) {
        Entry entry;
        entry.copyPath = std::move(found.path);
        entry.error = std::move(found.error);
        entry.copy = std::move(found.copy);
        entry.previousVersion = found.previousVersion;
        entry.state = found.damaged ? State::Damaged : judge(entry.copy);
        mEntries.push_back(std::move(entry));
    }
}

std::string RecoveryOffer::Label(const Entry& entry) {
    if (entry.state == State::Damaged)
        return "damaged copy " + FileName(entry.copyPath) + " (" + entry.error + "): cannot be recovered";
    const std::string& name = entry.copy.documentName;
    std::string label = LocalTime(entry.copy.savedAt) + "  " + (name.empty() ? "unnamed" : name);
    if (entry.previousVersion) label += "  (as it was before a save that did not finish)";
    if (entry.state == State::OriginalDeleted) label += "  (the file has been deleted since)";
    if (entry.state == State::OriginalChanged) label += "  (the file has been changed since)";
    if (RecoveredDocument::IsFutureDated(entry.copy.savedAt)) label += "  (dated in the future)";
    return label;
}

bool RecoveryOffer::Discard(const std::vector<size_t>& rows, std::string& error) {
    // Rows are marked here and erased after the loop, so the caller's numbers hold throughout: {0,
    // 2} means the first and third row even once row 0 is discarded.
    std::vector<bool> gone(mEntries.size(), false);
    for (size_t row : rows) {
        if (row >= mEntries.size() || gone[row]) continue;
        std::string why;
        if (mStore.Discard(mEntries[row].copyPath, why)) gone[row] = true;
        else error += (error.empty() ? "" : "\n") + FileName(mEntries[row].copyPath) + ": " + why;
    }
    size_t row = 0;
    mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(), [&](const Entry&) { return gone[row++]; }),
                   mEntries.end());
    return error.empty();
}
