/*
 * Cuts lines at one fixed set of ASCII separators and finds the letter words within text. Next is
 * called in a loop, with the caller's position carrying the state from token to token. The scans
 * go byte by byte and expect folded text; only IsSeparatorAt folds a character itself.
 */
#include "WordTokens.h"

#include "AsciiLetters.h"
#include "Initials.h"
#include "NumberWords.h"
#include "Utf8.h"
#include "WordFolding.h"

#include <cstring>

// strchr also finds the string's closing NUL, so without the first test a line's end would count
// as a separator.
bool WordTokens::IsSeparator(char c) { return c != '\0' && strchr(kSeparators, c) != nullptr; }

bool WordTokens::IsSeparatorAt(const char* line, int position) {
    const unsigned char byte = static_cast<unsigned char>(line[position]);
    if (byte < 0x80) return IsSeparator(static_cast<char>(byte));
    const size_t rest = strnlen(line + position, Utf8::kMaxSequence);  // not the rest of a long line
    const std::string character(line + position, static_cast<size_t>(Utf8::CharacterLength(line + position, rest)));
    // The first folded byte decides: an em dash, three bytes long, folds to "-".
    return IsSeparator(WordFolding(character.c_str()).Text()[0]);
}

bool WordTokens::Next(const char* line, size_t length, size_t& at, size_t& start) {
    while (at < length && IsSeparator(line[at])) at++;
    // At the end, start keeps its old value.
    if (at >= length) return false;
    start = at;
    while (at < length && !IsSeparator(line[at])) at++;
    // The scan stops "3.5" at the full stop; this moves the end past the 5.
    at = NumberWords::TokenEnd(line, start, at, kSeparators);  // "1,000", "3.5"
    at = static_cast<size_t>(Initials::TokenEnd(line, static_cast<int>(start), static_cast<int>(at)));  // "B.'s"
    return true;
}

bool WordTokens::HoldsWord(const char* text, size_t start, size_t end) {
    for (size_t i = start; i < end; i++) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (AsciiLetters::IsLetter(static_cast<char>(c)) || (c >= '0' && c <= '9') || c >= 0x80) return true;
    }
    return false;
}

// "singin'" ends before its apostrophe, as no letter follows it.
size_t WordTokens::LetterWordEnd(const std::string& text, size_t start) {
    size_t end = start;
    while (end < text.size() && (AsciiLetters::IsLetter(text[end]) ||
                                 (text[end] == '\'' && end + 1 < text.size() && AsciiLetters::IsLetter(text[end + 1]))))
        end++;
    return end;
}

std::string WordTokens::LastLetterWord(const std::string& text) {
    size_t begin = 0, end = 0;
    for (size_t i = 0; i < text.size();) {
        if (!AsciiLetters::IsLetter(text[i])) {
            i++;
            continue;
        }
        begin = i;
        // Each word replaces the one before: "don't stop" ends with begin 6 and end 10. Without
        // letters both stay 0, giving "".
        end = i = LetterWordEnd(text, i);
    }
    return AsciiLetters::Lower(std::string_view(text).substr(begin, end - begin));
}
