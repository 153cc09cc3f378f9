// TextSearch: finds a pattern in a UTF-8 text as Find and Replace needs it.
// Every occurrence is found, overlapping starts included ("aab" in "aaab",
// "aa" twice in "aaa"). Without "match case" letters of every script are
// compared by their simple case folding ("É" finds "é"); everything else is
// matched as the user typed it: a curly apostrophe finds only a curly one,
// "é" does not find "e". A whole-word match has no letter, digit or inner
// apostrophe ("don't") right before or after it. Offsets are bytes.
#ifndef QUORVA_TEXTSEARCH_H
#define QUORVA_TEXTSEARCH_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TextSearch {
public:
    struct Options {
        bool matchCase = false;
        bool wholeWord = false;
    };
    struct Match {
        size_t start;   // first byte
        size_t length;  // bytes
        bool operator==(const Match& other) const { return start == other.start && length == other.length; }
    };

    TextSearch(const std::string& pattern, Options options);

    bool Empty() const { return mPattern.empty(); }
    bool MatchesCase() const { return mOptions.matchCase; }

    // Every match, in order of their starts.
    std::vector<Match> FindAll(const std::string& text) const;
    // The first match starting at or after byte `from`; when there is none,
    // the first match of the text, with `wrapped` set. False when the text
    // holds no match at all.
    bool Next(const std::string& text, size_t from, Match& match, bool& wrapped) const;
    // The last match starting before byte `before`; when there is none, the
    // last match of the text, with `wrapped` set.
    bool Previous(const std::string& text, size_t before, Match& match, bool& wrapped) const;

    // The matches Replace All changes: from the left, each match that does
    // not overlap the one kept before it.
    static std::vector<Match> WithoutOverlaps(const std::vector<Match>& matches);

private:
    // A text as code points (folded unless case matters), with the byte
    // offset of each and one past the end.
    struct Decoded {
        std::vector<int32_t> points;
        std::vector<size_t> offsets;
    };
    Decoded Decode(const std::string& text) const;
    bool MatchesAt(const Decoded& text, size_t at) const;
    static bool IsWordPoint(const Decoded& text, size_t at, int towards);

    std::vector<int32_t> mPattern;
    Options mOptions;
};

#endif
