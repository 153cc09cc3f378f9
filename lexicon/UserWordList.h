// UserWordList: the words the user has divided, kept in a plain text file
// in the line format of the shipped syllable list ("happy hap.py 0": the
// word, its syllables joined by dots, the index of the stressed syllable).
// It checks every entry, both a division the user typed and a line read
// back from the file, and puts the entries into a SyllableDictionary, where
// they take precedence over the shipped list.
#ifndef QUORVA_USERWORDLIST_H
#define QUORVA_USERWORDLIST_H

#include <map>
#include <ostream>
#include <string>

class SyllableDictionary;

class UserWordList {
public:
    // An entry line from a word and its division with dots ("hap.py") and
    // the stressed syllable counted from 1. One syllable in brackets
    // ("ev.(er).y") is one the word may drop when sung; the line writes it
    // in capitals ("every ev.ER.y 0"), which older readers take as the plain
    // division, as they compare it ignoring case. False with a message for
    // the user when the division has no letters, does not spell the word,
    // has an empty syllable, more than 16 syllables, a stress outside the
    // word, or brackets around anything but one syllable of a longer word.
    static bool MakeLine(const std::string& word, const std::string& division, int stressed, std::string& line,
                         std::string& error);
    // Checks a line of the file the same way; the stress is from 0 there.
    static bool CheckLine(const std::string& line, std::string& error);

    explicit UserWordList(std::string path) : mPath(std::move(path)) {}
    const std::string& Path() const { return mPath; }

    // Reads the file (a missing one is empty) into the dictionary. A
    // damaged line is skipped with a message on `err` (control characters
    // escaped); the rest loads. A file that is not a regular one, or too
    // large, is not read, with a message.
    void Load(SyllableDictionary& dictionary, std::ostream& err);
    // Adds or replaces the word and writes the file. False with `error`
    // when the file cannot be written; the dictionary then keeps the word
    // for this run.
    bool Put(SyllableDictionary& dictionary, const std::string& line, std::string& error);

private:
    bool Save(std::string& error) const;

    std::string mPath;
    std::map<std::string, std::string> mLines;  // by lower-case word
};

#endif
