// SyllableDictionary: the syllable list in memory, and the division of words
// and lines into syllables with stress marks. Known words are divided by the
// list, words with a common suffix by their stem, words made of listed words
// by their parts, the rest by a rule on their letter pattern. A token with
// apostrophes is looked up whole, then goes through the apostrophe rules
// (ApostropheForms), else is divided piece by piece between its apostrophes.
#ifndef QUORVA_SYLLABLEDICTIONARY_H
#define QUORVA_SYLLABLEDICTIONARY_H

#include "BlockAllocator.h"
#include "CommonWords.h"
#include "DivisionStep.h"
#include "ElasticWords.h"
#include "List.h"
#include "WordSyllable.h"

#include <memory>
#include <string>
#include "ListVersion.h"
#include "WordLookupMemo.h"

#include <unordered_map>

// The stress mark of one syllable of a line.
enum AccentType {
    ACCENT_NONE = 0,     // unstressed
    ACCENT_SINGLE = 1,   // the syllable of a stressed one-syllable word
    ACCENT_PRIMARY = 2,  // the stressed syllable of a longer word
};

class SyllableDictionary {
public:
    static constexpr int MAX_WORD_LETTERS = 255;  // letters of a token that are divided
    static constexpr int MAX_WORD_SYLLABLES = WordSyllable::MAX_SYLLABLES;
    static constexpr int MAX_LINE_SYLLABLES = 1024;  // syllables recorded for a line

    List<WordSyllable*> mWords;  // the entries in file order; owned

    // The division's trace lines on standard output; the printing command
    // modes switch them off, as they print nothing but their output.
    void SetTrace(bool on) { mTrace = on; }
    bool Trace() const { return mTrace; }

    // Loads data/websters.txt and data/elastic.txt from the program's folder.
    SyllableDictionary();
    // An empty list, filled later by TakeListFrom (the window reads its
    // lists on another thread).
    struct EmptyList {};
    explicit SyllableDictionary(EmptyList) {}
    // Takes the shipped lists (entries, elastic and common words) of `other`,
    // which gets these; the user's entries and the trace setting stay.
    // Call before the user's entries are added: the elastic table moves whole.
    void TakeListFrom(SyllableDictionary& other);
    // Loads the given file (tests and tools); the elastic words stay empty
    // until Elastic().Load is called.
    explicit SyllableDictionary(const char* path);
    ~SyllableDictionary();

    // Adds a word of the user's own list from a checked line of the list's
    // format (see UserWordList); it takes precedence over the shipped entry,
    // and so does its optional syllable (one written in capitals) over the
    // shipped elastic words.
    void SetUserWord(const char* line);

    // The compound step's common words, read from `path` at the first
    // compound (the default constructor reads data/wordfreq.txt at once);
    // without a path every listed word may be a part.
    void SetCommonWordsPath(const std::string& path) {
        mCommonPath = path;
        mVersion.Changed();
    }
    // True when word[0 .. length - 1] is common enough to be a part.
    bool IsCommonPart(const char* word, int length);

    // Changes whenever an entry, the user's entries or the common words do;
    // the elastic words have a version of their own (ListVersion).
    unsigned long Version() const { return mVersion.Value(); }

    // The lines of the syllable list that made no entry, told once
    // (ListDamage); "" when every line was read. The elastic words tell
    // their own (Elastic().Damage()).
    const std::string& Damage() const { return mDamage; }

    // The words sung with a syllable more or less (ElasticWords).
    const ElasticWords& Elastic() const { return mElastic; }
    ElasticWords& Elastic() { return mElastic; }

    // The entry whose name without hyphens equals `word` ignoring ASCII
    // case, or null. The user's own entries come first; accents and curly
    // apostrophes are folded (WordFolding).
    WordSyllable* GetWord(const char* word);
    // Index in mWords of that entry between lo and hi, or -1.
    int BinarySearch(const char* word, int lo, int hi);

    // Divides a line (UTF-8, folded for the lookups as WordFolding says):
    // syllable i starts at byte positions[i] of the line and has the mark
    // accents[i]. Both arrays hold MAX_LINE_SYLLABLES entries; syllables
    // beyond that are not recorded.
    void GetSyllableDivisionsInLine(const char* line, int* positions, int& count, AccentType* accents);
    // Divides the token line[offset .. offset + length - 1] (no separators in
    // it but those inside a numeral, NumberWords::TokenEnd) and adds its syllables to positions and accents from `count` on,
    // as GetSyllableDivisionsInLine does; returns the step that decided it.
    DivisionStep GetSyllableDivisionsInToken(const char* line, int offset, int length, int* positions, int& count,
                                             AccentType* accents);
    // True when a syllable start of `line` lies before its word: a start the
    // division could not place comes out one byte before the word, at -1 or
    // on the separator there. Such a syllable covers no letter of its word.
    static bool StartsBeforeItsWord(const char* line, int position);
    // The same for a line of `length` bytes, without measuring it each time
    // (once for every syllable made a long line quadratic).
    static bool StartsBeforeItsWord(const char* line, size_t length, int position);
    // Divides one word; starts has room for MAX_WORD_SYLLABLES entries.
    void GetSyllableDivisions(const char* word, int* starts, int& count, int& accent);
    // The same, returning the step that decided (NONE for an empty word).
    DivisionStep DivideWord(const char* word, int* starts, int& count, int& accent);
    // True when `word` is divided by the list (its entry, a stem or listed
    // parts); false when only the letter-pattern rule can divide it.
    bool IsListed(const char* word);
    // True when the user's own word list holds `word` (as spelt, or folded).
    bool HasUserWord(const char* word) const;
    // Divides `word` by the entry of its stem without `suffix`; count is -1
    // when the stem is not in the list.
    void GetSyllableDivisionsSuffix(const char* word, int* starts, int& count, int& accent, const char* suffix,
                                    bool allowDouble);
    // The letter-pattern rule for words the list cannot place.
    void GetSyllableDivisions2(const char* word, int* starts, int& count);
    // The stressed syllable of a word divided by rule, guessed from its
    // ending; may lie outside 0 .. count - 1 (then none is stressed).
    int GetAccent2(const char* word, int* starts, int count);

private:
    // Divides the letters of line[offset .. offset + length - 1] as one word.
    DivisionStep DivideLetters(const char* line, int offset, int length, int* positions, int& count,
                               AccentType* accents);
    // Divides one piece between the apostrophes of a token, as
    // ApostrophePieces says it counts.
    void DividePiece(const char* line, int offset, int length, bool leading, char next, int* positions, int& count,
                     AccentType* accents);
    // Adds a word's syllables to a line; a start s lies at byte offset +
    // byteOf[s] for s below formSize, else at offset + s (offset - 1 for an
    // unfound start).
    void AddWord(const int* starts, int syllables, int accent, int offset, const int* byteOf, int formSize,
                 int* positions, int& count, AccentType* accents);
    void Load(const char* path);
    void EntriesChanged();   // forgets the remembered answers, changes the version
    void LoadCommonWords();  // from mCommonPath, once

    BlockAllocator mBlocks;  // every entry
    ElasticWords mElastic;
    CommonWords mCommon;
    std::string mCommonPath;  // read at the first compound, then cleared
    bool mTrace = true;
    // The user's entries by lower-case name without hyphens.
    std::unordered_map<std::string, std::unique_ptr<WordSyllable>> mUserWords;
    WordLookupMemo<WordSyllable> mFound;  // the shipped list's answers, by folded word
    ListVersion mVersion;
    std::string mDamage;
};

#endif
