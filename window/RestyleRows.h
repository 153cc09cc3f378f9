// RestyleRows: the rows of a pane that may hold the current line's styling
// (syllable colours, stress bold, clash red) after edits, so that unstyling
// looks at those rows instead of at every node. Styled nodes enter the text
// only on edited rows (typed next to a styled one, pasted, dropped, put
// back by undo), so they are the rows edited since the line was styled and
// the styled row itself, moved by the edits. Edits the pane could not
// place, or edits made before the styling was recorded, mean every row.
#ifndef QUORVA_RESTYLEROWS_H
#define QUORVA_RESTYLEROWS_H

#include "ChangeLog.h"

class RestyleRows {
public:
    // The line on `row` was styled (-1: none); `changes` is the pane's log,
    // whose edits since this last asked are pending.
    void Styled(int row, const ChangeLog& changes);
    // The rows that may hold styling after the edits `changes` logged since
    // this last asked: first..last and `moved` (-1: none). False: any row
    // may. Either way the styling is then taken as gone.
    bool Rows(const ChangeLog& changes, int& first, int& last, int& moved);

private:
    int mRow = -1;
    bool mAll = true;                               // nothing was recorded yet
    unsigned long mSeen = ChangeLog::kNothingSeen;  // the pane's version last asked
};

#endif
