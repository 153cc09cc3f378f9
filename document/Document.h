// Document: the lyrics being edited, apart from their text, which lives in
// the two panes: the file's name, whether there are unsaved changes, what
// the file holds beside the panes (notes, line ends, the song's theme), the
// theme as last saved, and when the next recovery copy is due. The window
// shows it and asks it; it knows nothing of the screen.
#ifndef QUORVA_DOCUMENT_H
#define QUORVA_DOCUMENT_H

#include "LyricsFile.h"

#include <chrono>
#include <string>

class Document {
public:
    using Clock = std::chrono::steady_clock;

    // The file's full path; "" while the document has no name.
    const std::string& FileName() const { return mFileName; }
    bool Named() const { return !mFileName.empty(); }
    void SetFileName(const std::string& path) { mFileName = path; }

    // Unsaved changes, of the panes or of the theme.
    bool Changed() const { return mChanged; }
    void SetChanged(bool changed) { mChanged = changed; }

    // What the file holds beside the two panes; the panes' text is dropped.
    const LyricsFile::Contents& Frame() const { return mFrame; }
    void KeepFrame(const LyricsFile::Contents& contents);
    // The whole file: the panes' text in the frame of the file it came from.
    LyricsFile::Contents WithPanes(const std::string& original, const std::string& parody) const;

    // The song's theme, kept in the notes before the first section.
    std::string Theme() const;
    void SetTheme(const std::string& typed);
    // The song's tune, kept as a "Tune:" note line (TuneFileNote): the path
    // to open, taken from the file's folder; "" for none. Set with the path
    // the user chose, written relative to the file's folder when it lies
    // there; "" removes the line.
    std::string TunePath() const;
    void SetTunePath(const std::string& path);
    // The save point beside the panes' own (their undo stacks keep theirs):
    // the theme as it is now is the saved one.
    void MarkSavePoint();
    bool ThemeAsSaved() const;

    // No name, no changes, an empty frame, no recovery copy waiting.
    void Clear();

    // The recovery schedule. A copy is written a quiet while after the last
    // change, and at the latest a longest wait after the first change not
    // yet in a copy, so that steady typing still gets copies.
    void SetRecoveryWaits(double quietSeconds, double longestSeconds);
    void SetRecoveryQuiet(double quietSeconds) { mRecoveryQuiet = quietSeconds; }
    // A change at `now`; the seconds from then until a copy is due.
    double RecoveryDelayAfterChange(Clock::time_point now);
    // Changes wait for a copy (the timer's question when it fires).
    bool RecoveryCopyDue() const { return mChanged && mRecoveryPending; }
    // A copy was written, or dropped: no change waits for one.
    void RecoveryCopyTaken() { mRecoveryPending = false; }

private:
    std::string mFileName;
    bool mChanged = false;
    LyricsFile::Contents mFrame;
    std::string mSavedTheme;  // the theme as last saved or opened

    double mRecoveryQuiet = 3.0;         // seconds after the last change before a copy is written
    double mRecoveryLongestWait = 30.0;  // seconds a copy may wait while changes go on
    bool mRecoveryPending = false;       // changes not yet in the recovery copy
    Clock::time_point mFirstUnsavedChange;
};

#endif
