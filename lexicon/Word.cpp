/*
 * Turns a dictionary line into a name and a row of phones, and tells beforehand whether a line is
 * fit for that. The constructor cuts the line up in place and reports nothing, while Problem and
 * IsOversized only read it, so they have to see the line first. The phones lie in one block from
 * the pool or the heap, and mOwnsSymbols records which, for the destructor.
 */
#include "Word.h"

#include "BlockAllocator.h"
#include "TerminalText.h"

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
    // The blank after the token becomes its end and the cursor steps past it. At the end of the
    // text the cursor stays on the closing null, so further calls give null.
    if (*p) *p++ = '\0';
    *cursor = p;
    return token;
}
}  // namespace

Word::Word(char* line, BlockAllocator* pool)
    : mpSymbols(nullptr), mNumSymbols(0), mAccentInd(-1), mNumSyllables(0), mOwnsSymbols(pool == nullptr) {
    char* cursor = line;
    char* name = NextToken(&cursor);
    if (!name) {  // no entry; the dictionary leaves out such lines (Problem)
        mName[0] = '\0';
        return;
    }
    size_t length = strnlen(name, MAX_NAME);
    memcpy(mName, name, length);
    mName[length] = '\0';

    // The tokens are gathered first because the number of phones must be known before their one
    // block is allocated.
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
        // A later primary stress replaces an earlier one.
        if (symbol->GetAccent() == 1) mAccentInd = i;
        if (symbol->IsVowel()) mNumSyllables++;
    }
}

const char* Word::Problem(const char* line) {
    const char* p = line;
    while (*p == ' ') p++;
    if (!*p) return "no word";
    while (*p && *p != ' ') p++;  // the name
    bool stressed = false;
    // Looks only at as many phones as the constructor would keep, so a stress beyond MAX_SYMBOLS
    // does not count.
    for (int count = 0; count < MAX_SYMBOLS; count++) {
        while (*p == ' ') p++;
        if (!*p) break;
        const char* token = p;
        while (*p && *p != ' ') p++;
        int accent = 0;
        if (Symbol::Read(token, static_cast<size_t>(p - token), accent) < 0) return "an unknown phone";
        stressed = stressed || accent == 1;
    }
    return stressed ? nullptr : "no primary stress";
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
    // A phone is counted at its first character, so doubled blanks add nothing: "M  AH1 DH" has 3.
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
    // The name is tested first, so a line that fails on both counts is reported for its name.
    if (nameLength > static_cast<size_t>(MAX_NAME)) why = "a name longer than 31 characters";
    else if (phones > MAX_SYMBOLS) why = "more than 32 phones";
    if (!why) return false;
    TerminalText::Tell(std::string("Skipping pronunciation entry with ") + why + " -->" + line + "<--");
    return true;
}
