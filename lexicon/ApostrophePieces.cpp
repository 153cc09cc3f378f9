#include "ApostrophePieces.h"

#include "AsciiLetters.h"

#include <cstring>

namespace {

using AsciiLetters::Lower;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsVowel(char c) { return strchr("aeiouy", Lower(c)) != nullptr; }

// True when `first` and `second` (consonant letters) can begin a syllable
// together: a consonant before l or r ("b'rith"), s before most consonants
// ("s'pose"), a nasal before a stop ("N'Dour", "M'Bow"), and a consonant
// before the glides y, w or an h ("d'ya", "t'whit").
bool StartsASyllable(char first, char second) {
    first = Lower(first);
    second = Lower(second);
    if (second == 'y' || second == 'w' || second == 'h') return true;
    if (second == 'l') return strchr("bcfgkps", first) != nullptr;
    if (second == 'r') return strchr("bcdfgkpt", first) != nullptr;
    if (first == 's') return strchr("cklmnpqt", second) != nullptr;
    if (first == 'm') return second == 'b' || second == 'p';
    if (first == 'n') return strchr("dgjkt", second) != nullptr;
    return false;
}

}  // namespace

bool ApostrophePieces::HasVowel(const char* piece, int length) {
    for (int i = 0; i < length; i++)
        if (IsLetter(piece[i]) && IsVowel(piece[i])) return true;
    return false;
}

ApostrophePieces::Kind ApostrophePieces::Of(const char* piece, int length, bool leading, char next) {
    char letter = '\0';
    int letters = 0;
    for (int i = 0; i < length; i++)
        if (IsLetter(piece[i])) {
            letter = piece[i];
            letters++;
        }
    if (leading) {
        bool sung =
            letters == 1 && !IsVowel(letter) && IsLetter(next) && !IsVowel(next) && !StartsASyllable(letter, next);
        return sung ? Kind::SUNG_LETTER : Kind::LEADING_WORD;
    }
    if (HasVowel(piece, length)) return Kind::WORD;
    return letters == 1 && Lower(letter) == 'n' ? Kind::AND : Kind::TAIL;
}
