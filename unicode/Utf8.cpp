/*
 * Reads and writes UTF-8 through ICU's macros and character tables. SequenceLength decides what is
 * valid, and CharacterLength turns its 0 into a single byte, so that the loops over damaged text
 * still move forward. Offsets are bytes throughout.
 */
#include "Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

int Utf8::SequenceLength(const char* text, size_t available) {
    if (!text || available == 0) return 0;
    // Capped before the cast, since a large size_t would not fit int32_t; four bytes hold the
    // longest sequence.
    const int32_t length = available > kMaxSequence ? kMaxSequence : static_cast<int32_t>(available);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    return c < 0 ? 0 : i;
}

int Utf8::CharacterLength(const char* text, size_t available) {
    if (!text || available == 0) return 0;
    int n = SequenceLength(text, available);
    return n > 0 ? n : 1;
}

int32_t Utf8::Decode(const char* text, size_t available) {
    if (!text || available == 0) return -1;
    const int32_t length = available > kMaxSequence ? kMaxSequence : static_cast<int32_t>(available);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    return c < 0 ? -1 : c;
}

void Utf8::Encode(int32_t codePoint, std::string& out) {
    // U8_APPEND_UNSAFE checks nothing itself, so bad values must be turned away first.
    if (codePoint < 0 || codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) return;
    uint8_t bytes[U8_MAX_LENGTH];
    int32_t n = 0;
    U8_APPEND_UNSAFE(bytes, n, codePoint);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
}

bool Utf8::IsValid(const char* text, size_t length) {
    for (size_t i = 0; i < length;) {
        int n = SequenceLength(text + i, length - i);
        // A 0 must end the loop here, as adding it to i would never advance.
        if (n == 0) return false;
        i += static_cast<size_t>(n);
    }
    return true;
}

size_t Utf8::CharacterCount(const char* text, size_t length) {
    size_t count = 0;
    for (size_t i = 0; i < length; count++) i += static_cast<size_t>(CharacterLength(text + i, length - i));
    return count;
}

// For "é" followed by "a", three bytes in all, the result is {0, 0, 1, 2}: both bytes of "é" share
// index 0, and the last entry is the count.
std::vector<int> Utf8::CharacterIndexes(const char* text, size_t length) {
    std::vector<int> index(length + 1, 0);
    int character = 0;
    for (size_t i = 0; i < length; character++) {
        size_t n = static_cast<size_t>(CharacterLength(text + i, length - i));
        for (size_t k = 0; k < n; k++) index[i + k] = character;
        i += n;
    }
    index[length] = character;
    return index;
}

// Decode's -1 for a stray byte is refused before ICU sees it.
bool Utf8::IsLetter(int32_t codePoint) { return codePoint >= 0 && u_isalpha(codePoint); }

bool Utf8::IsApostrophe(int32_t codePoint) { return codePoint == '\'' || codePoint == 0x2019 || codePoint == 0x2018; }
