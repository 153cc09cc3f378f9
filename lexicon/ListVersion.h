// ListVersion: a number that changes whenever a word list's entries do, so
// that what was worked out from the list (a line's division, a word's rhyme
// key) can tell it is out of date. The numbers come from one counter for all
// lists: no two states of any lists share one, even after lists are swapped.
#ifndef QUORVA_LISTVERSION_H
#define QUORVA_LISTVERSION_H

#include <atomic>

class ListVersion {
public:
    ListVersion() : mValue(Next()) {}
    // A copy is a list of its own.
    ListVersion(const ListVersion&) : mValue(Next()) {}
    ListVersion& operator=(const ListVersion&) {
        mValue = Next();
        return *this;
    }

    unsigned long Value() const { return mValue; }
    void Changed() { mValue = Next(); }

private:
    static unsigned long Next() {
        static std::atomic<unsigned long> last{0};  // lists are read on other threads
        return ++last;
    }

    unsigned long mValue;
};

#endif
