// RhymeScheme: the letters of the original's rhyme scheme and how the
// parody keeps them. Stanzas are the original's runs of lines between blank
// lines; within one, lines whose last words rhyme share a letter, A, B, C...
// in order of first appearance. A parody line takes its original line's
// letter and is broken when its last word rhymes with none of the parody's
// other lines of that letter in the stanza. Two line ends rhyme when any
// pronunciation of one rhymes with any of the other, on the primary stress
// or a last secondary one (EndRhymeRule; a word the dictionary lacks as
// written rhymes by the spelling it stands for, RhymeSpelling: hurl'd,
// o'er, clime), or when the spelling keeps an older rhyme (EyeRhyme: love
// / move, one / alone, passion / on); a line with no such partner in its
// stanza joins the nearest earlier line left over, at most four lines back,
// that it nearly rhymes with (SchemeMark::near), unless it ends on a
// function word.
//
// The cost is linear in the lines of a stanza: earlier lines are found by
// indexes of last words and rhyme keys. A parody line is compared with all
// other lines of its letter while they are few (any song's stanza); in a
// larger group, with its neighbours in the group and with the lines of its
// own rhyme sound.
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
    // With `nearRhymes` off a line joins others by perfect rhyme only.
    static void MarkStanza(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                           int first, int end, std::vector<SchemeMark>& originalMarks,
                           std::vector<SchemeMark>& parodyMarks, bool nearRhymes = true);

    // Marks every stanza.
    static void MarkAll(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                        std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks,
                        bool nearRhymes = true);

    // Marks the parody lines of one stanza from the original's marks (all a
    // change in the parody needs).
    static void MarkParody(const std::vector<LineAnalysis>& parody, int first, int end,
                           const std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks);
};

#endif
