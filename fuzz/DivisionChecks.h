// What every division of a word or a line must satisfy, whatever the input.
#ifndef QUORVA_DIVISIONCHECKS_H
#define QUORVA_DIVISIONCHECKS_H

#include "FuzzCheck.h"
#include "SyllableDictionary.h"

#include <cstring>

// A word: at most 16 syllables. With a sound list (dotted forms that spell
// their words) the starts also ascend inside the word; a start the rule
// could not place stays -1 and sorts first.
inline void CheckWordDivision(SyllableDictionary& dictionary, const char* word, bool soundList) {
    int starts[SyllableDictionary::MAX_WORD_SYLLABLES];
    int count = -2;
    int accent = -2;
    dictionary.GetSyllableDivisions(word, starts, count, accent);
    int length = static_cast<int>(strlen(word));
    FUZZ_CHECK(count >= 0 && count <= SyllableDictionary::MAX_WORD_SYLLABLES);
    if (length == 0) {
        FUZZ_CHECK(count == 0);
        return;
    }
    for (int i = 0; i < count; i++) {
        FUZZ_CHECK(starts[i] >= -1);
        if (!soundList) continue;
        FUZZ_CHECK(starts[i] < length);
        if (i > 0) FUZZ_CHECK(starts[i] >= starts[i - 1]);
    }
}

// A line: at most 1024 syllables and marks of the three kinds; with a sound
// list, positions ascending and inside the line (a start of -1 gives the
// byte before its token).
inline void CheckLineDivision(SyllableDictionary& dictionary, const char* line, bool soundList) {
    static int positions[SyllableDictionary::MAX_LINE_SYLLABLES + 1];
    static AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES + 1];
    const int guard = 0x5a5a5a5a;
    positions[SyllableDictionary::MAX_LINE_SYLLABLES] = guard;
    int count = -1;
    dictionary.GetSyllableDivisionsInLine(line, positions, count, accents);
    int length = static_cast<int>(strlen(line));
    FUZZ_CHECK(count >= 0 && count <= SyllableDictionary::MAX_LINE_SYLLABLES);
    FUZZ_CHECK(positions[SyllableDictionary::MAX_LINE_SYLLABLES] == guard);
    for (int i = 0; i < count; i++) {
        FUZZ_CHECK(accents[i] == ACCENT_NONE || accents[i] == ACCENT_SINGLE || accents[i] == ACCENT_PRIMARY);
        if (!soundList) continue;
        FUZZ_CHECK(positions[i] >= -1 && positions[i] < length);
        if (i > 0) FUZZ_CHECK(positions[i] >= positions[i - 1]);
    }
}

#endif
