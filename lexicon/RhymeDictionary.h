// RhymeDictionary: the pronouncing dictionary in memory. Finds a word,
// collects every entry that rhymes with it and formats such a collection as
// the text of a rhyme panel, grouped by syllable count.
#ifndef QUORVA_RHYMEDICTIONARY_H
#define QUORVA_RHYMEDICTIONARY_H

#include "BlockAllocator.h"
#include "List.h"
#include "Word.h"
#include "ListVersion.h"
#include "WordLookupMemo.h"

#include <string>
#include <vector>

class RhymeDictionary {
public:
    List<Word*> mWords;  // the entries in file order; owned

    // Loads data/cmudict.0.7a from the program's folder.
    RhymeDictionary();
    // An empty dictionary, filled later by TakeListFrom (the window reads
    // its lists on another thread).
    struct EmptyList {};
    explicit RhymeDictionary(EmptyList) : mpTailKeys(nullptr) {}
    // Exchanges every entry with `other`.
    void TakeListFrom(RhymeDictionary& other);
    // Loads the given file (tests and tools).
    explicit RhymeDictionary(const char* path);
    ~RhymeDictionary();
    RhymeDictionary(const RhymeDictionary&) = delete;
    RhymeDictionary& operator=(const RhymeDictionary&) = delete;

    // Changes whenever the entries do (ListVersion).
    unsigned long Version() const { return mVersion.Value(); }

    // The lines of the file that made no entry, told once (ListDamage);
    // "" when every line was read. The dictionary holds the others.
    const std::string& Damage() const { return mDamage; }

    // The entry whose name equals `word` ignoring ASCII case, or null;
    // accents and curly apostrophes are folded (WordFolding).
    Word* GetWord(const char* word);
    // The entry of `word` and its alternates (READ, READ(1) ...), in file
    // order; empty when the dictionary lacks the word.
    std::vector<const Word*> Pronunciations(const char* word);
    // Index in mWords of the entry named `word` between lo and hi, or -1.
    int BinarySearch(const char* word, int lo, int hi);
    // Appends every entry that rhymes with `word` to `rhymes`, in file order.
    void GetRhymes(Word* word, List<Word*>& rhymes);
    // True when the phones from the last primary stress on are the same.
    bool DoesRhyme(Word* a, Word* b);
    // The rhyme panel text, lower case, grouped by syllable count; `header`
    // may be null. Allocated with malloc; the caller frees it.
    char* GetFormattedRhymesListing(List<Word*>& rhymes, const char* header);

private:
    void Load(const char* path);
    void EntriesChanged();  // forgets the remembered answers, changes the version
    void BuildTailKeys();

    BlockAllocator mBlocks;  // every entry and its phones
    // For each entry of mWords, a summary of its rhyming tail (length and
    // first phones), so that a rhyme search reads one small array and looks
    // at the phones of the few entries whose summary matches.
    unsigned* mpTailKeys;
    WordLookupMemo<Word> mFound;  // GetWord's answers, by folded word
    ListVersion mVersion;
    std::string mDamage;
};

#endif
