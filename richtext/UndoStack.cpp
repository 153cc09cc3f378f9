#include "UndoStack.h"

#include "Undo.h"

UndoStack::UndoStack(int capacity)
    : mCapacity(capacity > 0 ? capacity : 0), mCount(0), mpItems(new Undo*[mCapacity > 0 ? mCapacity : 1])
{
}

UndoStack::~UndoStack()
{
    while (mCount > 0) delete mpItems[--mCount];
    delete[] mpItems;
}

void UndoStack::Push(Undo* record)
{
    if (!record) return;
    if (mCapacity == 0) {
        delete record;
        return;
    }
    if (mCount == mCapacity) {
        Undo* oldest = mpItems[0];
        for (int i = 1; i < mCount; i++) mpItems[i - 1] = mpItems[i];
        mCount--;
        delete oldest;
    }
    mpItems[mCount++] = record;
}

Undo* UndoStack::Pop()
{
    if (mCount == 0) return nullptr;
    return mpItems[--mCount];
}

Undo* UndoStack::Peek()
{
    return mCount > 0 ? mpItems[mCount - 1] : nullptr;
}
