// WordFolding: the form in which a text is looked up in the word lists,
// which spell in ASCII. Letters with accents become their base letters
// ("café" is looked up as "cafe", "œuvre" as "oeuvre"), the curly quotes
// that stand for an apostrophe become the straight one, and typeset
// spaces, dashes, double quotes and the ellipsis become the ASCII marks
// that part words (a no-break space a blank, an em dash a hyphen); every
// other byte stays as it is. Each byte of the folded text knows the byte of the
// original text it came from, so that syllable starts found in the folded
// text land on the original letters.
#ifndef QUORVA_WORDFOLDING_H
#define QUORVA_WORDFOLDING_H

#include <string>
#include <vector>

class WordFolding {
public:
    explicit WordFolding(const char* text);

    const char* Text() const { return mFolded ? mText.c_str() : mpOriginal; }
    // The byte of the original text that folded byte `offset` came from;
    // offsets past the end map past the original's end.
    int OriginalOffset(int offset) const;

private:
    void Fold();

    const char* mpOriginal;
    bool mFolded;  // false: the text is ASCII and is its own folding
    std::string mText;
    std::vector<int> mOrigin;  // for each folded byte, and one past the end
};

#endif
