// SpellingUnderline: a wavy red line under every visible misspelt word of
// a lyric editor, unlike the dotted mark of a word without a pronunciation
// (UnknownWordMarks). Drawn at the end of the editor's draw.
#ifndef QUORVA_SPELLINGUNDERLINE_H
#define QUORVA_SPELLINGUNDERLINE_H

#include "SpellingMarks.h"

#include <FL/Enumerations.H>

#include <string>
#include <vector>

class Fl_RichTextEditor;
class Character;

class SpellingUnderline {
public:
    static const Fl_Color kColor;
    static void Draw(Fl_RichTextEditor* editor, const SpellingMarks& marks, int pane);
    // Line index, byte column and position (character index) of a character of the editor.
    static bool Locate(const Fl_RichTextEditor* editor, const Character* target, int& line, int& column);
};

#endif
