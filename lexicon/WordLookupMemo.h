// WordLookupMemo: the entries a word list lately found, or did not find,
// for the words asked. A song asks for the same few hundred words again and
// again, and each search of a sorted list of 100,000 entries costs a dozen
// and more cache misses; a remembered answer costs one hash. The lists are
// searched ignoring ASCII case, so "Love" at a line's start and "love"
// share their answer.
//
// Bounded: when full it starts afresh, so no text makes it grow without end.
// The list it remembers for must call Forget whenever its entries change.
#ifndef QUORVA_WORDLOOKUPMEMO_H
#define QUORVA_WORDLOOKUPMEMO_H

#include "AsciiLetters.h"

#include <cstddef>
#include <string>
#include <unordered_map>

template <class Entry>
class WordLookupMemo {
public:
    static constexpr size_t kCapacity = 1 << 15;  // words; a song rarely uses more than a few thousand

    // The answer given for `word` (null for "not listed"); false when none is remembered.
    bool Find(const char* word, Entry*& entry) const {
        const auto found = mEntries.find(AsciiLetters::Lower(word));
        if (found == mEntries.end()) return false;
        entry = found->second;
        return true;
    }

    void Remember(const char* word, Entry* entry) {
        if (mEntries.size() >= kCapacity) mEntries.clear();
        mEntries.emplace(AsciiLetters::Lower(word), entry);
    }

    // The remembered answer for `word`, else `search(word)`'s, remembered.
    template <class Search>
    Entry* Lookup(const char* word, Search search) {
        Entry* entry = nullptr;
        if (Find(word, entry)) return entry;
        entry = search(word);
        Remember(word, entry);
        return entry;
    }

    void Forget() { mEntries.clear(); }
    size_t Size() const { return mEntries.size(); }

private:
    std::unordered_map<std::string, Entry*> mEntries;
};

#endif
