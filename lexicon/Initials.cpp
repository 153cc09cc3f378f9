/*
 * Recognises a lone consonant letter by the characters right after it. Both methods look past the
 * token's end, so the line must be zero-terminated.
 */
#include "Initials.h"

#include "Apostrophe.h"

#include <cstring>

namespace {

bool IsConsonantLetter(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return c >= 'a' && c <= 'z' && !strchr("aeiou", c);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

int Initials::TokenEnd(const char* line, int start, int end) {
    // For "B.'s" with start 0 and end 1, the tail letter is at 3 and the token ends at 4.
    if (end - start != 1 || !IsConsonantLetter(line[start]) || line[end] != '.') return end;
    const int apostrophe = Apostrophe::LengthAt(line + end + 1);
    if (apostrophe == 0) return end;
    const int tail = end + 1 + apostrophe;
    const char letter = line[tail];
    if (letter != 's' && letter != 'S' && letter != 'd' && letter != 'D') return end;
    // A further letter or apostrophe means a longer word follows, so the token stays the bare
    // letter.
    if (IsLetter(line[tail + 1]) || Apostrophe::LengthAt(line + tail + 1) > 0) return end;
    return tail + 1;
}

bool Initials::IsInitial(const char* line, int offset, int length) {
    if (length != 1 || !IsConsonantLetter(line[offset])) return false;
    const char after = line[offset + 1];
    return after == '.' || after == '-';
}
