// LyricsEditor: the rich-text editor of a lyric pane. It leaves the keys the
// window takes (WindowShortcuts: Ctrl+S saves, Ctrl+N starts a new song, ...)
// to the window, so that FLTK offers them to the window; every other key is
// the editor's as anywhere else. An editor used outside this window keeps
// all its own bindings, Ctrl+S for strike-through among them.
// The rich-text editor's Home and End keys move the cursor without running
// its cursor-moved notifications, so whatever follows the cursor's line (the
// syllable styling) would stay on the old line: this editor runs them after
// any key that left the cursor on another row.
#ifndef QUORVA_LYRICSEDITOR_H
#define QUORVA_LYRICSEDITOR_H

#include "Fl_RichTextEditor.h"

class LyricsEditor : public Fl_RichTextEditor {
public:
    LyricsEditor(int x, int y, int w, int h) : Fl_RichTextEditor(x, y, w, h) {}

    int HandleKey() override;
};

#endif
