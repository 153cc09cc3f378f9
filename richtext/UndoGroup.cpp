/*
 * Replays its records backwards to undo and forwards to redo, since each starts from the text its
 * predecessor left.
 */
#include "UndoGroup.h"

void UndoGroup::Add(Undo* record) {
    if (record) mRecords.emplace_back(record);
}

void UndoGroup::PerformUndo() {
    for (auto record = mRecords.rbegin(); record != mRecords.rend(); ++record) (*record)->PerformUndo();
}

void UndoGroup::PerformRedo() {
    for (auto& record : mRecords) record->PerformRedo();
}
