// TuneMatch: the original pane's lines matched to the tune's notes.
//
// When the tune has words, the pane's words are matched to the tune's in
// order, word by word across the lines, and each line takes the syllables
// the tune sings its words to: the tune's division counts, not the pane's
// ("dia-mond" is two sung syllables however the dictionary divides it, and
// "ev'ry" matches "every"). A word that differs is said, and still takes the
// tune's word in its place. When the tune has no words, the pane's
// syllables go one to a note in order, tied notes counting as one; lines
// match the tune's lines one for one when their numbers agree.
// Lines and notes that do not match are said (Problems), never guessed
// silently.
#ifndef QUORVA_TUNEMATCH_H
#define QUORVA_TUNEMATCH_H

#include "SongAnalysis.h"
#include "Tune.h"

#include <string>
#include <vector>

// One sung syllable of a line: the notes it takes.
struct SungSlot {
    int firstNote = 0;
    int noteCount = 1;  // tied notes included
    int sungNotes = 1;  // ties counted once: parody syllables it may take
    std::string text;   // the tune's syllable, "" without words
};

struct LineNotes {
    std::vector<SungSlot> slots;  // empty: the line has no notes
    int notes = 0;                // sung notes (ties as one): the most syllables the line takes
    std::string problem;          // why the match is in doubt; "" when it is not
};

class TuneMatch {
public:
    // One entry a line of the original pane (blank lines get none).
    static std::vector<LineNotes> Match(const Tune& tune, const SongAnalysis& song, std::vector<std::string>& problems);

    // The letters of a word, lower case: "Ev'ry," -> "evry".
    static std::string Letters(const std::string& word);
    // True when the written word and the tune's are one word, told apart
    // only by elided letters ("every", "ev'ry").
    static bool SameWord(const std::string& written, const std::string& sung);
    // The words of a line as written, split at blanks and dashes between words.
    static std::vector<std::string> Words(const std::string& line);
};

#endif
