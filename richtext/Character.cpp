#include "Character.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <cctype>
#include <cstdint>

#include "Fl_RichTextDisplay.h"
#include "GlyphWidths.h"
#include "Hyperlink.h"
#include "ReadableColour.h"
#include "Utf8.h"

namespace {

// Layout parameters of a node without a display.
const int kDefaultLeftMargin = 10;
const int kDefaultRightMargin = 25;
const int kDefaultTopMargin = 20;
const int kDefaultLineHeight = 20;

// Selects a node's font. FLTK indexes its font table with the number
// unchecked, so numbers outside the built-in faces (from style arithmetic on
// the last faces or from a styled file) fall back to Helvetica.
// Sizes beyond the largest one Xft takes make FLTK end the program, and
// long before that every glyph costs its square in memory (a styled file
// with size 11,000 took a gigabyte): text is measured and drawn at most
// kLargestDrawnSize pixels high, bigger than any screen, while the node
// keeps the size the file gave.
const int kLargestDrawnSize = 1000;

int SafeSize(int size) {
    if (size < 1) return 1;
    return size > kLargestDrawnSize ? kLargestDrawnSize : size;
}

int SafeFont(int font) { return font < 0 || font >= FL_FREE_FONT ? FL_HELVETICA : font; }

void SelectFont(int font, int size) { fl_font(SafeFont(font), SafeSize(size)); }

int SafeHeight(int font, int size) { return fl_height(SafeFont(font), SafeSize(size)); }

// Bold (+1) and italic (+2) as the style bits add them to a base face.
int StyleFontOffset(int style) { return (style & STYLE_BOLD) + (style & STYLE_ITALIC); }

// A font number as the widget itself makes it: a face of FLTK's table plus
// the bold and italic offsets, so the last faces may reach past the table.
bool IsStyledFace(int32_t font, int32_t style) {
    int offset = StyleFontOffset(style);
    return font >= offset && font - offset < FL_FREE_FONT;
}

}  // namespace

bool Character::WriteInt(FILE* file, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return fwrite(bytes, 4, 1, file) == 1;
}

bool Character::ReadInt(FILE* file, int32_t& value) {
    unsigned char bytes[4];
    if (fread(bytes, 4, 1, file) != 1) return false;
    uint32_t v = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                 (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    value = static_cast<int32_t>(v);
    return true;
}

Character::Character(const char* bytes, int length, Fl_RichTextDisplay* display)
    : mChar(0),
      mTail{0, 0, 0},
      mMarkBold(false),
      mFont(kPlainFont),
      mSize(kPlainSize),
      mColor(kPlainColor),
      mBackColor(kNoDisplayBackColor),
      mStyle(0),
      mX(-1),
      mY(-1),
      mLine(0),
      mWidth(0),
      mpPrev(nullptr),
      mpNext(nullptr),
      mpDisplay(display),
      mpHyperlink(nullptr) {
    SetBytes(bytes, length);
    CopyCurrentCharAttributes();
    mWidth = MeasureWidth();
}

Character::Character(Character& other)
    : mChar(other.mChar),
      mTail{other.mTail[0], other.mTail[1], other.mTail[2]},
      mMarkBold(other.mMarkBold),
      mFont(other.mFont),
      mSize(other.mSize),
      mColor(other.mColor),
      mBackColor(other.mBackColor),
      mStyle(other.mStyle),
      mX(other.mX),
      mY(other.mY),
      mLine(other.mLine),
      mWidth(other.mWidth),
      mpPrev(other.mpPrev),
      mpNext(other.mpNext),
      mpDisplay(other.mpDisplay),
      mpHyperlink(nullptr) {
    TakeHyperlink(other.mpHyperlink);
}

Character::~Character() { DropHyperlink(); }

Character* Character::GetLastChar() {
    Character* c = this;
    while (c->mpNext) c = c->mpNext;
    return c;
}

// ---------------------------------------------------------------- bytes

// Anything but one whole character (a length out of range, bytes that do
// not form one sequence) keeps only the first byte.
void Character::SetBytes(const char* bytes, int length) {
    mChar = (bytes && length > 0) ? bytes[0] : 0;
    mTail[0] = mTail[1] = mTail[2] = 0;
    if (!bytes || length < 2 || length > Utf8::kMaxSequence) return;
    if (Utf8::SequenceLength(bytes, static_cast<size_t>(length)) != length) return;
    for (int i = 1; i < length; i++) mTail[i - 1] = bytes[i];
}

int Character::Length() const {
    const unsigned char lead = static_cast<unsigned char>(mChar);
    if (lead < 0xC2 || mTail[0] == 0) return 1;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

int Character::GetBytes(char* out) const {
    out[0] = mChar;
    const int length = Length();
    for (int i = 1; i < length; i++) out[i] = mTail[i - 1];
    return length;
}

void Character::AppendBytes(std::string& out) const {
    out += mChar;
    out.append(mTail, static_cast<size_t>(Length() - 1));
}

bool Character::Holds(const char* bytes, int length) const {
    if (length != Length() || bytes[0] != mChar) return false;
    for (int i = 1; i < length; i++)
        if (bytes[i] != mTail[i - 1]) return false;
    return true;
}

bool Character::IsInvalidByte() const { return static_cast<unsigned char>(mChar) >= 0x80 && mTail[0] == 0; }

int32_t Character::CodePoint() const {
    char bytes[Utf8::kMaxSequence];
    int n = GetBytes(bytes);
    return Utf8::Decode(bytes, static_cast<size_t>(n));
}

void Character::JoinSequences(Character* first) {
    for (Character* c = first; c; c = c->mpNext) {
        if (c->Length() != 1 || static_cast<unsigned char>(c->mChar) < 0xC2) continue;
        char bytes[Utf8::kMaxSequence];
        int n = 0;
        for (Character* k = c; k && n < Utf8::kMaxSequence && k->Length() == 1; k = k->mpNext) bytes[n++] = k->mChar;
        int length = Utf8::SequenceLength(bytes, static_cast<size_t>(n));
        if (length < 2) continue;
        for (int i = 1; i < length; i++) {
            Character* joined = c->mpNext;
            c->mpNext = joined->mpNext;
            if (joined->mpNext) joined->mpNext->mpPrev = c;
            delete joined;
        }
        c->SetBytes(bytes, length);
        c->mWidth = c->MeasureWidth();
    }
}

// Control characters (newline, tab, C1 controls, ...) have no glyph: the
// toolkit would draw its missing-glyph box for them.
bool Character::HasGlyph() const {
    const int32_t cp = IsInvalidByte() ? 0xFFFD : CodePoint();
    return cp >= 32 && cp != 127 && !(cp >= 0x80 && cp < 0xA0);
}

const char* Character::GlyphBytes(char* buffer, int* length) const {
    if (IsInvalidByte()) {
        *length = 3;
        return Utf8::kReplacementMark;
    }
    *length = GetBytes(buffer);
    return buffer;
}

int Character::MeasureWidth() {
    if (mChar == '\t') return 0;
    char buffer[Utf8::kMaxSequence];
    int length = 0;
    const char* bytes = GlyphBytes(buffer, &length);
    return GlyphWidths::Of(SafeFont(ShownFont()), SafeSize(ShownSize()), bytes, length);
}

// ---------------------------------------------------------------- layout

int Character::ShownSize() const { return mpDisplay ? mSize + mpDisplay->mSizeChange : mSize; }

void Character::UpdateDimensions() {
    if (!Measure()) return;
    // The row of a node outside the display's text only makes the index read
    // more rows again; nothing it keeps becomes wrong.
    if (mpDisplay) mpDisplay->mRows.Changed(this, 0);
    Character* stop = Relayout(mpNext);
    if (mpDisplay) mpDisplay->mRows.RelaidUntil(stop);
}

bool Character::Measure() {
    int width = MeasureWidth();
    if (width == mWidth) return false;
    mWidth = width;
    return true;
}

Character* Character::Relayout(Character* start, const Character* through) {
    bool passed = (through == nullptr);
    for (Character* c = start; c;) {
        Character* next = nullptr;
        if (!c->UpdatePosition(&next) && passed) return c;
        // Nodes put back keep their old places: only a node after them settles it.
        if (c == through) passed = true;
        c = next;
    }
    return nullptr;
}

bool Character::UpdatePosition(Character** next) {
    Fl_RichTextDisplay* d = mpDisplay;
    const int lm = d ? d->mLeftMargin : kDefaultLeftMargin;
    const int rm = d ? d->mRightMargin : kDefaultRightMargin;
    const int tm = d ? d->mTopMargin : kDefaultTopMargin;
    const int lh = d ? d->mLineHeight : kDefaultLineHeight;
    Character* p = mpPrev;

    int x, y, row;
    if (!p) {
        x = lm;
        y = tm;
        row = 0;
    } else if (p->mChar == '\n') {
        x = lm;
        y = p->mY + lh;
        row = p->mLine + 1;
    } else if (p->mChar == '\t') {
        // Next stop strictly right of the tab, stops every eight spaces.
        SelectFont(ShownFont(), ShownSize());
        int tab = static_cast<int>(fl_width(' ') * 8.0);
        if (tab < 1) tab = 1;
        int n = static_cast<int>(static_cast<double>(p->mX - lm) / tab);
        x = lm + tab * (n + 1);
        y = p->mY;
        row = p->mLine;
    } else {
        x = p->mX + p->mWidth;
        y = p->mY;
        row = p->mLine;
    }

    if (d && d->mWordWrap && x + mWidth > d->w() - rm && mX != lm) {
        // Move the word that would cross the right margin to a new row.
        Character* w = this;
        while (w->mpPrev && !w->mpPrev->IsWhiteSpace()) w = w->mpPrev;
        if (w->mX == lm) w = this;  // the word fills a whole row: break it here
        if (w == this) {            // start from the candidate, so the row below is the predecessor's next
            mX = x;
            mY = y;
            mLine = row;
        }
        w->mX = lm;
        Character* before = w->mpPrev;
        if (before && w->mY == before->mY) {
            w->mY = before->mY + lh;
            w->mLine = before->mLine + 1;
        }
        *next = w->mpNext;
        return true;
    }

    *next = mpNext;
    if (x == mX && y == mY) return false;
    mX = x;
    mY = y;
    mLine = row;
    return true;
}

// ---------------------------------------------------------------- styling

void Character::SetStyle(int style) {
    int boldDiff = (style & STYLE_BOLD) - (mStyle & STYLE_BOLD);
    int italicDiff = (style & STYLE_ITALIC) - (mStyle & STYLE_ITALIC);
    mFont += boldDiff + italicDiff;
    mStyle = style & (STYLE_BOLD | STYLE_ITALIC | STYLE_UNDERLINE | STYLE_STRIKE);
    UpdateDimensions();
}

void Character::ToggleStyle(int style) { SetStyle(mStyle ^ style); }

void Character::SetSingleStyle(int style, bool on) { SetStyle(on ? (mStyle | style) : (mStyle & ~style)); }

// A face outside FLTK's table is drawn as Helvetica; it is stored as such,
// so that a styled file written from the node can be read back.
void Character::SetFontFace(int face) {
    if (face < 0 || face >= FL_FREE_FONT) face = FL_HELVETICA;
    mFont = face + StyleFontOffset(mStyle);
    UpdateDimensions();
}

// Clamped to the largest size a styled file may give, which is also the
// largest FLTK can open.
void Character::SetFontSize(int size) {
    mSize = size > kMaxFileFontSize ? kMaxFileFontSize : size;
    UpdateDimensions();
}

void Character::CopyAllStyling(Character* from) {
    if (!from) return;
    mFont = from->mFont;
    mSize = from->mSize;
    mColor = from->mColor;
    mBackColor = from->mBackColor;
    mStyle = from->mStyle;
    mMarkBold = from->mMarkBold;  // it goes with the background it is shown on
    UpdateDimensions();
}

bool Character::SetMarkBold(bool on) {
    if (mMarkBold == on) return false;
    mMarkBold = on;
    UpdateDimensions();
    return true;
}

bool Character::SetMarkBoldInPlace(bool on) {
    if (mMarkBold == on) return false;
    mMarkBold = on;
    Measure();
    return true;
}

void Character::PlaceAfterMarks(Character* first, Character* last) {
    if (!first) return;
    Fl_RichTextDisplay* display = first->mpDisplay;
    if (display) display->mRows.Changed(first, 0);
    // Nodes up to `last` move whether or not the one before them did.
    Character* stop = Relayout(first->mpNext, last == first ? nullptr : last);
    if (display) display->mRows.RelaidUntil(stop);
}

// Bold adds 1 to a face; a face the text's own bold made bold stays as it is.
int Character::ShownFont() const { return mMarkBold && !(mStyle & STYLE_BOLD) ? mFont + 1 : mFont; }

void Character::CopyCurrentCharAttributes() {
    Character* cur = mpDisplay ? mpDisplay->mpCurrentChar : nullptr;
    if (cur && cur != this) {
        mFont = cur->mFont;
        mSize = cur->mSize;
        mColor = cur->mColor;
        mBackColor = cur->mBackColor;
        mStyle = cur->mStyle;
        CopyHyperlink(cur);
        return;
    }
    if (cur) return;
    SetPlainAttributes();
    mBackColor = DisplayColor();
}

void Character::SetPlainAttributes() {
    mFont = kPlainFont;
    mSize = kPlainSize;
    mColor = kPlainColor;
    mStyle = 0;
}

bool Character::IsWhiteSpace() { return isspace(static_cast<unsigned char>(mChar)) != 0; }

bool Character::IsHighlighted() { return mBackColor != DisplayColor(); }

Fl_Color Character::DisplayColor() { return mpDisplay ? mpDisplay->color() : kNoDisplayBackColor; }

// ---------------------------------------------------------------- drawing

void Character::Draw(int xOrigin, int yOrigin, bool selected) {
    const int lh = mpDisplay ? mpDisplay->mLineHeight : kDefaultLineHeight;
    const int X = xOrigin + mX;
    const int Y = yOrigin + mY;
    const bool bold = ShowsBold();
    const bool ownBack = mBackColor != DisplayColor();
    Fl_Color back = mBackColor;

    if (selected || ownBack) {
        int width = mWidth;
        if (mChar == '\t') width = (mpNext && mpNext->mX > mX) ? mpNext->mX - mX : 0;
        if (mpNext && mpNext->mX < mX && mpDisplay) width = mpDisplay->w();  // row end: fill to the edge
        if (selected) {
            Fl_Color sel = (mpDisplay && Fl::focus() == mpDisplay) ? FL_SELECTION_COLOR : 0xAAC8FF00;
            back = ownBack ? fl_color_average(sel, mBackColor, 0.5f) : sel;
        }
        fl_color(back);
        fl_rectf(X, Y - lh + 4, width, lh);
    }

    if (HasGlyph()) {
        // A coloured letter stays readable on the selection's colour.
        fl_color(selected ? ReadableColour::On(mColor, back) : mColor);
        SelectFont(ShownFont(), ShownSize());
        char buffer[Utf8::kMaxSequence];
        int length = 0;
        const char* bytes = GlyphBytes(buffer, &length);
        fl_draw(bytes, length, X, Y);
    }

    if (mStyle & STYLE_UNDERLINE) {
        fl_line_style(FL_SOLID, bold ? 2 : 1);
        fl_line(X, Y + 3, X + mWidth, Y + 3);
    }
    if (mStyle & STYLE_STRIKE) {
        fl_line_style(FL_SOLID, bold ? 2 : 1);
        int h = SafeHeight(ShownFont(), ShownSize());
        int yy = Y - h / 3 + 1;
        fl_line(X, yy, X + mWidth, yy);
    }
}

// ---------------------------------------------------------------- hyperlinks

void Character::TakeHyperlink(Hyperlink* link) {
    mpHyperlink = link;
    if (link) link->mRefCount++;
}

void Character::DropHyperlink() {
    Hyperlink* link = mpHyperlink;
    if (!link) return;
    mpHyperlink = nullptr;
    link->mRefCount--;
    if (link->mRefCount <= 0) Fl_RichTextDisplay::ReleaseHyperlink(link);
}

// The new reference is taken before the old one is dropped, so that setting
// a node's own record again never releases it.
void Character::SetHyperlink(Hyperlink* link) {
    if (!link) return;
    link->mRefCount++;
    DropHyperlink();
    mpHyperlink = link;
}

void Character::RemoveHyperlink() {
    if (!mpHyperlink) return;
    DropHyperlink();
    SetPlainAttributes();
}

void Character::CopyHyperlink(Character* from) {
    Hyperlink* link = from ? from->mpHyperlink : nullptr;
    if (link) link->mRefCount++;
    DropHyperlink();
    mpHyperlink = link;
}

// ---------------------------------------------------------------- styled text file

// A file keeps one record per byte, every byte of a sequence with the
// character's attributes: files written before characters held whole
// sequences read the same, and the reader joins the bytes again.
int Character::SaveToFile(FILE* file) {
    char bytes[Utf8::kMaxSequence];
    int length = GetBytes(bytes);
    for (int i = 0; i < length; i++)
        if (!SaveRecordToFile(file, bytes[i])) return 0;
    return 1;
}

int Character::SaveRecordToFile(FILE* file, char byte) {
    if (!file || fwrite(&byte, 1, 1, file) != 1) {
        fl_alert("Character::SaveToFile(): Could not write char; aborting.\n");
        return 0;
    }
    if (!WriteInt(file, mFont)) {
        fl_alert("Character::SaveToFile(): Could not write font; aborting.\n");
        return 0;
    }
    if (!WriteInt(file, mSize)) {
        fl_alert("Character::SaveToFile(): Could not write font size; aborting.\n");
        return 0;
    }
    if (!WriteInt(file, static_cast<int32_t>(mColor))) {
        fl_alert("Character::SaveToFile(): Could not write font color; aborting.\n");
        return 0;
    }
    if (!WriteInt(file, static_cast<int32_t>(mBackColor))) {
        fl_alert("Character::SaveToFile(): Could not write background color; aborting.\n");
        return 0;
    }
    if (!WriteInt(file, mStyle)) {
        fl_alert("Character::SaveToFile(): Could not write char style; aborting.\n");
        return 0;
    }
    int link = mpHyperlink ? Fl_RichTextDisplay::GetHyperlinkNum(mpHyperlink) : -1;
    if (!WriteInt(file, link)) {
        fl_alert("Character::SaveToFile(): Could not write hyperlink; aborting.\n");
        return 0;
    }
    return 1;
}

int Character::LoadFromFile(FILE* file) {
    // Fields are checked before any is stored: a font number outside FLTK's
    // table would be read out of bounds when the node is measured or drawn.
    int32_t font = 0, size = 0, color = 0, back = 0, style = 0, link = 0;
    char byte = 0;
    if (!file || fread(&byte, 1, 1, file) != 1) {
        fl_alert("Character::LoadFromFile(): Could not read char; aborting.\n");
        return 0;
    }
    SetBytes(&byte, 1);
    if (!ReadInt(file, font)) {
        fl_alert("Character::LoadFromFile(): Could not read font; aborting.\n");
        return 0;
    }
    if (!ReadInt(file, size)) {
        fl_alert("Character::LoadFromFile(): Could not read font size; aborting.\n");
        return 0;
    }
    if (!ReadInt(file, color)) {
        fl_alert("Character::LoadFromFile(): Could not read font color; aborting.\n");
        return 0;
    }
    if (!ReadInt(file, back)) {
        fl_alert("Character::LoadFromFile(): Could not read background color; aborting.\n");
        return 0;
    }
    if (!ReadInt(file, style)) {
        fl_alert("Character::LoadFromFile(): Could not read char style; aborting.\n");
        return 0;
    }
    if (!IsStyledFace(font, style)) {
        fl_alert("Character::LoadFromFile(): Could not read font; aborting.\n");
        return 0;
    }
    // Xft gives up on a size of 65536 or more, and FLTK then ends the
    // program ("Unable to find fonts") when the node is measured.
    if (size > kMaxFileFontSize) {
        fl_alert("Character::LoadFromFile(): Could not read font size; aborting.\n");
        return 0;
    }
    if (!ReadInt(file, link)) {
        fl_alert("Character::LoadFromFile(): Could not read hyperlink; aborting.\n");
        return 0;
    }
    // A number that names no record (-1 or outside the list) is no link.
    Hyperlink* record = Fl_RichTextDisplay::GetHyperlink(link);
    mFont = font;
    mSize = size;
    mColor = static_cast<Fl_Color>(color);
    mBackColor = static_cast<Fl_Color>(back);
    mStyle = style;
    if (record) record->mRefCount++;
    DropHyperlink();
    mpHyperlink = record;
    UpdateDimensions();
    return 1;
}

namespace {

struct Tags {
    const char* open[5];  // bold, italic, underline, strike, highlight
    const char* close[5];
    const char* linkOpen;
    const char* linkClose;
    const char* paraOpen;
    const char* paraClose;
};

const Tags kHtmlTags = {{"<b>", "<i>", "<u>", "<strike>", "<font style=\"background-color: yellow;\">"},
                        {"</b>", "</i>", "</u>", "</strike>", "</font>"},
                        "<a href=\"%s\">",
                        "</a>",
                        "<p>",
                        "</p>"};

const Tags kRtfTags = {{"{\\b ", "{\\i ", "\\ul ", "\\strike ", "{\\chshdng0\\chcbpat1 "},
                       {"}", "}", "}", "}", "}"},
                       "{\\field{\\*\\fldinst{HYPERLINK %s}}{\\fldrslt{\\ul\\cf2 ",
                       "}}",
                       "{\\pard\\sa180 ",
                       "\n\\par}"};

// Bold, italic, underline, strike and highlight of a node, in tag order.
void Attributes(Character* c, bool on[5]) {
    for (int i = 0; i < 5; i++) on[i] = false;
    if (!c) return;
    on[0] = (c->mStyle & STYLE_BOLD) != 0;
    on[1] = (c->mStyle & STYLE_ITALIC) != 0;
    on[2] = (c->mStyle & STYLE_UNDERLINE) != 0;
    on[3] = (c->mStyle & STYLE_STRIKE) != 0;
    on[4] = c->IsHighlighted();
}

}  // namespace

int Character::SaveTaggedToFile(FILE* file, TaggedType type) {
    if (!file) return 0;
    const Tags& t = (type == TAGGED_RTF) ? kRtfTags : kHtmlTags;
    bool now[5], before[5];
    Attributes(this, now);
    Attributes(mpPrev, before);
    Hyperlink* prevLink = mpPrev ? mpPrev->mpHyperlink : nullptr;

    if (!mpPrev) fputs(t.paraOpen, file);
    for (int i = 0; i < 5; i++) {
        if (now[i] && !before[i]) fputs(t.open[i], file);
        if (!now[i] && before[i]) fputs(t.close[i], file);
    }
    if (prevLink && !mpHyperlink) {
        fputs(t.linkClose, file);
    } else if (mpHyperlink && mpHyperlink != prevLink) {
        if (prevLink) fputs(t.linkClose, file);
        fprintf(file, t.linkOpen, mpHyperlink->mUrl);
    }
    if (mChar == '\n') {
        fputs(t.paraClose, file);
        fputc('\n', file);
        fputs(t.paraOpen, file);
    } else if (type == TAGGED_RTF) {
        WriteRtfCharacter(file);
    } else {
        char bytes[Utf8::kMaxSequence];
        fwrite(bytes, 1, static_cast<size_t>(GetBytes(bytes)), file);
    }
    if (!mpNext) {
        for (int i = 0; i < 5; i++)
            if (now[i]) fputs(t.close[i], file);
        if (mpHyperlink) fputs(t.linkClose, file);
        fputs(t.paraClose, file);
        fputc('\n', file);
    }
    return 1;
}

// RTF is 7-bit: other characters go as Unicode escapes (two UTF-16 units
// past U+FFFF, each a signed 16-bit number with "?" for readers without
// Unicode), and a byte that is not UTF-8 as a hex byte escape.
void Character::WriteRtfCharacter(FILE* file) {
    const unsigned char byte = static_cast<unsigned char>(mChar);
    if (byte < 0x80) {
        fputc(byte, file);
    } else if (IsInvalidByte()) {
        fprintf(file, "\\'%02x", byte);
    } else {
        const int32_t cp = CodePoint();
        auto unit = [file](int32_t u) { fprintf(file, "\\u%d?", static_cast<int16_t>(static_cast<uint16_t>(u))); };
        if (cp > 0xFFFF) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
}

int Character::SaveHtmlToFile(FILE* file) { return SaveTaggedToFile(file, TAGGED_HTML); }

int Character::SaveRtfToFile(FILE* file) { return SaveTaggedToFile(file, TAGGED_RTF); }
