/*
 * Decides which tokens may be remembered alone and when remembered words are dropped.
 */
#include "WordAnalysisMemo.h"

#include "AsciiLetters.h"

#include <cstring>

bool WordAnalysisMemo::TakesToken(const char* token, int length) {
    if (length < 1 || length > SyllableDictionary::MAX_WORD_LETTERS) return false;
    for (int i = 0; i < length; i++)
        if (!AsciiLetters::IsLetter(token[i])) return false;
    return length > 1 || strchr("aeiouAEIOU", token[0]) != nullptr;
}

void WordAnalysisMemo::UseSources(const Sources& sources) {
    if (sources == mSources) return;
    mSources = sources;
    // Ends the life of entries that earlier Find calls returned pointers to.
    mDivided.clear();
    mRhyming.clear();
}
