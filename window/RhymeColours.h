// RhymeColours: the "Rhyme colours" of the two lyric editors. The letters
// of the rhyming syllables of every line but the current one take their
// group's colour (RhymeGroups); the current line keeps the syllable
// highlighting's colours and gets a line of its group's colour under each
// rhyming syllable instead, drawn at the end of the editor's draw.
//
// The colours are text colours of the characters, which the syllable
// highlighting leaves alone outside the current line (it marks its own
// characters by their background). Only lines whose text or groups changed,
// and the lines the cursor left or entered, are painted again.
#ifndef QUORVA_RHYMECOLOURS_H
#define QUORVA_RHYMECOLOURS_H

#include "ChangeLog.h"
#include "RhymeGroups.h"

#include <FL/Enumerations.H>

#include <string>
#include <vector>

class Character;
class Fl_RichTextEditor;
class RhymeDictionary;
class SyllableDictionary;

class RhymeColours {
public:
    RhymeColours(RhymeDictionary& rhymes, SyllableDictionary& syllables, Fl_RichTextEditor* original,
                 Fl_RichTextEditor* parody);

    // Off takes every rhyme colour away again.
    void SetOn(bool on);
    bool On() const { return mOn; }

    // Reads both panes and paints what changed; cheap when nothing did.
    void Update();
    // The word lists changed: every line is read and painted again.
    void Reread();

    // The current line's underlines in `editor`.
    void DrawUnderlines(Fl_RichTextEditor* editor);

    const RhymeGroups& Groups(int pane) const { return mPanes[pane].groups; }

    // The colour of a group's slot, dark enough (or light enough) to read on
    // `background`: at least 4.5 : 1 of contrast.
    static Fl_Color SlotColour(int slot, Fl_Color background);
    // True for a colour of the palette on the background (what Update paints).
    static bool IsSlotColour(Fl_Color colour, Fl_Color background);

private:
    struct Pane {
        Fl_RichTextEditor* editor;
        RhymeGroups groups;
        unsigned long seen = ChangeLog::kNothingSeen;  // the editor's version last read
        int current = -1;                              // the line painted as current (no colours); -1 none
    };

    void UpdatePane(Pane& pane);
    // The line the cursor is on.
    static int CursorLine(Fl_RichTextEditor* editor);
    // Paints the lines marked in `paint`, one walk along the text.
    void Paint(Pane& pane, const std::vector<bool>& paint);
    // Each character's slot on a line, -1 for none.
    static std::vector<int> SlotsOfLine(const Pane& pane, int line);
    void Clear(Pane& pane);

    Pane mPanes[2];
    bool mOn = false;
};

#endif
