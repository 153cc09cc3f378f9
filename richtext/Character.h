// Character: one character of a rich text with its styling and laid-out
// place. A character is one UTF-8 sequence, or one byte that is not UTF-8
// (shown as a replacement mark and kept as it is); positions in a text
// count characters, not bytes.
// The nodes of a text form a doubly linked list owned by a display; each
// node measures itself, places itself after its predecessor and draws itself.
#ifndef QUORVA_CHARACTER_H
#define QUORVA_CHARACTER_H

#include <FL/Enumerations.H>
#include <cstdint>
#include <cstdio>
#include <string>

class Fl_RichTextDisplay;
class Hyperlink;

// Style bits of Character::mStyle.
enum StyleType { STYLE_BOLD = 1, STYLE_ITALIC = 2, STYLE_UNDERLINE = 4, STYLE_STRIKE = 8 };

// Markup flavours of Character::SaveTaggedToFile.
enum TaggedType { TAGGED_HTML = 0, TAGGED_RTF = 1 };

class Character {
public:
    char mChar;           // the first byte: the whole character when ASCII
    char mTail[3];        // the further bytes of a UTF-8 sequence; zeros for one byte
    bool mMarkBold;       // bold shown over mStyle, not the text's own (see SetMarkBold)
    int mFont;            // FLTK font number, bold (+1) and italic (+2) included
    int mSize;            // font size
    Fl_Color mColor;      // text colour
    Fl_Color mBackColor;  // background; the display's color() means none
    int mStyle;           // StyleType bits
    int mX;               // left edge in text coordinates
    int mY;               // baseline in text coordinates
    int mLine;            // display row from 0
    int mWidth;           // advance width; a tab has 0
    Character* mpPrev;
    Character* mpNext;
    Fl_RichTextDisplay* mpDisplay;  // owner: layout parameters, hyperlink list
    Hyperlink* mpHyperlink;         // counted reference or null

    // Plain attributes of a node that inherits nothing.
    static constexpr int kPlainFont = 0;
    static constexpr int kPlainSize = 16;
    static constexpr int kMaxFileFontSize = 65535;  // largest size a styled file may give
    static constexpr Fl_Color kPlainColor = 56;
    static constexpr Fl_Color kNoDisplayBackColor = 0xFFFFFFFF;

    // The character of `length` bytes at `bytes` (one UTF-8 sequence) in
    // the attributes of the display's current node, measured, linked to
    // nothing and not laid out: a chain of them goes into the text through
    // the display's gateway (Fl_RichTextDisplay::InsertCharacters).
    Character(const char* bytes, int length, Fl_RichTextDisplay* display);
    // Copies every field, links included; takes its own hyperlink reference.
    Character(Character& other);
    Character& operator=(const Character&) = delete;
    // Drops the hyperlink reference; does not unlink the node.
    ~Character();

    Character* GetLastChar();

    // The size the node is measured and drawn at: its own size with the
    // display's size change (Fl_RichTextDisplay::mSizeChange) added.
    int ShownSize() const;

    // Bytes
    void SetBytes(const char* bytes, int length);
    // Bytes in all, 1 to 4: the lead byte gives the length of a sequence,
    // whose tail never starts with a zero. (No field of its own: the node
    // stays as small as a node of one byte, and long texts stay quick.)
    int Length() const;
    int GetBytes(char* out) const;  // out holds 4; returns the count
    void AppendBytes(std::string& out) const;
    bool Holds(const char* bytes, int length) const;
    bool IsInvalidByte() const;  // a byte that starts no UTF-8 sequence
    int32_t CodePoint() const;   // -1 for an invalid byte
    // Joins each run of single-byte nodes that forms a UTF-8 sequence into
    // its first node (a styled file keeps one record per byte).
    static void JoinSequences(Character* first);

    // Layout
    void UpdateDimensions();
    // Measures the node without moving any other; true when its width changed.
    bool Measure();
    bool UpdatePosition(Character** next);
    // Places the nodes from start on until one keeps its place, going on
    // past `through` (null: no such bound); returns the node that
    // kept its place, null when the layout reached the end.
    static Character* Relayout(Character* start, const Character* through = nullptr);

    // Styling
    void SetStyle(int style);
    void ToggleStyle(int style);
    void SetSingleStyle(int style, bool on);
    void SetFontFace(int face);
    void SetFontSize(int size);
    void CopyAllStyling(Character* from);
    // A decoration for the moment (the syllable highlighting's stress mark):
    // drawn and measured bold, while mStyle and mFont keep the text's own
    // marks untouched, so clearing it gives them back exactly. Never saved,
    // and text typed after the node does not inherit it. True when it changed.
    bool SetMarkBold(bool on);
    // SetMarkBold for a run of nodes along a row: the node is measured but
    // the nodes after it stay where they are until PlaceAfterMarks lays them
    // out once (each mark laying out the rest of its row made a long line
    // quadratic). True when the mark changed.
    bool SetMarkBoldInPlace(bool on);
    // After marks set in place on `first` to `last` (in the list's order):
    // lays out the nodes after `first`, through `last`, on until one keeps
    // its place, and tells the display's row index.
    static void PlaceAfterMarks(Character* first, Character* last);
    bool ShowsBold() const { return mMarkBold || (mStyle & STYLE_BOLD) != 0; }
    void CopyCurrentCharAttributes();

    bool IsWhiteSpace();
    bool IsHighlighted();

    void Draw(int xOrigin, int yOrigin, bool selected);

    // Hyperlink references
    void SetHyperlink(Hyperlink* link);
    void RemoveHyperlink();
    void CopyHyperlink(Character* from);

    // Styled text file and markup export
    int SaveToFile(FILE* file);  // one record per byte
    // The styled file's integers: four bytes, least significant first.
    static bool WriteInt(FILE* file, int32_t value);
    static bool ReadInt(FILE* file, int32_t& value);
    int LoadFromFile(FILE* file);  // one record: a character of one byte
    int SaveTaggedToFile(FILE* file, TaggedType type);
    int SaveHtmlToFile(FILE* file);
    int SaveRtfToFile(FILE* file);

private:
    void SetPlainAttributes();
    void TakeHyperlink(Hyperlink* link);
    void DropHyperlink();
    Fl_Color DisplayColor();
    int ShownFont() const;  // mFont with the mark's bold
    int MeasureWidth();
    bool HasGlyph() const;
    const char* GlyphBytes(char* buffer, int* length) const;
    int SaveRecordToFile(FILE* file, char byte);
    void WriteRtfCharacter(FILE* file);
};

#endif
