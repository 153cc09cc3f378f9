/*
 * Finds a phone's id by binary search over a table sorted by name, and tells vowels by the class
 * in its row. The id is the row number, so moving a row changes ids, and a row out of order may no
 * longer be found.
 */
#include "PhoneLookup.h"

const PhoneEntry PhoneList[39] = {
    {"AA", 0}, {"AE", 0}, {"AH", 0}, {"AO", 0}, {"AW", 0}, {"AY", 0}, {"B", 1},  {"CH", 2}, {"D", 1},  {"DH", 3},
    {"EH", 0}, {"ER", 0}, {"EY", 0}, {"F", 3},  {"G", 1},  {"HH", 4}, {"IH", 0}, {"IY", 0}, {"JH", 2}, {"K", 1},
    {"L", 5},  {"M", 6},  {"N", 6},  {"NG", 6}, {"OW", 0}, {"OY", 0}, {"P", 1},  {"R", 5},  {"S", 3},  {"SH", 3},
    {"T", 1},  {"TH", 3}, {"UH", 0}, {"UW", 0}, {"V", 3},  {"W", 7},  {"Y", 7},  {"Z", 3},  {"ZH", 3},
};

namespace {
// strcmp's order for a phone name, which is at most three characters.
int CompareName(const char* name, const char* phone) {
    for (int i = 0;; i++) {
        unsigned char a = static_cast<unsigned char>(name[i]);
        unsigned char b = static_cast<unsigned char>(phone[i]);
        // A name that begins another sorts first, as its NUL is the smaller byte: "N" before "NG".
        if (a != b) return a < b ? -1 : 1;
        if (!a) return 0;
    }
}
}  // namespace

int PhoneLookup::GetId(const char* name) {
    int lo = 0;
    int hi = NUM_PHONES - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int cmp = CompareName(name, PhoneList[mid].mName);
        if (cmp == 0) return mid;
        if (cmp < 0) hi = mid - 1;
        else lo = mid + 1;
    }
    return -1;
}

// The range is tested before the row is read, so the -1 of an unknown name gives false.
bool PhoneLookup::IsVowel(int id) { return id >= 0 && id < NUM_PHONES && PhoneList[id].mClass == 0; }
