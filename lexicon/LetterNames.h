// LetterNames: a letter with "'s" is sung as the letter's name ("mind your
// P's and Q's"). The list leaves the consonant letters out on purpose, as the
// same letters are the tails of contractions (the "t" of don't) and must
// count nothing there.
#ifndef QUORVA_LETTERNAMES_H
#define QUORVA_LETTERNAMES_H

class Word;

class LetterNames {
public:
    // True for an entry that is spoken as letters rather than as a word: a
    // single letter ("a", the letter's name), a name without a vowel letter
    // (cd, dr, ms, jfk), or one pronounced as the names of its letters
    // (tv, usa). Such entries are no rhymes for ordinary words.
    static bool IsSpokenAsLetters(const Word& word);

    // The syllables of the letter's name (1, "W" 3); 0 for a byte that is no
    // ASCII letter.
    static int Syllables(char letter);
    // True when the name ends in a hissing sound (ess, ex, aitch), so that
    // an "'s" after it is a syllable of its own.
    static bool EndsInHiss(char letter);
    // Writes the syllable starts of the name of a letter at position 0 into
    // starts (room for Syllables(letter)): the first syllable at the letter,
    // the others unplaced (-1) before it, as the letter rule leaves them.
    // Returns their number; `accent` is the stressed syllable.
    static int Divide(char letter, int* starts, int& accent);
};

#endif
