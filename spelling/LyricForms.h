// LyricForms: which words are shaped like the forms lyrics spell the way
// they are sung: a word with an apostrophe ("goin'", "o'er", "y'all",
// "'cause") or one of the informal spellings without one ("gonna",
// "wanna"). The spell checker takes such a word as right when the word
// lists hold it; any other word of the lists still goes to the dictionary,
// as the lists also hold old spellings ("litle") that a writer means as
// slips.
#ifndef QUORVA_LYRICFORMS_H
#define QUORVA_LYRICFORMS_H

#include <string>

class SyllableDictionary;

class LyricForms {
public:
    // `word` in lower case with straight apostrophes.
    static bool IsLyricShaped(const std::string& word);
    // True when `word` (straight apostrophes, any case) is right whatever
    // the spelling dictionary says: a word of the user's own list, or a
    // lyric-shaped word the lists hold.
    static bool IsKnown(SyllableDictionary& lists, const std::string& word);
};

#endif
