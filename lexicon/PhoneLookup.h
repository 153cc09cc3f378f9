// PhoneLookup: the fixed table of the 39 ARPAbet phones of the pronouncing
// dictionary, and the lookups on it. A phone's id is its row in PhoneList.
#ifndef QUORVA_PHONELOOKUP_H
#define QUORVA_PHONELOOKUP_H

struct PhoneEntry {
    char mName[4];  // up to 3 characters
    int mClass;     // 0 vowel, 1 stop, 2 affricate, 3 fricative, 4 aspirate, 5 liquid, 6 nasal, 7 semivowel
};

// Rows in ascending byte order of their names; GetId relies on it.
extern const PhoneEntry PhoneList[39];

class PhoneLookup {
public:
    static constexpr int NUM_PHONES = 39;

    // The id of the phone `name` (exact, case-sensitive), or -1.
    static int GetId(const char* name);
    // True for a vowel. An id outside the table ends the program.
    static bool IsVowel(int id);
};

#endif
