// ApostrophePieces: how each piece of a word form counts when no apostrophe
// rule took the form whole (see ApostropheForms) and it is divided piece by
// piece, between its apostrophes:
//   - the piece before the first apostrophe is a word ("don" of don't, "Re"
//     of "Re's"), with a syllable at least when it holds a vowel letter;
//   - unless it is a single consonant letter before a consonant it cannot
//     begin a syllable with: that letter is sung with a vowel of its own
//     ("b'gosh", "d'Souza"; not "b'rith", "N'Dour", "s'posed", "d'ya");
//   - a later piece without a vowel letter is the tail of a contraction and
//     counts nothing ("t" of don't, "ts" of "don'ts"), except "n", which is
//     "and" sung as a syllable ("rock'n'roll", "pay'n");
//   - any other later piece is divided as a word ("re" of you're).
#ifndef QUORVA_APOSTROPHEPIECES_H
#define QUORVA_APOSTROPHEPIECES_H

class ApostrophePieces {
public:
    enum class Kind {
        LEADING_WORD,  // divided as a word, at least one syllable when it holds a vowel letter
        WORD,          // divided as a word
        SUNG_LETTER,   // one unstressed syllable at its letter
        AND,           // one unstressed syllable at its letter
        TAIL,          // nothing
    };

    // `piece` is the bytes between apostrophes (its letters count, nothing
    // else); `leading` is true when no apostrophe stands before it; `next`
    // is the first byte after the apostrophes that follow it ('\0' at the
    // end of the form).
    static Kind Of(const char* piece, int length, bool leading, char next);
    // True when piece[0 .. length - 1] holds a vowel letter (a, e, i, o, u, y).
    static bool HasVowel(const char* piece, int length);
};

#endif
