// WordFrequencies: for each entry of the pronouncing dictionary, how often
// the word is spoken (its rank in a spoken-English frequency list) and
// whether it is an ordinary dictionary word rather than a name or a rare
// spelling. Read from data/wordfreq.txt, which tools/gen_wordfreq.py makes:
// comment lines start with '#'; every other line is "word rank ordinary"
// (rank "-" when the word is not counted, ordinary 1 or 0), in lower case
// and in the dictionary's order. Alternates such as READ(1) share their
// word's line.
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

    bool IsLoaded() const { return !mRank.empty(); }
    // 1 for the most frequent word; 0 when not counted or not loaded.
    int Rank(int entry) const { return IsLoaded() ? static_cast<int>(mRank[static_cast<size_t>(entry)]) : 0; }
    bool IsOrdinary(int entry) const { return IsLoaded() && mOrdinary[static_cast<size_t>(entry)]; }

private:
    std::vector<uint32_t> mRank;     // by entry index of the dictionary
    std::vector<uint8_t> mOrdinary;  // by entry index
};

#endif
