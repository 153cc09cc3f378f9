#include "LetterNames.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int LetterNames::Syllables(char letter) {
    letter = Lower(letter);
    if (letter < 'a' || letter > 'z') return 0;
    return letter == 'w' ? 3 : 1;  // "double-u"
}

bool LetterNames::EndsInHiss(char letter) {
    letter = Lower(letter);
    return letter == 's' || letter == 'x' || letter == 'h';
}

int LetterNames::Divide(char letter, int* starts, int& accent) {
    int count = Syllables(letter);
    for (int i = 0; i < count - 1; i++) starts[i] = -1;
    if (count > 0) starts[count - 1] = 0;
    accent = count - 1;  // the syllable that lies on the letter
    return count;
}
