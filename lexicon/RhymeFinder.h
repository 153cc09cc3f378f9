// RhymeFinder: the rhymes a songwriter can use. Beside the perfect rhymes of
// the pronouncing dictionary it finds near rhymes in the families that
// lyricists use, ranks every list with ordinary words first by how often
// they are spoken, and lists a word once however many pronunciations it has.
// Judged on rhyming tails: the phones from the last primary stress on.
#ifndef QUORVA_RHYMEFINDER_H
#define QUORVA_RHYMEFINDER_H

#include "RhymeDictionary.h"
#include "Word.h"

#include "MultisyllabicRhymes.h"
#include "PhraseList.h"
#include "PhraseRhymes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class WordFrequencies;

// How a second word rhymes with a first; in the order of the listing.
enum class RhymeType {
    Perfect,        // the same tail: cat, hat
    Family,         // same vowels, consonants swapped within their family (b/d/g/p/t/k ...): cat, cap
    Additive,       // one consonant more after the stressed vowel: cat, cast
    Subtractive,    // one consonant less after the stressed vowel: cast, cat
    Assonance,      // same stressed vowel and vowels after it, consonants free: cat, lamp
    Consonance,     // same consonants in the same places, another stressed vowel: cat, cut
    Multisyllabic,  // the last two or three syllables rhyme (MultisyllabicRhymes): ordinary, visionary
    Phrase,         // two common words rhyme together (PhraseRhymes): orange, door hinge
    Rare,           // names and rare spellings that rhyme perfectly, listed last
    None,
};

class RhymeFinder {
public:
    struct Options {
        bool commonWordsFirst = true;  // rank ordinary words first, one entry a word, rest of near rhymes hidden
        bool nearRhymes = true;        // the near-rhyme sections after the perfect rhymes
        // With commonWordsFirst, the first screen a songwriter reads: names and
        // rare spellings in a last section, no entries spoken as letters or
        // that are no words, secondary-stress rhymes among the perfect ones.
        bool firstScreen = false;
        bool longRhymes = false;      // multisyllabic and phrase rhymes (with commonWordsFirst)
        bool showRare = false;        // the names and rare words unfolded (else folded when others exist)
        bool strongLanguage = false;  // crude words listed too (slurs never are)
    };

    struct Entry {
        const Word* word;
        std::string name;  // lower case, without an alternate's "(1)" when ranked
        int syllables;
        std::string stress;  // one digit a syllable: 0 none, 1 primary, 2 secondary
        int rank;            // 1 = most frequent; 0 = not in the frequency list
        bool ordinary;       // a common dictionary word, not a name or rare spelling
    };

    struct Section {
        RhymeType type;
        std::vector<Entry> entries;  // grouped by syllable count when listed
        bool folded = false;         // names and rare words: listed only when opened
    };

    // Near-rhyme sections list at most this many words: they are suggestions.
    static constexpr int kMaxNearRhymes = 40;

    // `frequencies` may be null or empty: lists then keep the file order.
    RhymeFinder(const RhymeDictionary& dictionary, const WordFrequencies* frequencies);

    // The phrase list (data/phrases.txt, PhraseList) the phrase rhymes come
    // from, read at the first search that needs it. Without one, or when it
    // cannot be read, phrases are pairs of common words (PhraseRhymes).
    void SetPhrasePath(std::string path) { mPhrasePath = std::move(path); }

    // How `b` rhymes with `a`; the first relation in RhymeType's order that holds.
    static RhymeType Relation(const Word& a, const Word& b);
    // True when two consonant phones (ids) are of one family (b/d/g/p/t/k ...).
    static bool Kindred(int a, int b);
    // "perfect", "family", "additive", "subtractive", "assonance", "consonance", "none".
    static const char* TypeName(RhymeType type);
    // The stress digit of each vowel in order, such as "10" for HAPPY.
    static std::string StressPattern(const Word& word);

    // The sections for `word` in display order; empty sections are left out
    // except the perfect rhymes, which are always first. With firstScreen,
    // names and rare spellings leave the perfect rhymes for a last section; entries spoken as letters (a, cd, jfk) are no rhymes of a
    // word that is not one, and entries with "_" or "." are never listed.
    // Words whose last stress is a secondary one after the primary rhyme on
    // it (avatar for star), as does the word itself. Ranked perfect rhymes
    // go in three tiers, each common words first: rhymes on the main
    // stress by the word's first pronunciation, then by another one, then
    // rhymes on a secondary stress (guitar, bizarre before radar, hectare).
    // Slurs are never listed, crude words only with strongLanguage.
    std::vector<Section> Find(const Word& word, const Options& options) const;

private:
    struct Candidate {
        int index;
        RhymeType type;
        uint8_t tier = 0;  // the perfect rhymes' order: 0 main stress, 1 by another pronunciation, 2 secondary stress
    };
    Entry MakeEntry(int index, bool ranked) const;
    void Rank(std::vector<Candidate>& candidates, bool byFrequency) const;
    bool IsOrdinary(int index) const;
    int RankOf(int index) const;
    void AddLongRhymes(const Word& word, const Options& options, std::unordered_set<std::string_view>& seen,
                       std::vector<Section>& sections) const;
    bool IsHidden(int index, const Options& options) const;
    void AddPhrases(const Word& word, std::vector<Section>& sections) const;
    bool PhraseEntry(std::string_view phrase, Entry& entry) const;

    const RhymeDictionary& mDictionary;
    const WordFrequencies* mpFrequencies;
    // For each entry: summaries of its tail's vowels and consonants, and the
    // tail itself in one block, so a search reads small arrays in order and
    // compares phones only for the few entries that can match.
    std::vector<uint32_t> mTailStart;  // entry i's tail: mTailPhones[mTailStart[i] .. mTailStart[i + 1])
    std::vector<uint8_t> mTailPhones;  // every entry's tail phones side by side
    std::vector<uint32_t> mConsonantKey;
    std::vector<uint32_t> mVowelKey;    // summary of the tail's vowels
    std::vector<uint8_t> mSecondaryAt;  // where in the tail a last secondary stress starts; 0 = none
    std::vector<uint8_t> mLetters;      // spoken as letters (LetterNames::IsSpokenAsLetters)
    std::vector<uint8_t> mNotAWord;     // has "_" or "."
    std::vector<uint8_t> mAlternate;    // another pronunciation of a word: READ(1)
    std::unique_ptr<MultisyllabicRhymes> mpMultisyllabic;
    // Made at the first search for a word with two vowels in its tail (a
    // phrase needs them), and only with frequencies.
    mutable std::unique_ptr<PhraseRhymes> mpPhrases;
    std::string mPhrasePath;
    mutable std::unique_ptr<PhraseList> mpPhraseList;  // read at the first phrase search
};

#endif
