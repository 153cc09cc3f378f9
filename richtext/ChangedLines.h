// ChangedLines: which lines of a text may differ after a run of edits, folded
// into one span (ChangeLog folds the edits a reader has not seen). Each edit
// reports the line it starts on and how many line breaks it removes and
// adds; lines are numbered in the text as it stands after the edits
// reported so far. A change that cannot say where it was marks everything.
#ifndef QUORVA_CHANGEDLINES_H
#define QUORVA_CHANGEDLINES_H

class ChangedLines {
public:
    struct Span {
        bool all;   // anything may have changed: read the whole text
        int first;  // lines first..last may differ (first > last: none)
        int last;
        int added;  // lines gained since the last take (negative: lost)
    };

    // `all`: starts as if anything had changed (nothing was taken yet).
    explicit ChangedLines(bool all = true) : mAll(all) {}

    // An edit at `line` that removed `removedBreaks` line breaks and added
    // `addedBreaks`: lines line..line+removed became line..line+added.
    void Edited(int line, int removedBreaks, int addedBreaks);
    void All() { mAll = true; }
    // What changed since the last take; starts afresh.
    Span Take();

private:
    bool mAll;
    int mFirst = 0;
    int mLast = -1;
    int mAdded = 0;
};

#endif
