// List<T>: the growable array behind every collection of the program.
// It owns its array of slots, never the elements in them: whoever stores
// owned pointers frees them before the list goes away.
#ifndef QUORVA_LIST_H
#define QUORVA_LIST_H

#include <cstdio>
#include <cstdlib>
#include <utility>

template <class T>
class List {
public:
    T* mpItems;     // malloc'ed slots, null while mCapacity is 0
    int mCount;     // slots in use
    int mCapacity;  // slots allocated
    int mGrowBy;    // spare slots added whenever the array grows
    int mIndex;     // running index of InsertFirst

    List() : mpItems(nullptr), mCount(0), mCapacity(0), mGrowBy(20) {}
    ~List() { free(mpItems); }

    List(const List&) = delete;
    List& operator=(const List&) = delete;

    // Exchanges the slots with another list (a list loaded elsewhere moves in).
    void Swap(List& other) {
        std::swap(mpItems, other.mpItems);
        std::swap(mCount, other.mCount);
        std::swap(mCapacity, other.mCapacity);
        std::swap(mGrowBy, other.mGrowBy);
    }

    // Makes the capacity exactly n; a negative n leaves the array alone.
    void SetSize(int n) {
        if (n > 0) {
            T* grown = static_cast<T*>(realloc(static_cast<void*>(mpItems), sizeof(T) * static_cast<size_t>(n)));
            if (!grown) {
                fprintf(stderr, "ERROR: could not realloc\n");
                printf("ERROR: could not realloc the List<> for size %d\n", n);
                fflush(stdout);
                exit(-1);
            }
            mpItems = grown;
        } else if (n == 0) {
            free(mpItems);
            mpItems = nullptr;
        }
        mCapacity = n;
    }

    // Reading or writing past the end lengthens the list.
    T& operator[](int i) {
        if (i >= mCapacity) SetSize(i + 1 + mGrowBy);
        if (i >= mCount) mCount = i + 1;
        return mpItems[i];
    }

    void Add(T x) { (*this)[mCount] = x; }

    void Remove(int i) {
        if (i < 0 || i >= mCount) return;
        for (int k = i; k < mCount - 1; k++) mpItems[k] = mpItems[k + 1];
        mCount--;
    }

    void InsertFirst(T x) {
        if (mCount >= mCapacity) SetSize(mCount + 1 + mGrowBy);
        mCount++;
        for (mIndex = mCount - 1; mIndex >= 1; mIndex--) mpItems[mIndex] = mpItems[mIndex - 1];
        mpItems[0] = x;
    }
};

#endif
