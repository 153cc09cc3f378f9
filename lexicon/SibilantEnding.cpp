#include "SibilantEnding.h"

#include "AsciiLetters.h"

#include <cstring>
#include <strings.h>

namespace {

using AsciiLetters::Lower;

bool IsVowelLetter(char c) {
    c = Lower(c);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The letter `back` places before the end of word[0 .. length - 1], or '\0'.
char FromEnd(const char* word, int length, int back) { return length > back ? Lower(word[length - 1 - back]) : '\0'; }

bool EndsIn(const char* word, int length, const char* ending, int n) {
    return length >= n && strncasecmp(word + length - n, ending, static_cast<size_t>(n)) == 0;
}

// True when some letter of word[0 .. end - 1] is a vowel letter.
bool HasVowelBefore(const char* word, int end) {
    for (int i = 0; i < end; i++)
        if (IsVowelLetter(word[i])) return true;
    return false;
}

// True when the "ch" ending word[0 .. length - 1] is said "k": after a
// single a, e or o (tech, Bach, Bloch, Murdoch), after "ei" (Reich), in the
// German "-lich" after a syllable (Ehrlich, Heimlich; not "lich") and the
// Greek "-arch" of rulers (monarch, patriarch, oligarch; not march,
// search). After another vowel pair (each, coach), a consonant (bench,
// match) or i and u (rich, much) it hisses.
bool ChSaidK(const char* word, int length) {
    if (length < 4) return false;
    char vowel = FromEnd(word, length, 2), before = FromEnd(word, length, 3);
    if (vowel == 'i' && before == 'e') return true;
    if (vowel == 'i' && before == 'l') return HasVowelBefore(word, length - 4);
    if (vowel == 'r' && before == 'a' && length >= 5) return strchr("ingx", FromEnd(word, length, 4)) != nullptr;
    return (vowel == 'a' || vowel == 'e' || vowel == 'o') && !IsVowelLetter(before);
}

// True when the final e of word[0 .. length - 1] is said: the last
// syllable, from `lastSyllable` on, holds no other vowel letter.
bool FinalESaid(const char* word, int length, int lastSyllable) {
    if (lastSyllable <= 0 || lastSyllable >= length) return false;
    for (int i = lastSyllable; i < length - 1; i++)
        if (IsVowelLetter(word[i]) || Lower(word[i]) == 'y') return false;
    return true;
}

}  // namespace

bool SibilantEnding::Hisses(const char* word, int length, int lastSyllable) {
    if (length < 1) return false;
    char last = FromEnd(word, length, 0), before = FromEnd(word, length, 1);
    if (last == 'x') return !(IsVowelLetter(before) && IsVowelLetter(FromEnd(word, length, 2)));
    if (last == 's') return !(before == 'i' && FromEnd(word, length, 2) == 'o');
    if (last == 'z') return true;
    if (last == 'j') return IsVowelLetter(before);  // Taj; not the initials of "PJ"
    if (last == 'c') return EndsIn(word, length, "ovic", 4) || EndsIn(word, length, "evic", 4);
    if (last == 'h') return before == 's' || (before == 'c' && !ChSaidK(word, length));
    if (last != 'e' || FinalESaid(word, length, lastSyllable)) return false;
    if (before == 'h') return length >= 4 && (FromEnd(word, length, 2) == 'c' || FromEnd(word, length, 2) == 's');
    return before == 'c' || before == 'g' || before == 's' || before == 'z';
}
