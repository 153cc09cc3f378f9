// GlyphWidths: the width of a glyph in a face and size, with the printable
// ASCII glyphs measured once per face and size. A text is made mostly of
// them, and each measure goes through Xft: a song of 200,000 characters
// spent a third of its loading there.
//
// Faces are FLTK's font numbers as the toolkit defines them at start-up;
// nothing in the program redefines one (Fl::set_font), which would make the
// remembered widths stale.
#ifndef QUORVA_GLYPHWIDTHS_H
#define QUORVA_GLYPHWIDTHS_H

class GlyphWidths {
public:
    // The width, in whole pixels, of the glyph of `bytes` (one UTF-8
    // sequence of `length` bytes) in FLTK face `font` at `size` pixels; a
    // glyph measured anew leaves that font selected.
    static int Of(int font, int size, const char* bytes, int length);
};

#endif
