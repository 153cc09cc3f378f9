#include "Symbol.h"

#include "PhoneLookup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

Symbol::Symbol(const char* token) {
    // Phone tokens are at most 7 characters; a longer one is cut here and
    // then, being no phone at all, rejected below.
    char name[8];
    snprintf(name, sizeof name, "%s", token);
    if (strlen(name) == 3) {
        mAccent = atoi(name + 2);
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
