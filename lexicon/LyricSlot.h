// LyricSlot: the words of a lyric line by position, so that a word of one
// pane can be matched with the word in the same place of the other pane's
// line. A word is a run of letters of any script, with apostrophes inside
// it, straight or curly (don't, rock'n'roll, naïve, don’t). Unlike the
// tokens of the division (WordTokens, on the text as the ASCII word lists
// spell it) a slot's word is read as written, so a word of any script has a
// place.
#ifndef QUORVA_LYRICSLOT_H
#define QUORVA_LYRICSLOT_H

#include <string>

class LyricSlot {
public:
    // The number of words of `line` before the word holding byte `offset`;
    // -1 when no word holds it.
    static int WordIndexAt(const std::string& line, int offset);
    // The word number `index` of `line` (0 first), or "" when there are fewer.
    static std::string WordAt(const std::string& line, int index);
    // The word of `otherText` in the same place as the word at byte
    // `position` of `text`: the same word number of the line with the same
    // number. "" when either is missing.
    static std::string MatchingWord(const std::string& text, int position, const std::string& otherText);
};

#endif
