// CommonWords: the words that the spoken-English frequency list counts
// (data/wordfreq.txt, lines "word rank ordinary" with a rank, not "-").
// The compound step takes only such words as parts: a rare part ("cation"
// in "staycation") splits a new word worse than the letter rule does.
#ifndef QUORVA_COMMONWORDS_H
#define QUORVA_COMMONWORDS_H

#include <string>
#include <string_view>
#include <vector>

class CommonWords {
public:
    // Reads the file; false with the reason when it cannot be read (then
    // IsLoaded stays false and every word counts as common).
    bool Load(const std::string& path, std::string& error);

    bool IsLoaded() const { return mLoaded; }
    // True when the list counts word[0 .. length - 1] (any case), or when
    // no list is loaded.
    bool Contains(const char* word, int length) const;

private:
    std::string mText;                     // the file
    std::vector<std::string_view> mWords;  // into mText, lower case, sorted
    bool mLoaded = false;
};

#endif
