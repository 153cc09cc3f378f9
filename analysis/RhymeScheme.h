// RhymeScheme: the letters of the original's rhyme scheme and how the
// parody keeps them. Stanzas are the original's runs of lines between blank
// lines; within one, lines whose last words rhyme share a letter, A, B, C...
// in order of first appearance. A parody line takes its original line's
// letter and is broken when its last word rhymes with none of the parody's
// other lines of that letter in the stanza.
#ifndef QUORVA_RHYMESCHEME_H
#define QUORVA_RHYMESCHEME_H

#include "LineAnalysis.h"
#include "SchemeMark.h"

#include <vector>

class RhymeScheme {
public:
    // First and one-past-last line of the stanza holding line `index`.
    static void StanzaAround(const std::vector<LineAnalysis>& original, int index, int& first, int& end);

    // Marks lines [first, end) of one stanza in both panes; the mark vectors
    // are as long as their panes. Lines past a pane's end are left alone.
    static void MarkStanza(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                           int first, int end, std::vector<SchemeMark>& originalMarks,
                           std::vector<SchemeMark>& parodyMarks);

    // Marks every stanza.
    static void MarkAll(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                        std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks);

private:
    static void MarkParody(const std::vector<LineAnalysis>& parody, int first, int end,
                           const std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks);
};

#endif
