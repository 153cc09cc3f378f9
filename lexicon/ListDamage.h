// ListDamage: the lines of a word list that could not be read, told once
// for the whole list: the file, the first bad line (its number, what is
// wrong, its text made safe to show) and how many more there were. The list
// itself keeps every entry it could read, so that a damaged list costs only
// its damaged lines.
#ifndef QUORVA_LISTDAMAGE_H
#define QUORVA_LISTDAMAGE_H

#include <string>

class ListDamage {
public:
    explicit ListDamage(std::string path = "") : mPath(std::move(path)) {}

    // Line `number` (from 1) of the list could not be read, for `why`.
    void Add(int number, const std::string& line, const char* why);

    bool Empty() const { return mLines == 0; }

    // "PATH, line 12: WHY: "TEXT" (and 3 more damaged lines)", the text
    // cut after a few dozen characters and escaped as on a terminal; ""
    // when every line was read.
    std::string Message() const;

private:
    std::string mPath;
    int mLines = 0;
    int mFirst = 0;
    std::string mFirstLine;
    std::string mFirstWhy;
};

#endif
