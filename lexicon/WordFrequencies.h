// WordFrequencies: for each entry of the pronouncing dictionary, how often
// the word is spoken (its rank in a spoken-English frequency list) and
// whether it is an ordinary dictionary word rather than a name or a rare
// spelling. Read from data/wordfreq.txt, which tools/gen_wordfreq.py makes:
// comment lines start with '#'; every other line is "word rank ordinary"
// (rank "-" when the word is not counted, ordinary 1 or 0), in lower case
// and in the dictionary's order. Alternates such as READ(1) share their
// word's line.
//
// data/lyricwords.txt beside it (tools/gen_lyricwords.py) corrects the
// ordinary column by the rule of what a lyric can use: lines "word class",
// class 1 (an ordinary lyric word), 0 (a name or rare word), s (strong
// language, listed only when asked for) or x (a slur, never listed). Without
// that file the column stands.
#ifndef QUORVA_WORDFREQUENCIES_H
#define QUORVA_WORDFREQUENCIES_H

#include <cstdint>
#include <string>
#include <vector>

class RhymeDictionary;

class WordFrequencies {
public:
    // data/wordfreq.txt in the program's data folder (DataFolder).
    static std::string DefaultPath();

    // Reads the file for the entries of `dictionary`. A missing or unreadable file leaves every entry unranked and
    // returns false with the reason; damaged lines are left out and told in `error` (ListDamage), with true.
    bool Load(const std::string& path, const RhymeDictionary& dictionary, std::string& error);

    // The `count` most frequent ordinary words of the file at `path`, most
    // frequent first (the benchmarks' and the report's sample of common words).
    static std::vector<std::string> MostCommon(const std::string& path, int count);

    // What a rhyme list may do with an entry.
    enum Kind : uint8_t { kRare = 0, kOrdinary = 1, kStrong = 2, kNever = 3 };

    // data/lyricwords.txt beside the frequency list at `frequencyPath`.
    static std::string LyricWordsPath(const std::string& frequencyPath);

    bool IsLoaded() const { return !mRank.empty(); }
    // 1 for the most frequent word; 0 when not counted or not loaded.
    int Rank(int entry) const { return IsLoaded() ? static_cast<int>(mRank[static_cast<size_t>(entry)]) : 0; }
    // An ordinary lyric word (strong language counts as one: it is listed or hidden whole).
    bool IsOrdinary(int entry) const { return Of(entry) == kOrdinary || Of(entry) == kStrong; }
    // kRare when not loaded.
    Kind Of(int entry) const { return IsLoaded() ? static_cast<Kind>(mKind[static_cast<size_t>(entry)]) : kRare; }
    // Never listed: a slur always, strong language unless `strongLanguage`.
    bool IsHidden(int entry, bool strongLanguage) const {
        return Of(entry) == kNever || (Of(entry) == kStrong && !strongLanguage);
    }

private:
    std::vector<uint32_t> mRank;  // by entry index of the dictionary
    std::vector<uint8_t> mKind;   // Kind, by entry index
};

#endif
