// RelatedWords: the words related to a word or to a set of theme words, as a
// songwriter looks for them: scored by how close the relation is (a synonym
// or a shared gloss word before a topic; two steps away allowed, weaker),
// then ordinary words first, by how often they are spoken. Each word once,
// with its syllables and stress from the pronouncing dictionary. Inflected
// forms are looked up by their stem (cups -> cup, brewing -> brew).
#ifndef QUORVA_RELATEDWORDS_H
#define QUORVA_RELATEDWORDS_H

#include "RhymeDictionary.h"
#include "Thesaurus.h"
#include "WordFrequencies.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RelatedWords {
public:
    struct Entry {
        std::string word;
        double score;  // higher is closer; only the order matters
        int syllables;
        std::string stress;  // one digit a syllable: 0 none, 1 primary, 2 secondary
        int rank;            // 1 = most frequent; 0 = not in the frequency list
        bool ordinary;
    };

    // Theme text is cut to this many words of at most Thesaurus::kMaxWordLength letters.
    static constexpr size_t kMaxThemeWords = 16;

    // What the word lists say of each thesaurus word, by its index.
    struct Facts {
        std::vector<int8_t> syllables;  // -1: not in the pronouncing dictionary, so never listed
        std::vector<std::string> stress;
        std::vector<int> rank;  // 0 = not counted
        std::vector<uint8_t> ordinary;
        explicit Facts(size_t count = 0) : syllables(count, -1), stress(count), rank(count, 0), ordinary(count, 0) {}
    };

    // `frequencies` may be null or empty: equal scores then go by the word.
    RelatedWords(const Thesaurus& thesaurus, RhymeDictionary& dictionary, const WordFrequencies* frequencies);
    // The same from facts read elsewhere (RelatedFacts), one for each thesaurus word.
    RelatedWords(const Thesaurus& thesaurus, Facts facts);

    // The thesaurus index of `word` (any case), itself or its stem by a
    // regular ending (-s, -es, -ies, -ed, -ing, doubled consonants), or -1.
    int Resolve(std::string_view word) const;
    // The words of a theme text: runs of letters, lower case, bounded.
    static std::vector<std::string> ThemeWords(std::string_view text);

    // Every related word's score, by thesaurus index (0 for unrelated and
    // for the theme words themselves). Unknown theme words are ignored.
    std::vector<float> Scores(const std::vector<std::string>& theme) const;
    // The `limit` best related words of the theme, best first.
    std::vector<Entry> Find(const std::vector<std::string>& theme, size_t limit) const;
    // An entry for thesaurus word `index` with the given score.
    Entry MakeEntry(int index, double score) const;
    // True when a + b sort in the order Find lists them.
    bool Before(int a, float scoreA, int b, float scoreB) const;

    const Thesaurus& Words() const { return mThesaurus; }

private:
    void AddNeighbours(int from, float weight, bool secondStep, std::vector<float>& scores) const;
    // Scores are compared in bands, so a common word beats a rare one that
    // is scored a hair higher.
    static int Band(float score);

    const Thesaurus& mThesaurus;
    Facts mFacts;
};

#endif
