// UnknownWordMarks: a dotted underline under every visible word that neither
// word list holds, so the writer sees which counts are the fall-back rule's
// guess. Drawn at the end of the editor's draw, like the meter gutter.
#ifndef QUORVA_UNKNOWNWORDMARKS_H
#define QUORVA_UNKNOWNWORDMARKS_H

#include "SongAnalysis.h"

class Fl_RichTextEditor;

class UnknownWordMarks {
public:
    static void Draw(Fl_RichTextEditor* editor, const SongAnalysis& song, SongAnalysis::Pane pane);
};

#endif
