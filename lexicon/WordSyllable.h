// WordSyllable: one entry of the syllable list, made from a line such as
// "happy hap.py 0": the word, where its syllables begin and which one is
// stressed.
#ifndef QUORVA_WORDSYLLABLE_H
#define QUORVA_WORDSYLLABLE_H

class WordSyllable {
public:
    static constexpr int MAX_NAME = 31;       // characters of a name
    static constexpr int MAX_SYLLABLES = 16;  // syllables of a word

    char mName[MAX_NAME + 1];            // field 1, hyphens included
    int mNumSyllables;                   // 1 to MAX_SYLLABLES
    int mSyllableStarts[MAX_SYLLABLES];  // first letter of each syllable in the undotted word
    int mAccent;                         // index of the stressed syllable; -1 until parsed

    // Parses one line of three blank-separated fields. A line without exactly
    // two blanks makes no entry (an empty name): the dictionary asks Problem
    // first. A longer name is cut and syllables beyond
    // MAX_SYLLABLES are not recorded; the dictionary skips such lines
    // beforehand (see IsOversized).
    explicit WordSyllable(const char* line);
    ~WordSyllable() {}

    // Copies the name into out (at least MAX_NAME + 1 bytes).
    void GetName(char* out) const;
    // Copies the syllable starts into out (room for MAX_SYLLABLES) and
    // returns their number.
    int GetSyllables(int* out) const;

    // True, after a message on standard error, when a well-formed line's name
    // or number of syllables does not fit an entry.
    static bool IsOversized(const char* line);

    // Why the line makes no entry; null for a line of three fields.
    static const char* Problem(const char* line);
};

#endif
