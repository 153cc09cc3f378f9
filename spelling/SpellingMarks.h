// SpellingMarks: the misspelt words of both lyric panes, line by line. A
// pane's lines are handed over whole after each change, but only a line
// whose text was not seen before goes to the spell checker: the others
// keep their marks, wherever they moved to. Forget() drops them all, for
// when the checker's answers changed (a word added or ignored, another
// language).
#ifndef QUORVA_SPELLINGMARKS_H
#define QUORVA_SPELLINGMARKS_H

#include "SpellChecker.h"

#include <string>
#include <unordered_map>
#include <vector>

class SpellingMarks {
public:
    using Spans = std::vector<SpellChecker::Span>;

    explicit SpellingMarks(SpellChecker& checker) : mChecker(checker) {}

    void SetLines(int pane, const std::vector<std::string>& lines);
    void Forget();
    void Clear(int pane) { mLines[pane].clear(); }
    // The misspelt spans of a line; none past the pane's end.
    const Spans& Line(int pane, int index) const;
    // Lines sent to the checker so far (to show that only new lines cost).
    long CheckedLines() const { return mCheckedLines; }

private:
    SpellChecker& mChecker;
    std::unordered_map<std::string, Spans> mKnown[2];  // spans of each line text seen
    std::vector<const Spans*> mLines[2];
    long mCheckedLines = 0;
};

#endif
