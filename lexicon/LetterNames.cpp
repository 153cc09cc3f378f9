/*
 * Works with letters as they are named aloud: it tells list entries that are spelled out from real
 * words, and gives a single letter's syllable count, hissing end and division. Divide rests on
 * Syllables, so the two agree on the room the caller must provide.
 */
#include "LetterNames.h"

#include "AsciiLetters.h"
#include "PhoneLookup.h"
#include "Word.h"

#include <string>

namespace {

using AsciiLetters::Lower;

// The phones of each letter's name, a to z.
const char* const kNamePhones[26] = {
    "EY",
    "B IY",
    "S IY",
    "D IY",
    "IY",
    "EH F",
    "JH IY",
    "EY CH",
    "AY",
    "JH EY",
    "K EY",
    "EH L",
    "EH M",
    "EH N",
    "OW",
    "P IY",
    "K Y UW",
    "AA R",
    "EH S",
    "T IY",
    "Y UW",
    "V IY",
    "D AH B AH L Y UW",
    "EH K S",
    "W AY",
    "Z IY",
};

// The entry's phones without stress digits, separated by blanks.
std::string PhonesOf(const Word& word) {
    std::string phones;
    for (int i = 0; i < word.mNumSymbols; i++) {
        if (i) phones += ' ';
        phones += PhoneList[word.mpSymbols[i].mPhoneId].mName;
    }
    return phones;
}

}  // namespace

bool LetterNames::IsSpokenAsLetters(const Word& word) {
    std::string letters;
    // The name counts only up to a "(", and characters other than letters are dropped.
    for (const char* p = word.mName; *p && *p != '('; p++) {
        const char c = Lower(*p);
        if (c >= 'a' && c <= 'z') letters += c;
    }
    if (letters.size() <= 1) return true;
    if (letters.find_first_of("aeiouy") == std::string::npos) return true;
    // Each letter's name has at least one syllable, so an entry with fewer syllables than letters
    // can't be spelled out; this spares most words the phone comparison. "usa" goes on, with 3
    // letters and 3 syllables.
    if (letters.size() > 5 || word.mNumSyllables < static_cast<int>(letters.size())) return false;
    std::string names;
    for (char c : letters) names += (names.empty() ? "" : " ") + std::string(kNamePhones[c - 'a']);
    return PhonesOf(word) == names;
}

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
    // "w" gives starts -1, -1, 0 and accent 2. A byte that is no letter writes no start, and
    // leaves accent at -1.
    for (int i = 0; i < count - 1; i++) starts[i] = -1;
    if (count > 0) starts[count - 1] = 0;
    accent = count - 1;  // the syllable that lies on the letter
    return count;
}
