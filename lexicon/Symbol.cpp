#include "Symbol.h"

#include "PhoneLookup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

Symbol::Symbol(const char* token) {
    // Phone tokens are at most 7 characters; a longer one is cut here and
    // then, being no phone at all, rejected below.
    char name[8];
    size_t length = 0;
    while (length < sizeof name - 1 && token[length]) {
        name[length] = token[length];
        length++;
    }
    name[length] = '\0';
    if (length == 3) {
        // The stress digit; atoi of a single character other than a digit is 0.
        mAccent = name[2] >= '0' && name[2] <= '9' ? name[2] - '0' : 0;
        name[2] = '\0';
    } else {
        mAccent = 0;
    }
    mPhoneId = PhoneLookup::GetId(name);
    if (mPhoneId == -1) {
        fprintf(stderr, "ERROR: could not find phone Id for -->%s<--\n", name);
        exit(-1);
    }
}

bool Symbol::IsVowel() const { return PhoneLookup::IsVowel(mPhoneId); }
