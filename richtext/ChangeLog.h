// ChangeLog: the versions of a text and which lines each change touched,
// so that any number of readers that keep something per line (the meter's
// analysis, the rhyme colours, the styled current line, the display's own
// lines) each read again only what changed since they last looked. Every
// change makes a new version; a reader remembers the version it saw and
// asks for the lines changed since. The log keeps the newest changes only:
// a reader that fell behind them, or one that never read, gets the whole
// text. Lines are numbered in the text as it stands after each change.
#ifndef QUORVA_CHANGELOG_H
#define QUORVA_CHANGELOG_H

#include <cstddef>
#include <deque>

#include "ChangedLines.h"

class ChangeLog {
public:
    // What a reader that has seen nothing remembers.
    static constexpr unsigned long kNothingSeen = ~0UL;
    // Changes held before the oldest goes.
    static constexpr std::size_t kCapacity = 256;

    unsigned long Version() const { return mVersion; }

    // A change at `line` that removed `removedBreaks` line breaks and added
    // `addedBreaks` (ChangedLines::Edited).
    void Edited(int line, int removedBreaks, int addedBreaks);
    // A change that cannot say where it was: every line may differ.
    void All();

    // The lines changed since version `seen`.
    ChangedLines::Span Since(unsigned long seen) const;
    // The same, and `seen` becomes the version now.
    ChangedLines::Span Take(unsigned long& seen) const;

private:
    struct Edit {
        int line;
        int removedBreaks;
        int addedBreaks;
    };
    std::deque<Edit> mEdits;  // the changes after version mOldest, oldest first
    unsigned long mVersion = 0;
    unsigned long mOldest = 0;  // a reader older than this reads everything
};

#endif
