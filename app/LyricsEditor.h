// LyricsEditor: the rich-text editor of a lyric pane. It leaves the keys the
// window takes (WindowShortcuts: Ctrl+S saves, Ctrl+N starts a new song, ...)
// to the window, so that FLTK offers them to the window; every other key is
// the editor's as anywhere else. An editor used outside this window keeps
// all its own bindings, Ctrl+S for strike-through among them.
#ifndef QUORVA_LYRICSEDITOR_H
#define QUORVA_LYRICSEDITOR_H

#include "Fl_RichTextEditor.h"

class LyricsEditor : public Fl_RichTextEditor {
public:
    LyricsEditor(int x, int y, int w, int h) : Fl_RichTextEditor(x, y, w, h) {}

    int HandleKey() override;
};

#endif
