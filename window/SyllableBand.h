// SyllableBand: the numbered band drawn under a current line. Each syllable
// gets a box centred under its letters and coloured like them, numbered from
// 1 (moved right as far as it must to clear the box before it, where
// syllables are narrower than their boxes, as in "1999"); the box of the syllable under the cursor is green. A line with elastic
// words gets a box per sung place instead: a dropped syllable none (its
// letters join the box before), a stretched one two side by side, and every
// elastic syllable's box a dotted frame. With the syllables' weights, a
// strong syllable's box is filled, a weak one's hollow (a frame) and one
// that goes either way half filled, so the weights read without colour.
//
// It draws only: the window divides the line and says which syllable is
// current; the band finds where the syllables stand in the editor's layout.
#ifndef QUORVA_SYLLABLEBAND_H
#define QUORVA_SYLLABLEBAND_H

#include "SungPair.h"

#include <FL/Enumerations.H>

#include <string>
#include <vector>

class Fl_RichTextEditor;
class TextSize;

class SyllableBand {
public:
    // A divided current line: its text (with its newline), the position of its
    // first character, and for each of its `count` syllables the byte where it
    // starts (-1: not placed).
    struct Line {
        const char* text;
        int start;
        const int* syllableStarts;
        int count;
    };

    // The character of the line that byte `byte` belongs to, clamped to the
    // line; `index` from Utf8::CharacterIndexes.
    static int CharacterAt(const std::vector<int>& index, int byte);
    // The syllable of `line` that holds the cursor of `editor` (0 before it).
    static int SyllableAtCursor(Fl_RichTextEditor* editor, const Line& line);

    SyllableBand(const TextSize& size, Fl_Color evenSyllables, Fl_Color oddSyllables)
        : mSize(size), mColours{evenSyllables, oddSyllables} {}

    // Draws the band of `line` in `editor`. `current` is the green syllable,
    // or with `sung` (the line's sung places) the green place. `weights`
    // (SyllableWeight letters, one a syllable) may be empty: all filled.
    void Draw(Fl_RichTextEditor* editor, const Line& line, int current, const std::vector<SungPair::Syllable>* sung,
              const std::string& weights = std::string()) const;

private:
    struct Edges {
        std::vector<int> left;  // a syllable's left edge; one more for the line's end
        int baseline = 0;       // of the row the line's last placed character stands in
        int row = 0;            // the row of the line's first character
    };
    static Edges EdgesOf(Fl_RichTextEditor* editor, const Line& line);

    void DrawBox(int cx, int top, int place, bool current, bool elastic, char weight) const;
    void DrawSung(const std::vector<SungPair::Syllable>& sung, const std::vector<int>& left, int ox, int top,
                  int currentPlace, const std::string& weights) const;

    const TextSize& mSize;
    Fl_Color mColours[2];
    mutable int mFreeFrom = 0;  // while drawing: where the next box may start, clear of the last
};

#endif
