// NumberWords: a numeral as it is sung, in words, so that its syllables can
// be counted: "1" one, "99" ninety-nine, "24/7" twenty-four seven, "1999"
// nineteen ninety-nine. The rules are plain American English:
//   - whole numbers up to the billions, without "and" ("101" one hundred
//     one); thousands groups ("1,000") read as one number;
//   - four-digit numbers 1100-1999 and 2010-2099 as years ("1905" nineteen
//     oh five, "1900" nineteen hundred, "2026" twenty twenty-six), 2000-2009
//     as "two thousand (one)";
//   - ordinals (1st, 2nd, 3rd, 21st, 100th), decades and plurals (90s,
//     1990s, 80's), decimals digit by digit after "point" (3.14), times
//     (9:30 nine thirty, 9:05 nine oh five, 9:00 nine o'clock), a leading
//     "$" (dollars) and a trailing "%" (percent);
//   - a slash is not spoken ("24/7"); a number with a leading zero ("007"),
//     or longer than the billions, is read digit by digit.
// Signs around a numeral are not spoken ("#1", "'80s", "1999:"); tokens with
// other letters or signs inside ("b4", "4ever", "1.2.3") are no numerals.
#ifndef QUORVA_NUMBERWORDS_H
#define QUORVA_NUMBERWORDS_H

#include <cstddef>
#include <string>
#include <vector>

class NumberWords {
public:
    static constexpr size_t kMaxNumeralBytes = 64;  // a longer token is no numeral

    // The words the token is spoken as, hyphenated numbers as one word
    // ("ninety-nine"); empty when the token is no numeral.
    static std::vector<std::string> Speak(const char* token, size_t length);
    static std::vector<std::string> Speak(const std::string& token) { return Speak(token.data(), token.size()); }
    // The spoken words joined by blanks ("nineteen ninety-nine"), or "".
    static std::string Spoken(const std::string& token);
    static bool IsNumeral(const char* token, size_t length) { return !Speak(token, length).empty(); }

    // A line's tokenizer cuts at "," and "."; a numeral goes on through
    // them. For the token text[start .. end - 1] that the `separators` cut
    // (a NUL-terminated text), returns where it really ends: past thousands
    // groups (",000", after one to three digits) or a decimal part (".5"),
    // and on to the next separator ("3.5%").
    static size_t TokenEnd(const char* text, size_t start, size_t end, const char* separators);
};

#endif
