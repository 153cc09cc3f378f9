// CompoundSplitter: divides a word the list lacks as two or three listed
// words ("doomscroll" = doom + scroll, "moonwalkers" = moon + walkers).
// Songs coin such words faster than any dictionary lists them, and the
// letter rule miscounts them ("livestream" has a silent e inside).
#ifndef QUORVA_COMPOUNDSPLITTER_H
#define QUORVA_COMPOUNDSPLITTER_H

class SyllableDictionary;

class CompoundSplitter {
public:
    static constexpr int MAX_PARTS = 3;

    explicit CompoundSplitter(SyllableDictionary& dictionary) : mDictionary(dictionary) {}

    // Divides `word` by the split with the fewest parts, then the fewest
    // syllables, then the longest first part (then the longest second);
    // false when no split fits or
    // the parts hold more than the syllables a word may have. The stress is
    // the first part's stressed syllable, else the next part's.
    bool Divide(const char* word, int* starts, int& count, int& accent);

    // True when word[from .. to - 1] may be a part: listed, of four letters
    // or more (shorter listed words split ordinary words wrongly), and
    // counted by the frequency list when one is loaded (a rare listed word
    // such as "cation" splits new words wrongly too).
    bool IsPart(const char* word, int from, int to);

private:
    bool Combine(const char* word, const int* cuts, int parts, int* starts, int& count, int& accent);

    SyllableDictionary& mDictionary;
};

#endif
