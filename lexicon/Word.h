// Word: one entry of the pronouncing dictionary, such as
// "MOTHER  M AH1 DH ER0": its name, its phones, the index of its
// primary-stressed vowel and its syllable count.
#ifndef QUORVA_WORD_H
#define QUORVA_WORD_H

#include "Symbol.h"

class BlockAllocator;

class Word {
public:
    static constexpr int MAX_NAME = 31;     // characters of a name
    static constexpr int MAX_SYMBOLS = 32;  // phones of a pronunciation

    char mName[MAX_NAME + 1];  // as written in the dictionary, "READ(1)" included
    Symbol* mpSymbols;         // the phones in order, mNumSymbols of them side by side
    int mNumSymbols;
    int mAccentInd;     // index of the (last) phone with primary stress; -1 while none
    int mNumSyllables;  // number of vowel phones

    // Parses one dictionary line; strtok cuts the line's storage into tokens.
    // A line without a word, with an unknown phone or without a primary
    // stress makes no usable entry: the dictionary asks Problem first. The phones are kept in `pool` when one is given (the
    // dictionary keeps all its phones in a few blocks), else on the heap.
    // Phones beyond MAX_SYMBOLS are dropped and a longer name is cut; the
    // dictionary skips such lines beforehand (see IsOversized).
    explicit Word(char* line, BlockAllocator* pool = nullptr);
    ~Word();
    Word(const Word&) = delete;
    Word& operator=(const Word&) = delete;

    int GetNumSymbols() const { return mNumSymbols; }
    int GetAccentInd() const { return mAccentInd; }
    int GetNumSyllables() const { return mNumSyllables; }
    // Null when i is out of range.
    Symbol* GetSymbol(int i) const { return i < 0 || i >= mNumSymbols ? nullptr : &mpSymbols[i]; }
    // Copies the name into out (at least MAX_NAME + 1 bytes).
    void GetName(char* out) const;

    // True, after a message on standard error, when the line's name or its
    // number of phones does not fit an entry.
    static bool IsOversized(const char* line);

    // Why the line makes no entry ("no word", "an unknown phone", "no
    // primary stress"); null for a good line.
    static const char* Problem(const char* line);

private:
    bool mOwnsSymbols;
};

#endif
