// Symbol: one phone of a pronunciation with its stress digit.
#ifndef QUORVA_SYMBOL_H
#define QUORVA_SYMBOL_H

#include <cstddef>

class Symbol {
public:
    int mPhoneId;  // row of PhoneList
    int mAccent;   // 0 no stress, 1 primary, 2 secondary

    // Parses a phone token such as "AH0" or "NG". A phone that is not in the
    // phone table gets the id -1 (the dictionary leaves out such lines
    // beforehand: see Word::Problem).
    explicit Symbol(const char* token);

    // The phone id of the `length` bytes at `token` (-1 when they are no
    // phone) and, in `accent`, its stress digit.
    static int Read(const char* token, size_t length, int& accent);

    int GetPhoneId() const { return mPhoneId; }
    int GetAccent() const { return mAccent; }
    bool IsVowel() const;
};

#endif
