// Initials: a consonant letter standing alone before a full stop or a
// hyphen is an initial or a letter said by its name ("B. B. King", "P.S.",
// "T-shirt", "K-Mart"), and is sung as the letter's name. A lone consonant
// letter anywhere else counts nothing, as the letter rule gives it (the
// pieces of "don't" are such letters).
#ifndef QUORVA_INITIALS_H
#define QUORVA_INITIALS_H

class Initials {
public:
    // The end of the token line[start .. end - 1], taken on over the full
    // stop and the "'s" or "'d" after an initial ("B.'s", "F.'d"), so that
    // the three are divided as one form ("B's"); else `end`.
    static int TokenEnd(const char* line, int start, int end);
    // True when line[offset .. offset + length - 1] is an initial: a single
    // consonant letter with a full stop or a hyphen right after it.
    static bool IsInitial(const char* line, int offset, int length);
};

#endif
