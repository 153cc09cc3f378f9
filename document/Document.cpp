/*
 * Keeps a song file's surroundings in `mFrame`, without the panes' text, and puts the two together
 * again for saving. Theme and tune have no fields of their own: they are read from and written
 * into `mFrame.before`, and so travel with WithPanes(). The setters leave `mChanged` to the
 * caller.
 */
#include "Document.h"

#include "SongTheme.h"
#include "TuneFileNote.h"

#include <algorithm>

void Document::KeepFrame(const LyricsFile::Contents& contents) {
    mFrame = contents;
    mFrame.original.clear();
    mFrame.parody.clear();
}

LyricsFile::Contents Document::WithPanes(const std::string& original, const std::string& parody) const {
    LyricsFile::Contents contents = mFrame;
    contents.original = original;
    contents.parody = parody;
    return contents;
}

std::string Document::Theme() const { return SongTheme::Read(mFrame.before); }

void Document::SetTheme(const std::string& typed) { mFrame.before = SongTheme::Write(mFrame.before, typed); }

std::string Document::TunePath() const { return TuneFileNote::Resolve(mFileName, TuneFileNote::Read(mFrame.before)); }

// The path is made relative to `mFileName`, so the file's name should be set first.
void Document::SetTunePath(const std::string& path) {
    mFrame.before = TuneFileNote::Write(mFrame.before, TuneFileNote::Relative(mFileName, path));
}

void Document::MarkSavePoint() { mSavedTheme = Theme(); }

bool Document::ThemeAsSaved() const { return Theme() == mSavedTheme; }

// The recovery waits are settings and stay. `mFirstUnsavedChange` may stay too, as the next change
// sets it anew.
void Document::Clear() {
    mFileName.clear();
    mChanged = false;
    mFrame = LyricsFile::Contents();
    mSavedTheme.clear();
    mRecoveryPending = false;
}

void Document::SetRecoveryWaits(double quietSeconds, double longestSeconds) {
    mRecoveryQuiet = quietSeconds;
    mRecoveryLongestWait = longestSeconds;
}

double Document::RecoveryDelayAfterChange(Clock::time_point now) {
    if (!mRecoveryPending) mFirstUnsavedChange = now;
    mRecoveryPending = true;
    const double waited = std::chrono::duration<double>(now - mFirstUnsavedChange).count();
    // With waits of 3 and 30 seconds, a change 10 seconds after the first gives 3, one at 28 gives
    // 2, and one at 35 gives 0 rather than a negative delay.
    return std::max(0.0, std::min(mRecoveryQuiet, mRecoveryLongestWait - waited));
}
