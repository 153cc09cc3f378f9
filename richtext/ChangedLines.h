// ChangedLines: which lines of a text may differ from what a reader last
// took, so that a reader that keeps something per line (the meter's
// analysis) reads again only those instead of the whole text. Each edit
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

    // An edit at `line` that removed `removedBreaks` line breaks and added
    // `addedBreaks`: lines line..line+removed became line..line+added.
    void Edited(int line, int removedBreaks, int addedBreaks);
    void All() { mAll = true; }
    // What changed since the last take; starts afresh.
    Span Take();

private:
    bool mAll = true;  // nothing was taken yet
    int mFirst = 0;
    int mLast = -1;
    int mAdded = 0;
};

#endif
