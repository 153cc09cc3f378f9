#include "Word.h"

#include "BlockAllocator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Cuts the next blank-separated token out of the text at *cursor, as strtok
// does with the separator " "; null when only blanks remain.
char* NextToken(char** cursor) {
    char* p = *cursor;
    while (*p == ' ') p++;
    if (!*p) {
        *cursor = p;
        return nullptr;
    }
    char* token = p;
    while (*p && *p != ' ') p++;
    if (*p) *p++ = '\0';
    *cursor = p;
    return token;
}
}  // namespace

Word::Word(char* line, BlockAllocator* pool)
    : mpSymbols(nullptr), mNumSymbols(0), mAccentInd(-1), mNumSyllables(0), mOwnsSymbols(pool == nullptr) {
    char* cursor = line;
    char* name = NextToken(&cursor);
    if (!name) {
        fprintf(stderr, "ERROR in Word::Word -- could not get word\n");
        exit(-1);
    }
    size_t length = strnlen(name, MAX_NAME);
    memcpy(mName, name, length);
    mName[length] = '\0';

    char* tokens[MAX_SYMBOLS];
    int count = 0;
    while (char* token = NextToken(&cursor)) {
        if (count == MAX_SYMBOLS) break;
        tokens[count++] = token;
    }

    void* storage = pool ? pool->AllocateArray<Symbol>(static_cast<size_t>(count)) :
                         operator new(sizeof(Symbol) * static_cast<size_t>(count));
    mpSymbols = static_cast<Symbol*>(storage);
    for (int i = 0; i < count; i++) {
        Symbol* symbol = new (&mpSymbols[i]) Symbol(tokens[i]);
        mNumSymbols = i + 1;
        if (symbol->GetAccent() == 1) mAccentInd = i;
        if (symbol->IsVowel()) mNumSyllables++;
    }
    if (mAccentInd == -1) {
        fprintf(stderr, "ERROR in Word::Word -- no accent\n");
        fprintf(stderr, "Entry -->%s<--\n", line);
        exit(-1);
    }
}

Word::~Word() {
    // Symbols need no destruction; only heap-held ones are released.
    if (mOwnsSymbols) operator delete(mpSymbols);
}

void Word::GetName(char* out) const { memcpy(out, mName, sizeof mName); }

bool Word::IsOversized(const char* line) {
    const char* p = line;
    while (*p == ' ') p++;
    const char* name = p;
    while (*p && *p != ' ') p++;
    size_t nameLength = static_cast<size_t>(p - name);
    int phones = 0;
    for (bool inToken = false; *p; p++) {
        if (*p == ' ') {
            inToken = false;
        } else if (!inToken) {
            inToken = true;
            phones++;
        }
    }
    const char* why = nullptr;
    if (nameLength > static_cast<size_t>(MAX_NAME)) why = "a name longer than 31 characters";
    else if (phones > MAX_SYMBOLS) why = "more than 32 phones";
    if (!why) return false;
    fprintf(stderr, "Skipping pronunciation entry with %s -->%s<--\n", why, line);
    return true;
}
