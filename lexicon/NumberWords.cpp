/*
 * Reads a numeral token into words. Speak strips the signs around it and a leading "$", cuts the
 * rest at slashes and hands each part to SpeakNumber, which takes off an ending such as "th" or
 * "%", reads the digits, then applies the ending to the words. A single part that fails makes the
 * whole token no numeral. TokenEnd works apart from this, on a line of text, and finds how far a
 * numeral reaches. No state is kept between calls.
 */
#include "NumberWords.h"

#include "AsciiLetters.h"

#include <cctype>
#include <cstring>

namespace {

const char* const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// BelowHundred takes numbers under 20 from kOnes, so the first two entries only keep the index
// equal to the tens digit.
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty string counts as no number, which keeps std::stoi and std::stoll from throwing on one.
bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

// An ASCII sign that is neither part of a numeral nor a letter.
bool IsMark(char c) {
    // isalnum is undefined for a negative char, hence the cast. Bytes from 0x80 up are not marks,
    // so they stay in the token.
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x80 && !isalnum(u) && c != '$' && c != '%';
}

using AsciiLetters::Lower;

// Only the characters of `s` are lowered, so `tail` must be given in lower case; "1ST" then
// matches "st".
bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = strlen(tail);
    // Without this test the subtraction below would wrap around for a string shorter than the
    // tail.
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; i++)
        if (Lower(s[s.size() - n + i]) != tail[i]) return false;
    return true;
}

using Words = std::vector<std::string>;

void Append(Words& words, const Words& more) { words.insert(words.end(), more.begin(), more.end()); }

// 0 .. 99 as one word ("ninety-nine").
std::string BelowHundred(int n) {
    if (n < 20) return kOnes[n];
    return std::string(kTens[n / 10]) + (n % 10 ? std::string("-") + kOnes[n % 10] : "");
}

// 1 .. 999.
Words BelowThousand(int n) {
    Words words;
    if (n >= 100) {
        words.push_back(kOnes[n / 100]);
        words.push_back("hundred");
    }
    // Leaves out a zero remainder: 300 is "three hundred", 305 "three hundred five".
    if (n % 100 || n < 100) words.push_back(BelowHundred(n % 100));
    return words;
}

// 0 .. 999,999,999,999.
Words Cardinal(long long n) {
    if (n == 0) return {"zero"};
    static const struct {
        long long size;
        const char* name;
    } groups[] = {{1000000000LL, "billion"}, {1000000LL, "million"}, {1000LL, "thousand"}};
    Words words;
    for (const auto& g : groups) {
        if (n < g.size) continue;
        // The quotient must stay below 1000, or BelowThousand would read past kOnes. The callers
        // ensure it by passing at most twelve digits. 1002003 gives "one million", "two thousand",
        // then "three" from the rest.
        Append(words, BelowThousand(static_cast<int>(n / g.size)));
        words.push_back(g.name);
        n %= g.size;
    }
    if (n > 0) Append(words, BelowThousand(static_cast<int>(n)));
    return words;
}

// The plain rule for years: 1100-1999 and 2010-2099 in pairs of digits,
// 2000-2009 as thousands. False for other numbers.
bool Year(int n, Words& words) {
    if (n >= 2000 && n <= 2009) {
        words = Cardinal(n);
        return true;
    }
    if (!((n >= 1100 && n <= 1999) || (n >= 2010 && n <= 2099))) return false;
    // 1905 splits into 19 and 5: "nineteen", "oh", "five".
    words = {BelowHundred(n / 100)};
    const int rest = n % 100;
    if (rest == 0) words.push_back("hundred");
    else if (rest < 10) words.insert(words.end(), {"oh", kOnes[rest]});
    else words.push_back(BelowHundred(rest));
    return true;
}

// `digits` must hold digits only, as each one indexes kOnes. The caller picks the word for 0: "oh"
// after a leading zero, "zero" in decimals and very long numbers.
Words DigitByDigit(const std::string& digits, const char* zero) {
    Words words;
    for (char c : digits) words.push_back(c == '0' ? zero : kOnes[c - '0']);
    return words;
}

// A run of digits: a year, a whole number, or digit by digit.
Words WholeNumber(const std::string& digits) {
    // A lone "0" is let through and becomes "zero" in Cardinal.
    if (digits.size() > 1 && digits[0] == '0') return DigitByDigit(digits, "oh");
    // Twelve digits are the most Cardinal can name, and they also keep std::stoll within its
    // range.
    if (digits.size() > 12) return DigitByDigit(digits, "zero");
    const long long n = std::stoll(digits);
    Words words;
    // The length is tested before the cast, since a twelve-digit value would not fit an int.
    if (digits.size() == 4 && Year(static_cast<int>(n), words)) return words;
    return Cardinal(n);
}

// The last part of the last word, changed by `change` ("twenty-one" with
// the ordinal change gives "twenty-first").
template <typename Change>
void ChangeLastPart(Words& words, Change change) {
    // `words` must not be empty here; SpeakNumber fills it before it applies an ending.
    std::string& word = words.back();
    const size_t hyphen = word.rfind('-');
    const size_t from = hyphen == std::string::npos ? 0 : hyphen + 1;
    word = word.substr(0, from) + change(word.substr(from));
}

// The irregular forms match whole words only, which is why ChangeLastPart passes just the piece
// after the hyphen. Otherwise "ty" becomes "tieth" (twenty, twentieth) and the rest take "th".
std::string Ordinal(const std::string& word) {
    static const struct {
        const char* cardinal;
        const char* ordinal;
    } irregular[] = {{"one", "first"},    {"two", "second"}, {"three", "third"},    {"five", "fifth"},
                     {"eight", "eighth"}, {"nine", "ninth"}, {"twelve", "twelfth"}, {"zero", "zeroth"}};
    for (const auto& k : irregular)
        if (word == k.cardinal) return k.ordinal;
    if (EndsWith(word, "ty")) return word.substr(0, word.size() - 1) + "ieth";
    return word + "th";
}

// "ninety" gives "nineties", "six" gives "sixes", "two" gives "twos".
std::string Plural(const std::string& word) {
    if (EndsWith(word, "ty")) return word.substr(0, word.size() - 1) + "ies";
    if (EndsWith(word, "x")) return word + "es";
    return word + "s";
}

// A number with its own signs: digits with thousands groups or a decimal
// part, or a time, then an ordinal or plural ending or "%".
bool SpeakNumber(std::string part, Words& words) {
    // At most one of the three is set, because the endings are tested in a single else-if chain.
    bool ordinal = false, plural = false, percent = false;
    if (!part.empty() && part.back() == '%') {
        percent = true;
        part.pop_back();
    } else if (EndsWith(part, "'s")) {
        // Tested before the bare "s" below: cutting only the "s" from "80's" would leave an
        // apostrophe that AllDigits refuses.
        plural = true;
        part.resize(part.size() - 2);
    } else if (part.size() > 2 &&
               (EndsWith(part, "st") || EndsWith(part, "nd") || EndsWith(part, "rd") || EndsWith(part, "th"))) {
        ordinal = true;
        part.resize(part.size() - 2);
    } else if (part.size() > 1 && EndsWith(part, "s")) {
        plural = true;
        part.pop_back();
    }
    // Speak has checked the start of the first part only. A later part can be empty or start with
    // a letter, as in "24//7" or "24/b", and is refused here.
    if (part.empty() || !IsDigit(part[0])) return false;

    const size_t colon = part.find(':');
    const size_t point = part.find('.');
    if (colon != std::string::npos) {  // a time: h:mm
        const std::string hours = part.substr(0, colon), minutes = part.substr(colon + 1);
        // Two digits of minutes keep the value within what BelowHundred can name; "9:5" is
        // refused.
        if (!AllDigits(hours) || hours.size() > 2 || !AllDigits(minutes) || minutes.size() != 2) return false;
        words = Cardinal(std::stoi(hours));
        const int m = std::stoi(minutes);
        if (m == 0) words.push_back("o'clock");
        else if (m < 10) words.insert(words.end(), {"oh", kOnes[m]});
        else words.push_back(BelowHundred(m));
    } else {
        std::string whole = point == std::string::npos ? part : part.substr(0, point);
        const std::string fraction = point == std::string::npos ? "" : part.substr(point + 1);
        // The split is at the first point, so "1.2.3" leaves "2.3" as the fraction and fails here.
        if (point != std::string::npos && !AllDigits(fraction)) return false;
        const bool grouped = whole.find(',') != std::string::npos;
        std::string digits;
        for (char c : whole)
            if (c != ',') digits += c;
        if (!AllDigits(digits) || (grouped && digits.size() > 12)) return false;
        // A comma or a point rules out the reading as a year: "1999" is "nineteen ninety-nine",
        // but "1,999" is "one thousand nine hundred ninety-nine".
        words = grouped || point != std::string::npos
                    ? (digits.size() > 12 ? DigitByDigit(digits, "zero") : Cardinal(std::stoll(digits)))
                    : WholeNumber(digits);
        if (!fraction.empty()) {
            words.push_back("point");
            Append(words, DigitByDigit(fraction, "zero"));
        }
    }
    // Endings wait until all words are there, since they change the last one: "1990s" is first
    // "nineteen ninety", then "nineteen nineties".
    if (ordinal) ChangeLastPart(words, Ordinal);
    if (plural) ChangeLastPart(words, Plural);
    if (percent) words.push_back("percent");
    return true;
}

}  // namespace

std::vector<std::string> NumberWords::Speak(const char* token, size_t length) {
    if (!token || length == 0 || length > kMaxNumeralBytes) return {};
    // Marks around a numeral are not spoken: "1999:", "'80s", a line break.
    size_t begin = 0;
    while (begin < length && IsMark(token[begin])) begin++;
    while (length > begin && IsMark(token[length - 1])) length--;
    if (begin == length || (!IsDigit(token[begin]) && token[begin] != '$')) return {};  // most tokens: words
    std::string text(token + begin, length - begin);
    const bool dollars = text[0] == '$';
    if (dollars) text.erase(0, 1);
    // Refuses a "$" that stands alone or has no digit right after it.
    if (text.empty() || !IsDigit(text[0])) return {};
    Words words;
    size_t from = 0;
    for (;;) {  // the parts between slashes
        const size_t slash = text.find('/', from);
        Words part;
        if (!SpeakNumber(text.substr(from, slash == std::string::npos ? std::string::npos : slash - from), part))
            return {};
        Append(words, part);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    // Only the exact amount "one" is singular; "$1.50" has more words and ends in "dollars".
    if (dollars) words.push_back(words.size() == 1 && words[0] == "one" ? "dollar" : "dollars");
    return words;
}

std::string NumberWords::Spoken(const std::string& token) {
    std::string spoken;
    for (const std::string& word : Speak(token)) spoken += (spoken.empty() ? "" : " ") + word;
    return spoken;
}

size_t NumberWords::TokenEnd(const char* text, size_t start, size_t end, const char* separators) {
    size_t digits = 0;
    for (size_t i = start; i < end; i++) {
        // Only digits, with a "$" allowed in front, can go on past a separator; for other tokens
        // `end` comes back unchanged.
        if (!IsDigit(text[i]) && !(i == start && text[i] == '$')) return end;
        if (IsDigit(text[i])) digits++;
    }
    if (digits == 0) return end;
    // Thousands groups: one to three digits, then ",ddd" groups.
    if (digits <= 3) {
        // The tests run left to right and the closing NUL is no digit, so nothing past it is read.
        // "1,000,000" moves on by four twice, while "1,0000" is not taken as a group.
        while (text[end] == ',' && IsDigit(text[end + 1]) && IsDigit(text[end + 2]) && IsDigit(text[end + 3]) &&
               !IsDigit(text[end + 4]))
            end += 4;
    }
    const size_t cut = end;
    // A decimal part.
    if (text[end] == '.' && IsDigit(text[end + 1])) {
        end++;
        while (IsDigit(text[end])) end++;
    }
    // `end` differs from `cut` only after a decimal part. Then whatever follows up to a separator
    // belongs to the token too, such as the "%" of "3.5%".
    if (end == cut) return end;
    while (text[end] && !strchr(separators, text[end])) end++;
    return end;
}
