// UndoGroup: several changes undone and redone as one step (Replace All).
// The records are undone newest first and redone oldest first, the order
// every record relies on (Undo.h).
#ifndef QUORVA_UNDOGROUP_H
#define QUORVA_UNDOGROUP_H

#include "Undo.h"

#include <memory>
#include <vector>

class UndoGroup : public Undo {
public:
    explicit UndoGroup(Fl_RichTextEditor* editor) : Undo(editor) {}

    void Add(Undo* record);  // takes ownership
    bool Empty() const { return mRecords.empty(); }

    void PerformUndo() override;
    void PerformRedo() override;

private:
    std::vector<std::unique_ptr<Undo>> mRecords;  // oldest first
};

#endif
