#include "CasePattern.h"

#include "Utf8.h"

#include <unicode/uchar.h>

namespace {

// Calls `each` with the code point (-1 for a byte that is not UTF-8) and
// the bytes of every character of `text`.
template <class Each>
void ForEachCharacter(const std::string& text, Each each) {
    for (size_t i = 0; i < text.size();) {
        const int length = Utf8::CharacterLength(text.data() + i, text.size() - i);
        each(Utf8::Decode(text.data() + i, text.size() - i), i, static_cast<size_t>(length));
        i += static_cast<size_t>(length);
    }
}

bool IsUpper(int32_t point) { return point >= 0 && u_isupper(point); }
bool IsLower(int32_t point) { return point >= 0 && u_islower(point); }

// The text with its letters upper case: all of them, or only the first.
std::string Upper(const std::string& text, bool firstLetterOnly) {
    std::string out;
    bool done = false;
    ForEachCharacter(text, [&](int32_t point, size_t at, size_t length) {
        if (done || point < 0 || !u_isalpha(point)) {
            out.append(text, at, length);
            return;
        }
        Utf8::Encode(u_toupper(point), out);
        done = firstLetterOnly;
    });
    return out;
}

}  // namespace

CasePattern::Kind CasePattern::Of(const std::string& word) {
    int letters = 0, upper = 0, lower = 0;
    bool firstUpper = false;
    ForEachCharacter(word, [&](int32_t point, size_t, size_t) {
        if (point < 0 || !u_isalpha(point)) return;
        if (letters == 0) firstUpper = IsUpper(point);
        letters++;
        upper += IsUpper(point) ? 1 : 0;
        lower += IsLower(point) ? 1 : 0;
    });
    if (upper == 0) return kLower;
    if (firstUpper && upper == 1) return kCapitalised;
    if (lower == 0 && letters >= 2) return kUpper;
    return kMixed;
}

std::string CasePattern::Follow(const std::string& replaced, const std::string& replacement) {
    if (Of(replacement) != kLower) return replacement;  // the user's own capitals
    switch (Of(replaced)) {
        case kCapitalised:
            return Upper(replacement, true);
        case kUpper:
            return Upper(replacement, false);
        default:
            return replacement;
    }
}
