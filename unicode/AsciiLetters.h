// AsciiLetters: the letters A to Z in either case, and the lower case that
// changes them alone. The word lists are spelt in ASCII (WordFolding gives
// the lyrics that spelling); a locale's isalpha and tolower would also take
// bytes of UTF-8 characters in a single-byte locale.
#ifndef QUORVA_ASCIILETTERS_H
#define QUORVA_ASCIILETTERS_H

#include <cstddef>
#include <string>
#include <string_view>

namespace AsciiLetters {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline void LowerInPlace(char* text, size_t length) {
    for (size_t i = 0; i < length; i++) text[i] = Lower(text[i]);
}
inline std::string Lower(std::string_view text) {
    std::string lower(text);
    LowerInPlace(lower.data(), lower.size());
    return lower;
}

}  // namespace AsciiLetters

#endif
