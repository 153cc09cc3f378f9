#include "WordSyllable.h"

#include "FileManip.h"
#include "TerminalText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

int CountBlanks(const char* line) {
    int blanks = 0;
    for (const char* p = line; *p; p++)
        if (*p == ' ') blanks++;
    return blanks;
}

// atoi's reading (leading blanks, a sign, digits up to the first other
// byte, none giving 0) without its undefined overflow.
int ReadStress(const char* text) {
    errno = 0;
    long value = strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

WordSyllable::WordSyllable(const char* line) : mNumSyllables(0), mAccent(-1) {
    memset(mSyllableStarts, 0, sizeof mSyllableStarts);
    mName[0] = '\0';
    if (Problem(line)) {  // no entry; the dictionary leaves out such lines
        mNumSyllables = 1;
        mAccent = 0;
        return;
    }
    int blanks[2];
    FileManip::StrAllChr(line, ' ', blanks);

    int nameLength = blanks[0] < MAX_NAME ? blanks[0] : MAX_NAME;
    if (nameLength > 0) FileManip::SubStr(line, 0, nameLength - 1, mName);
    else mName[0] = '\0';

    // The dotted form lies between the blanks. Every "." after its first
    // character starts a syllable at the number of letters before it.
    const char* dotted = line + blanks[0] + 1;
    int dottedLength = blanks[1] - blanks[0] - 1;
    mSyllableStarts[0] = 0;
    mNumSyllables = 1;
    int letters = 1;
    for (int i = 1; i < dottedLength; i++) {
        if (dotted[i] != '.') {
            letters++;
        } else if (mNumSyllables < MAX_SYLLABLES) {
            mSyllableStarts[mNumSyllables++] = letters;
        }
    }
    mAccent = ReadStress(line + blanks[1] + 1);
}

void WordSyllable::GetName(char* out) const { memcpy(out, mName, sizeof mName); }

int WordSyllable::GetSyllables(int* out) const {
    memcpy(out, mSyllableStarts, sizeof(int) * static_cast<size_t>(mNumSyllables));
    return mNumSyllables;
}

bool WordSyllable::IsOversized(const char* line) {
    if (CountBlanks(line) != 2) return false;  // malformed; the constructor reports it
    const char* blank = strchr(line, ' ');
    const char* dotted = blank + 1;
    const char* end = strchr(dotted, ' ');
    int syllables = 1;
    for (const char* p = dotted + 1; p < end; p++)
        if (*p == '.') syllables++;
    const char* why = nullptr;
    if (blank - line > MAX_NAME) why = "a name longer than 31 characters";
    else if (syllables > MAX_SYLLABLES) why = "more than 16 syllables";
    if (!why) return false;
    TerminalText::Tell(std::string("Skipping syllable entry with ") + why + " -->" + line + "<--");
    return true;
}

const char* WordSyllable::Problem(const char* line) {
    return CountBlanks(line) == 2 ? nullptr : "not three fields (word, division, stressed syllable) between two blanks";
}
