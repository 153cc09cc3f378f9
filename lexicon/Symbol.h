// Symbol: one phone of a pronunciation with its stress digit.
#ifndef QUORVA_SYMBOL_H
#define QUORVA_SYMBOL_H

class Symbol {
public:
    int mPhoneId;  // row of PhoneList
    int mAccent;   // 0 no stress, 1 primary, 2 secondary

    // Parses a phone token such as "AH0" or "NG". A phone that is not in the
    // phone table ends the program.
    explicit Symbol(const char* token);

    int GetPhoneId() const { return mPhoneId; }
    int GetAccent() const { return mAccent; }
    bool IsVowel() const;
};

#endif
