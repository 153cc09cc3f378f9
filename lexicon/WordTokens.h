// WordTokens: how a line of lyrics is cut into the tokens that are divided
// into syllables, and the words of letters inside it. The line is read as
// WordFolding spells it (ASCII letters, straight apostrophes).
//   - Separators (kSeparators) lie between tokens. Apostrophes are none: a
//     token keeps them, so that "o'er" and "singin'" are taken whole. A
//     numeral goes on through "," and "." ("1,000", "3.5"), and an initial
//     over its full stop and "'s" ("B.'s").
//   - A letter word is a run of letters with single apostrophes between
//     letters ("don't", "rock'n'roll"): the word a rhyme is looked up by.
// The syllable division, the song analysis, the rhyme groups and the marks
// of unknown words all cut lines here; tools/syldiv.py mirrors the separators.
#ifndef QUORVA_WORDTOKENS_H
#define QUORVA_WORDTOKENS_H

#include <cstddef>
#include <string>

class WordTokens {
public:
    static constexpr const char* kSeparators = " ,;\t?!&.-\"()";

    static bool IsSeparator(char c);
    // True when the character at byte `position` of `line` is a separator;
    // a typeset one (a no-break space, an em dash) counts as the ASCII one
    // it is folded to.
    static bool IsSeparatorAt(const char* line, int position);

    // The next token of line[0 .. length - 1] at or after byte `at`: true
    // with the token at line[start .. at - 1], false when none is left.
    static bool Next(const char* line, size_t length, size_t& at, size_t& start);

    // True when text[start .. end - 1] holds a letter, a digit or a byte
    // beyond ASCII (a letter of another script): a dash or a lone apostrophe
    // is no word.
    static bool HoldsWord(const char* text, size_t start, size_t end);

    // The end of the letter word that starts with the letter text[start].
    static size_t LetterWordEnd(const std::string& text, size_t start);
    // The last letter word of `text` in lower case; "" when it has none.
    static std::string LastLetterWord(const std::string& text);
};

#endif
