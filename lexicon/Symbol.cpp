#include "Symbol.h"

#include "PhoneLookup.h"

#include <cstring>

int Symbol::Read(const char* token, size_t length, int& accent) {
    // Phone tokens are at most 3 characters ("AH0", "NG"): a longer one is no phone.
    accent = 0;
    if (length == 0 || length > 7) return -1;
    char name[8];
    memcpy(name, token, length);
    name[length] = '\0';
    if (length == 3) {
        // The stress digit; a single character other than a digit counts as 0.
        accent = name[2] >= '0' && name[2] <= '9' ? name[2] - '0' : 0;
        name[2] = '\0';
    }
    return PhoneLookup::GetId(name);
}

Symbol::Symbol(const char* token) { mPhoneId = Read(token, strlen(token), mAccent); }

bool Symbol::IsVowel() const { return mPhoneId >= 0 && PhoneLookup::IsVowel(mPhoneId); }
