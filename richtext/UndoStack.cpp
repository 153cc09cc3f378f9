/*
 * Keeps undo records in an array from oldest to newest and names the present text by the newest
 * record's state, or by mBaseState when none is left.
 */
#include "UndoStack.h"

#include "Undo.h"

UndoStack::UndoStack(int capacity)
    : mCapacity(capacity > 0 ? capacity : 0),
      mCount(0),
      mpItems(new Undo*[mCapacity > 0 ? mCapacity : 1]),
      mBaseState(Undo::NewState()),
      mSavedState(mBaseState) {}

UndoStack::~UndoStack() {
    while (mCount > 0) delete mpItems[--mCount];
    delete[] mpItems;
}

void UndoStack::Push(Undo* record) {
    if (!record) return;
    if (mCapacity == 0) {
        // Without room for records the change still happened, so the base moves on to the state it
        // led to.
        mBaseState = record->mState;
        delete record;
        return;
    }
    if (mCount == mCapacity) {
        Undo* oldest = mpItems[0];
        // With capacity 3, pushing D onto A, B, C leaves B, C, D, and A's state becomes the base.
        for (int i = 1; i < mCount; i++) mpItems[i - 1] = mpItems[i];
        mCount--;
        mBaseState = oldest->mState;  // the oldest change can no longer be undone
        delete oldest;
    }
    mpItems[mCount++] = record;
}

Undo* UndoStack::Pop() {
    if (mCount == 0) return nullptr;
    return mpItems[--mCount];
}

Undo* UndoStack::Peek() { return mCount > 0 ? mpItems[mCount - 1] : nullptr; }

void UndoStack::Clear() {
    while (mCount > 0) delete mpItems[--mCount];
    mBaseState = Undo::NewState();
}

unsigned long UndoStack::State() { return mCount > 0 ? mpItems[mCount - 1]->mState : mBaseState; }

void UndoStack::MarkSaved() { mSavedState = State(); }

bool UndoStack::IsSaved() { return State() == mSavedState; }
