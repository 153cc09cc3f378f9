/*
 * Keeps an editable styled text as a linked list of Character nodes and shows it with two scroll
 * bars. An edit goes through SpliceChain or CutText, which relink the list, tell the row index and
 * the change log, and lay out again from a row near the edit until a node keeps its place; scroll
 * ranges are refreshed after that. Drawing, clicks and selection then ask the row index for the
 * node at a row or position. Positions count nodes from 0, ranges include both ends, and -1 or a
 * null current node stands for none or for the place before the text.
 */
#include "Fl_RichTextDisplay.h"

#include <utility>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Utf8.h"

// Shared by all displays, because characters carry their links along when copied from one text to
// another. The list owns the records; characters count themselves in through mRefCount, and a
// record may go once that count is down to 0.
List<Hyperlink*> Fl_RichTextDisplay::mHyperlinkList;
HyperlinkHandler Fl_RichTextDisplay::mHyperlinkHandler = nullptr;
Fl_Widget* Fl_RichTextDisplay::mpHandlerWidget = nullptr;

namespace {

// Width of the vertical bar and height of the horizontal one. The clip in draw() has this number
// worked in by hand: it starts 2 pixels in and is 22 narrower than the widget, so it ends 20
// pixels before the right edge.
const int kScrollbarWidth = 20;

// ASCII bytes are decided here without decoding, which keeps scans over plain text quick. Digits,
// apostrophes and underscores are no letters, so a word found through this test ends at them.
bool IsLetter(Character* c) {
    unsigned char b = static_cast<unsigned char>(c->mChar);
    if (b < 0x80) return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    return Utf8::IsLetter(c->CodePoint());
}

// The bytes of n nodes from first, as a string the caller frees.
char* CopyBytes(Character* first, int n) {
    // The bytes are counted first because a node holds 1 to 4 of them. The 3 extra bytes give
    // GetBytes the 4 it may ask for even at the last node: a one-byte last node starts at size -
    // 1, and size - 1 + 4 is size + 3. They also hold the closing zero. n must not exceed the
    // nodes that exist; with n of 0, first may be null and the result is an empty string.
    size_t size = 0;
    Character* c = first;
    for (int i = 0; i < n; i++, c = c->mpNext) size += c->Length();
    char* text = static_cast<char*>(malloc(size + 3));
    if (!text) return nullptr;
    char* out = text;
    c = first;
    for (int i = 0; i < n; i++, c = c->mpNext) out += c->GetBytes(out);
    *out = '\0';
    return text;
}

// The last node of a row is followed by a node of another row, or by nothing.
bool EndsRow(Character* c) { return !c->mpNext || c->mpNext->mLine != c->mLine; }

}  // namespace

// ================================================================ construction

Fl_RichTextDisplay::Fl_RichTextDisplay(int X, int Y, int W, int H)
    : Fl_Group(X, Y, W, H, nullptr),
      mVertScrollbar(X + W - kScrollbarWidth, Y, kScrollbarWidth, H - kScrollbarWidth),
      mHorScrollbar(X, Y + H - kScrollbarWidth, W - kScrollbarWidth, kScrollbarWidth),
      mTotalLines(0),
      mNumVisibleLines(0),
      mTopLine(0),
      mHorScrollPos(0),
      mMaxTextWidth(0),
      mpFirstChar(nullptr),
      mpCurrentChar(nullptr),
      mHyperlinkStyle(STYLE_UNDERLINE),
      mHyperlinkColor(FL_BLUE),
      mLeftMargin(10),
      mRightMargin(25),
      mTopMargin(20),
      mBottomMargin(5),
      mLineHeight(20),
      mSizeChange(0),
      mDragState(0),
      mDragAnchor(-1),
      mDragPos(-1),
      mSelectStart(-1),
      mSelectEnd(-1),
      mShowCursor(false),
      mHasCursor(false),
      mCursorPlacement(CURSOR_NORMAL),
      mWordWrap(true),
      mpPair(nullptr),
      mRowHighlighting(false),
      mRowHighlightColor(FL_CYAN),
      mRoomRows{-1, -1},
      mRoomHeight(0) {
    // The number of visible rows comes first, since the scroll bar's range is worked out from it.
    RecalcNumVisibleLines();
    UpdateVertScrollbarValues();
    mVertScrollbar.callback(
        [](Fl_Widget* w, void* d) {
            vertScrollbar_cb(static_cast<Fl_Scrollbar*>(w), static_cast<Fl_RichTextDisplay*>(d));
        },
        this);
    mVertScrollbar.linesize(1);
    mHorScrollbar.type(FL_HORIZONTAL);
    mHorScrollbar.callback(
        [](Fl_Widget* w, void* d) {
            horScrollbar_cb(static_cast<Fl_Scrollbar*>(w), static_cast<Fl_RichTextDisplay*>(d));
        },
        this);
    mHorScrollbar.linesize(1);
    UpdateHorScrollbarValues();
    ShowHorScrollbarIfUnwrapped();
    // Fl_Group's constructor makes the new group the current one, which is how the two scroll bars
    // became its children. Without end(), widgets the program builds afterwards would land in this
    // display as well.
    end();
    mRowHighlightColor = FL_CYAN;
}

// Wrapped text never runs past the right edge: nothing to scroll sideways.
void Fl_RichTextDisplay::ShowHorScrollbarIfUnwrapped() {
    if (mWordWrap) mHorScrollbar.hide();
    else mHorScrollbar.show();
}

// The scroll bars are members: their own destructors take them out of the
// group before Fl_Group's destructor would delete its children.
Fl_RichTextDisplay::~Fl_RichTextDisplay() {
    // The text is made empty before the first node goes, so that nothing reached from a node's
    // destructor can walk into nodes already deleted.
    Character* c = mpFirstChar;
    mpFirstChar = nullptr;
    mpCurrentChar = nullptr;
    while (c) {
        Character* next = c->mpNext;
        delete c;
        c = next;
    }
}

int Fl_RichTextDisplay::GetScrollbarWidth() { return kScrollbarWidth; }

Character* Fl_RichTextDisplay::FirstShownLineStart(int& line) const {
    line = 0;
    if (mWordWrap || mTopLine <= 0) return mpFirstChar;
    Character* start = const_cast<Fl_RichTextDisplay*>(this)->GetRowStart(mTopLine);
    if (!start) return mpFirstChar;
    line = mTopLine;
    return start;
}

// A wrapped text has its horizontal bar hidden, and the strip that bar would cover belongs to the
// text.
int Fl_RichTextDisplay::TextAreaHeight() const { return mWordWrap ? h() : h() - kScrollbarWidth; }

// Fl_Widget::resize is called and not Fl_Group::resize, which would scale the bars along with the
// group. They are placed by hand and keep their 20 pixels: with no box frame, a widget of 400 by
// 300 at 0,0 gets the vertical bar at x 380, 280 high. The text is laid out last, as the wrapping
// depends on the new width.
void Fl_RichTextDisplay::resize(int X, int Y, int W, int H) {
    Fl_Widget::resize(X, Y, W, H);
    int dx = Fl::box_dx(box()), dy = Fl::box_dy(box());
    int dw = Fl::box_dw(box()), dh = Fl::box_dh(box());
    mVertScrollbar.resize(X + dx + W - dw - kScrollbarWidth, Y + dy, kScrollbarWidth, H - dh - kScrollbarWidth);
    mHorScrollbar.resize(X + dx, Y + dy + H - dh - kScrollbarWidth, W - dw - kScrollbarWidth, kScrollbarWidth);
    ResizeText();
}

// ================================================================ drawing

void Fl_RichTextDisplay::draw() {
    Fl_Group::draw();

    fl_push_clip(x(), y(), w(), h());
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    draw_box(box(), x(), y(), w(), h(), color());
    fl_pop_clip();

    fl_push_clip(x() + 2, y(), w() - 22, TextAreaHeight());
    // ox and oy turn text coordinates into window coordinates. With 20-pixel rows, a top margin of
    // 20 and mTopLine 10, the cursor of row 10 has y 224 in the text; oy takes 200 off, so its
    // foot is 24 pixels below the widget's top edge.
    const int ox = x() - mHorScrollPos;
    const int oy = y() - mLineHeight * mTopLine;

    // The bar is painted before the nodes so that the glyphs come out on top of it.
    if (mRowHighlighting && mHasCursor) {
        int cx, cy, row;
        ComputeCursorPos(cx, cy, row);
        if (!IsBlankLine()) {
            fl_color(mRowHighlightColor);
            fl_rectf(x(), cy + oy + RowOffset(row) - mLineHeight, w(), mLineHeight);
        }
    }

    // Only a range that Copy, Cut and Delete act on is shown as selected.
    const bool selection = IsTextSelected();
    // i runs along with c so that each node can be compared with the selection. It starts from the
    // row index's answer, so scrolling far down costs no count from the head of the text.
    int i = GetRowPosition(mTopLine);
    for (Character* c = GetRowStart(mTopLine); c; c = c->mpNext, i++) {
        // One row more than fits is drawn, since the last one may be partly visible; the clip cuts
        // off what is too much.
        if (c->mLine > mTopLine + mNumVisibleLines) break;
        c->Draw(ox, oy + RowOffset(c->mLine), selection && mSelectStart <= i && i <= mSelectEnd);
    }
    fl_line_style(0);  // underlines may have left a thick line style

    if (mHasCursor && mShowCursor) {
        int cx, cy, row;
        ComputeCursorPos(cx, cy, row);
        // Counts full rows alone, unlike the loop over the nodes: the cursor is left out on a row
        // that is cut off at the bottom.
        if (row >= mTopLine && row <= mTopLine + mNumVisibleLines - 1) {
            fl_color(FL_BLACK);
            fl_line_style(FL_SOLID, 2);
            const int top = cy + oy + RowOffset(row);
            fl_line(cx + ox, top, cx + ox, top - mLineHeight);
            fl_line_style(0);
        }
    }

    DoDrawCallbacks();
    fl_pop_clip();

    // The fill above painted over the scroll bars.
    mVertScrollbar.damage(FL_DAMAGE_ALL);
    mHorScrollbar.damage(FL_DAMAGE_ALL);
    // update_child draws a child that is both damaged and visible, hence the damage marks just
    // set. A hidden horizontal bar is passed over.
    update_child(mVertScrollbar);
    update_child(mHorScrollbar);
}

// ================================================================ text

// The text goes in as one chain: the rows, the changed lines and the
// layout are brought up to date once, not once per character.
void Fl_RichTextDisplay::AddText(const char* text) {
    // Inserts at the cursor. The current node stays put while the chain is built, so the new nodes
    // all take their attributes from the same node. The cursor moves after the splice, which needs
    // the old place, and before InsertionBookkeeping, which scrolls to the new one.
    if (!text || !*text) return;
    const size_t size = strlen(text);
    Character* first = nullptr;
    Character* last = nullptr;
    for (size_t i = 0; i < size;) {
        // The bytes left are passed along so that a sequence cut short by the end of the string is
        // not read beyond it. The bytes C3 A9 0A become two nodes, one of two bytes and one of
        // one.
        const int length = Utf8::CharacterLength(text + i, size - i);
        Character* c = new Character(text + i, length, this);
        i += static_cast<size_t>(length);
        if (last) last->mpNext = c, c->mpPrev = last;
        else first = c;
        last = c;
    }
    SpliceChain(mpCurrentChar, first, last);
    mpCurrentChar = last;
    InsertionBookkeeping();
}

// The chain becomes part of the text and belongs to the display from here on. A null `last` takes
// the chain to its end. The cursor stays where it is, except that an insertion before the first
// node puts it on the chain's last node.
void Fl_RichTextDisplay::InsertCharacters(Character* after, Character* first, Character* last) {
    if (!first) return;
    SpliceChain(after, first, last);
    InsertionBookkeeping();
}

void Fl_RichTextDisplay::SpliceChain(Character* after, Character* first, Character* last) {
    // Find the chain's end: the given last node, or where the chain stops.
    Character* end = first;
    int count = 0;
    int breaks = 0;
    for (Character* c = first; c; c = c->mpNext) {
        end = c;
        c->mpDisplay = this;
        count++;
        if (c->mChar == '\n') breaks++;
        if (c == last) break;
    }
    // The row index hears of an edit in two steps: here where it happens and how many nodes come
    // in, before a link is changed, and after the layout which node kept its place. An edit that
    // skips either step leaves the index answering for the old text.
    mRows.Changed(after, count);
    RecordEdit(after, 0, breaks);
    if (after) {
        Character* follower = after->mpNext;
        after->mpNext = first;
        first->mpPrev = after;
        end->mpNext = follower;
        if (follower) follower->mpPrev = end;
    } else {
        // Also the case of an empty text: the follower is then null and the chain becomes the
        // whole list.
        Character* follower = mpFirstChar;
        first->mpPrev = nullptr;
        end->mpNext = follower;
        if (follower) follower->mpPrev = end;
        mpFirstChar = first;
        mpCurrentChar = end;
    }
    // Only the rows from the one above the insertion move; the layout stops
    // where the text after it keeps its place.
    Character* from = after ? GetLineStart(after) : nullptr;
    // GetLineStart gives null for the row that opens the text, and the layout then starts at the
    // first node. Passing `end` keeps it from stopping inside the new chain, whose nodes have no
    // settled place yet.
    mRows.RelaidUntil(Character::Relayout(from ? from : mpFirstChar, end));
    TextChanged();
}

void Fl_RichTextDisplay::RecordEdit(const Character* before, int removedBreaks, int addedBreaks) {
    // Without wrapping a node's row is its line; a wrapped text would need a walk to know the line.
    if (mWordWrap) {
        RecordAllLinesChanged();
        return;
    }
    const int line = before ? before->mLine + (before->mChar == '\n' ? 1 : 0) : 0;
    mChangeLog.Edited(line, removedBreaks, addedBreaks);
}

void Fl_RichTextDisplay::RecordAllLinesChanged() { mChangeLog.All(); }

// Acts on growth of the row count and leaves a shrinking one to AfterRowsMoved. A last node on row
// 30 with mTotalLines at 30 makes it 31, because rows count from 0. The widest row is compared
// first, so that typing within it does not touch the horizontal bar.
void Fl_RichTextDisplay::InsertionBookkeeping() {
    Character* lastChar = LastChar();
    int lastRow = lastChar ? lastChar->mLine : 0;
    if (lastRow >= mTotalLines) {
        mTotalLines = lastRow + 1;
        RecalcNumVisibleLines();
        UpdateVertScrollbarValues();
    }
    int widest = GetCharMaxX();
    if (widest != mMaxTextWidth) {
        mMaxTextWidth = widest;
        UpdateHorScrollbarValues();
        redraw();
    }
    KeepCursorRowInView();
}

void Fl_RichTextDisplay::KeepCursorRowInView() { ScrollToVisible(mpCurrentChar); }

// Takes nodes `from` to `to` out and hands them over: the caller owns the chain and has to delete
// or keep it. Its outer links are left as they were, so a walk must stop at *outLast. When nothing
// is cut the two results are not written, so callers set them to null beforehand.
void Fl_RichTextDisplay::CutText(int from, int to, Character** outFirst, Character** outLast) {
    if (from < 0 || to < 0 || from > to) return;
    Character* first = GetChar(from);
    if (!first) return;
    Character* last = first;
    bool holdsCurrent = (first == mpCurrentChar);
    int count = 1;
    int breaks = first->mChar == '\n' ? 1 : 0;
    // A `to` past the end stops at the last node. count starts at 1 for the first node: a cut from
    // 3 to 5 takes two steps and counts 3.
    for (int i = from; i < to && last->mpNext; i++, count++) {
        last = last->mpNext;
        if (last == mpCurrentChar) holdsCurrent = true;
        if (last->mChar == '\n') breaks++;
    }
    Character* before = first->mpPrev;
    Character* after = last->mpNext;
    mRows.Changed(before, -count);
    RecordEdit(before, breaks, 0);
    // The layout starts a row above the cut: its first word may now fit there.
    Character* from_ = before ? GetLineStart(before) : nullptr;
    if (from_ && from_->mpPrev) from_ = GetLineStart(from_->mpPrev);
    if (before) before->mpNext = after;
    else mpFirstChar = after;
    if (after) after->mpPrev = before;
    // A cursor inside the cut falls back to the node before it, or to null, the place before the
    // text. Left alone it would point at a node that is no longer in the list.
    if (holdsCurrent) mpCurrentChar = before;
    if (outFirst) *outFirst = first;
    if (outLast) *outLast = last;
    // The layout has to reach the first node behind the gap: a node before it that keeps its place
    // says nothing about the nodes that moved up. After a cut at the end of the text, the last
    // remaining node is the bound.
    const Character* through = after ? after : before;
    mRows.RelaidUntil(Character::Relayout(from_ ? from_ : mpFirstChar, through));
    AfterRowsMoved();
    TextChanged();
}

// The text is relinked and laid out in full before a node is deleted, so no index or cursor refers
// to the nodes by then. If CutText refuses the range, first stays null and nothing is deleted.
void Fl_RichTextDisplay::DeleteText(int from, int to) {
    Character* first = nullptr;
    Character* last = nullptr;
    CutText(from, to, &first, &last);
    // The cut chain's last node still points into the text: stop there.
    for (Character* c = first; c;) {
        Character* next = (c == last) ? nullptr : c->mpNext;
        delete c;
        c = next;
    }
}

void Fl_RichTextDisplay::DeleteText(Character* first, Character* last) {
    DeleteText(GetCharPos(first), GetCharPos(last));
}

void Fl_RichTextDisplay::DeleteAllText() {
    if (!mpFirstChar) return;
    // The range is cut off at the last node, so the length of the text need not be known.
    DeleteText(0, INT_MAX);
}

// The caller owns the copy. If `to` is null or does not come after `from`, the copy runs to the
// end of the text.
void Fl_RichTextDisplay::CopyCharacters(Character* from, Character* to, Character** out) {
    if (!out) return;
    *out = nullptr;
    Character* tail = nullptr;
    for (Character* c = from; c; c = c->mpNext) {
        Character* copy = new Character(*c);
        // The copy constructor takes over the links of the original, so both are set anew;
        // otherwise the copy would lead back into the text.
        copy->mpPrev = tail;
        copy->mpNext = nullptr;
        if (tail) tail->mpNext = copy;
        else *out = copy;
        tail = copy;
        if (c == to) break;
    }
}

void Fl_RichTextDisplay::WriteToFile(FILE* file) {
    if (!file) return;
    char bytes[Utf8::kMaxSequence];
    for (Character* c = mpFirstChar; c; c = c->mpNext) fwrite(bytes, 1, static_cast<size_t>(c->GetBytes(bytes)), file);
}

// a and b may come in either order, but a negative b gives null, which is how an absent selection
// comes out. GetText(5, 2) returns nodes 2 to 5, four of them; a start past the end returns an
// empty string. The caller releases the result with free().
char* Fl_RichTextDisplay::GetText(int a, int b) {
    if (b < 0) return nullptr;
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    if (lo < 0) lo = 0;
    // Size the copy by the nodes that exist, never by the positions asked for.
    Character* start = GetChar(lo);
    int n = 0;
    for (Character* c = start; c && n <= hi - lo; c = c->mpNext) n++;
    return CopyBytes(start, n);
}

void Fl_RichTextDisplay::ReadAllLines() const {
    // One line exists even in an empty text, and a newline at the very end opens another empty
    // one: "a\n" gives "a" and "".
    mLines.assign(1, std::string());
    for (const Character* c = mpFirstChar; c; c = c->mpNext) {
        if (c->mChar == '\n') mLines.emplace_back();
        else c->AppendBytes(mLines.back());
    }
}

// Lines first..last of the text now were first..last - added before; without
// wrapping a line is a row, whose first node the row index finds.
void Fl_RichTextDisplay::BringLinesUpToDate() const {
    // The log answers for the time since mLinesSeen, so several edits between two readings are
    // made good in one go.
    const ChangedLines::Span span = mChangeLog.Take(mLinesSeen);
    if (span.first > span.last && !span.all) return;
    const int first = span.first, last = span.last, oldLast = span.last - span.added;
    // Whatever the cached lines cannot be patched from is read anew. An oldLast of first - 1 is
    // allowed: no old line is replaced and the new ones are purely inserted.
    if (span.all || mWordWrap || first < 0 || oldLast >= static_cast<int>(mLines.size()) || oldLast < first - 1) {
        ReadAllLines();
        return;
    }
    std::vector<std::string> fresh;
    const Character* c = const_cast<Fl_RichTextDisplay*>(this)->GetRowStart(first);
    for (int line = first; line <= last; line++) {
        fresh.emplace_back();
        // Stops at the newline, which is no part of the line, and the step after it moves on to
        // the next line. Once the nodes have run out, the remaining lines stay empty, as the one
        // after a closing newline must.
        for (; c && c->mChar != '\n'; c = c->mpNext) c->AppendBytes(fresh.back());
        if (c) c = c->mpNext;
    }
    // A keystroke keeps the count of lines: replaced in place, the lines
    // after it are not moved out and back.
    if (fresh.size() == static_cast<size_t>(oldLast + 1 - first)) {
        std::move(fresh.begin(), fresh.end(), mLines.begin() + first);
        return;
    }
    mLines.erase(mLines.begin() + first, mLines.begin() + oldLast + 1);
    mLines.insert(mLines.begin() + first, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
}

// The joined text is kept together with the change log's version, so asking again without an edit
// costs nothing. Newlines go between lines and not after the last, which gives back exactly what
// the nodes hold: "a" and "" become "a\n". The reference shows new contents once a later call
// follows an edit.
const std::string& Fl_RichTextDisplay::Text() const {
    if (mTextSeen == mChangeLog.Version()) return mText;
    BringLinesUpToDate();
    mText.clear();
    for (size_t i = 0; i < mLines.size(); i++) {
        if (i > 0) mText += '\n';
        mText += mLines[i];
    }
    mTextSeen = mChangeLog.Version();
    return mText;
}

int Fl_RichTextDisplay::LineCount() const {
    BringLinesUpToDate();
    return static_cast<int>(mLines.size());
}

const std::vector<std::string>& Fl_RichTextDisplay::Lines() const {
    BringLinesUpToDate();
    return mLines;
}

const std::string& Fl_RichTextDisplay::Line(int line) const {
    // Static, because the function returns a reference, which must outlive the call for a line
    // that does not exist too.
    static const std::string kNone;
    BringLinesUpToDate();
    return line >= 0 && line < static_cast<int>(mLines.size()) ? mLines[static_cast<size_t>(line)] : kNone;
}

// ================================================================ attributes

namespace {

// Calls fn on every node from position from to to (inclusive, clamped at the
// end of the text); nothing when from is negative or past the end.
template <class Fn>
void ForRange(Fl_RichTextDisplay* d, int from, int to, Fn fn) {
    // fn runs on the node at `to` before the loop stops, so 2 to 4 is three calls. It must not
    // delete its node, whose mpNext is read afterwards.
    if (from < 0 || to < from) return;
    Character* c = d->GetChar(from);
    for (int i = from; c; c = c->mpNext) {
        fn(c);
        if (i++ == to) break;
    }
}

}  // namespace

// A colour changes no width, so nothing is laid out again. The redraw is left to the caller.
void Fl_RichTextDisplay::SetColor(int from, int to, unsigned int color) {
    ForRange(this, from, to, [color](Character* c) { c->mColor = color; });
}

void Fl_RichTextDisplay::SetBackColor(int from, int to, unsigned int color) {
    ForRange(this, from, to, [color](Character* c) { c->mBackColor = color; });
}

void Fl_RichTextDisplay::RemoveBackColor(int from, int to) {
    // A background equal to the display's color() counts as none, so removing one means storing
    // that colour.
    Fl_Color back = color();
    ForRange(this, from, to, [back](Character* c) { c->mBackColor = back; });
}

// A style can change widths and with them every later row, so the whole text is laid out once
// after the last node is changed. A start outside the text returns first and spares that work. The
// setters for toggled and single styles, font and size follow the same pattern.
void Fl_RichTextDisplay::SetStyle(int from, int to, int style) {
    if (from < 0 || !GetChar(from)) return;
    ForRange(this, from, to, [style](Character* c) { c->SetStyle(style); });
    ResizeText();
}

void Fl_RichTextDisplay::ToggleStyle(int from, int to, int style) {
    if (from < 0 || !GetChar(from)) return;
    ForRange(this, from, to, [style](Character* c) { c->ToggleStyle(style); });
    ResizeText();
}

void Fl_RichTextDisplay::SetSingleStyle(int from, int to, int style, bool on) {
    if (from < 0 || !GetChar(from)) return;
    ForRange(this, from, to, [style, on](Character* c) { c->SetSingleStyle(style, on); });
    ResizeText();
}

void Fl_RichTextDisplay::SetFont(int from, int to, int face) {
    if (from < 0 || !GetChar(from)) return;
    ForRange(this, from, to, [face](Character* c) { c->SetFontFace(face); });
    ResizeText();
}

void Fl_RichTextDisplay::SetSize(int from, int to, int size) {
    if (from < 0 || !GetChar(from)) return;
    ForRange(this, from, to, [size](Character* c) { c->SetFontSize(size); });
    ResizeText();
}

// ================================================================ layout and scrolling

void Fl_RichTextDisplay::RecalcCharPositions() {
    // The index is emptied before the first node is placed, because its rows describe the layout
    // being replaced.
    mRows.Clear();
    RecordAllLinesChanged();  // a new layout: any row may have moved
    for (Character* c = mpFirstChar; c;) {
        Character* next = nullptr;
        // UpdatePosition says where to go on; the loop follows that answer and not mpNext.
        c->UpdatePosition(&next);
        c = next;
    }
}

int Fl_RichTextDisplay::RecalcNumVisibleLines() {
    // Each comparison counts as 1 or 0, so a room is subtracted just when it is in use. With h()
    // 300, a bottom margin of 5 and 20-pixel rows, 275 / 20 gives 13 rows; one room of 40 pixels
    // leaves 235 and 11 rows.
    const int room = (mRoomRows[0] >= 0) * mRoomHeight + (mRoomRows[1] >= 0) * mRoomHeight;
    mNumVisibleLines = mLineHeight > 0 ? (h() - mBottomMargin - kScrollbarWidth - room) / mLineHeight : 0;
    if (mNumVisibleLines < 0) mNumVisibleLines = 0;
    return mNumVisibleLines;
}

int Fl_RichTextDisplay::AdjustTopLine() {
    // Keeps the view from hanging past the end: 30 rows, 13 visible and a top row of 25 move the
    // top to 17. A text shorter than the view would give a negative row, hence the 0.
    if (mTopLine + mNumVisibleLines >= mTotalLines) {
        mTopLine = mTotalLines - mNumVisibleLines;
        if (mTopLine < 0) mTopLine = 0;
    }
    return mNumVisibleLines;
}

void Fl_RichTextDisplay::RecalcTotalLines() {
    const int rows = mRows.RowCount(mpFirstChar);
    // An empty text still has one row, the one the cursor stands on.
    mTotalLines = rows > 0 ? rows : 1;
}

void Fl_RichTextDisplay::RecalcMaxTextWidth() { mMaxTextWidth = GetCharMaxX(); }

int Fl_RichTextDisplay::GetCharMaxX() { return mRows.Widest(mpFirstChar); }

// To be called after anything that may move every row, such as a new widget size or new glyph
// widths.
void Fl_RichTextDisplay::ResizeText() {
    RecalcCharPositions();
    AfterRowsMoved();
}

// The row count, the scroll ranges and the widest row after the layout changed.
void Fl_RichTextDisplay::AfterRowsMoved() {
    // The order matters: AdjustTopLine needs both the row count and the visible rows, and the
    // scroll bar shows the top row that comes out of it. The widest row is of use just to the
    // horizontal bar, which wrapped text does not show.
    RecalcTotalLines();
    RecalcNumVisibleLines();
    AdjustTopLine();
    UpdateVertScrollbarValues();
    if (!mWordWrap) {
        RecalcMaxTextWidth();
        UpdateHorScrollbarValues();
    }
    redraw();
}

void Fl_RichTextDisplay::SetWordWrap(bool on) {
    mWordWrap = on;
    ShowHorScrollbarIfUnwrapped();
    // Wrapped text starts at the left edge, and with the bar hidden the user could not scroll a
    // leftover offset away.
    if (on) mHorScrollPos = 0;
    RecalcCharPositions();
    RecalcTotalLines();
    AdjustTopLine();
    UpdateVertScrollbarValues();
    if (mpFirstChar) {
        RecalcMaxTextWidth();
        UpdateHorScrollbarValues();
    }
    redraw();
}

void Fl_RichTextDisplay::SetTextScale(int sizeChange, int lineHeight, int topMargin) {
    mSizeChange = sizeChange;
    // Pixels are divided by the row height to find rows, so it has to stay at least 1.
    mLineHeight = lineHeight > 0 ? lineHeight : 1;
    mTopMargin = topMargin;
    // Each node measures itself again; one relayout of the whole text then
    // places every row anew (relaying out after each node would be quadratic).
    for (Character* c = mpFirstChar; c; c = c->mpNext) c->Measure();
    ResizeText();
}

// Sets the bar and, with a pair, brings both displays to the same range and top row, so that they
// scroll together. Both take the larger row count: 40 rows here and 55 there make 55 for both. The
// pair follows this display's top row.
void Fl_RichTextDisplay::UpdateVertScrollbarValues() {
    Fl_RichTextDisplay* pair = mpPair;
    if (!pair) {
        mVertScrollbar.scrollvalue(mTopLine, mNumVisibleLines, 0, mTotalLines);
        return;
    }
    int pairTotalBefore = pair->mTotalLines;
    int pairTopBefore = pair->mTopLine;
    // The pair counts its own rows first, since its total may still hold a larger number taken
    // over from this display earlier.
    pair->RecalcTotalLines();
    if (pair->mTotalLines > mTotalLines) mTotalLines = pair->mTotalLines;
    else if (pair->mTotalLines < mTotalLines) pair->mTotalLines = mTotalLines;
    if (pair->mTopLine != mTopLine) pair->mTopLine = mTopLine;
    mVertScrollbar.scrollvalue(mTopLine, mNumVisibleLines, 0, mTotalLines);
    if (pair->mTotalLines != pairTotalBefore || pair->mTopLine != pairTopBefore) {
        // The pair's bar is set directly. Calling the pair's own UpdateVertScrollbarValues would
        // call back here without end if the two are paired both ways.
        pair->mVertScrollbar.scrollvalue(pair->mTopLine, pair->mNumVisibleLines, 0, pair->mTotalLines);
        pair->redraw();
    }
}

// Three rows a notch of the wheel, as desktop programs scroll; the arrows
// keep one row a click.
int Fl_RichTextDisplay::ScrollByWheel() {
    const int kWheelRows = 3;
    // Fl_Scrollbar multiplies the wheel's movement by its linesize. Going through the bar keeps
    // its limits and its callback, which moves the pair as well.
    mVertScrollbar.linesize(kWheelRows);
    const int used = mVertScrollbar.handle(FL_MOUSEWHEEL);
    mVertScrollbar.linesize(1);
    return used;
}

void Fl_RichTextDisplay::UpdateHorScrollbarValues() {
    mHorScrollbar.linesize(mLineHeight);  // an arrow click moves as far as a row is high, not one pixel
    // The farthest offset that still fills the view: a text 900 wide in a widget of 400 allows 900
    // - 380 = 520. For a narrow text the limit is negative, so the clamp to 0 has to come second.
    int limit = mMaxTextWidth - (w() - kScrollbarWidth);
    if (mHorScrollPos > limit) mHorScrollPos = limit;
    if (mHorScrollPos < 0) mHorScrollPos = 0;
    mHorScrollbar.scrollvalue(mHorScrollPos, w() - kScrollbarWidth, 0, mMaxTextWidth);
}

void Fl_RichTextDisplay::vertScrollbar_cb(Fl_Scrollbar* bar, Fl_RichTextDisplay* display) {
    display->mTopLine = static_cast<int>(bar->value());
    display->redraw();
    Fl_RichTextDisplay* pair = display->mpPair;
    // Setting the value of the pair's bar does not run its callback, so the two displays do not
    // keep answering each other.
    if (pair) {
        pair->mTopLine = display->mTopLine;
        pair->mVertScrollbar.value(display->mTopLine);
        pair->redraw();
    }
}

void Fl_RichTextDisplay::horScrollbar_cb(Fl_Scrollbar* bar, Fl_RichTextDisplay* display) {
    display->mHorScrollPos = static_cast<int>(bar->value());
    display->redraw();
}

// Moves the view by the least that brings the row in: with top row 0 and 13 visible rows, row 13
// makes the top row 1. A newline counts for the row below, where the cursor behind it stands. A
// row already in view changes nothing.
void Fl_RichTextDisplay::ScrollToVisible(Character* c) {
    int row = c ? c->mLine + (c->mChar == '\n' ? 1 : 0) : 1;
    if (row < mTopLine) {
        mTopLine = row;
    } else if (row >= mTopLine + mNumVisibleLines) {
        mTopLine = row - mNumVisibleLines + 1;
    } else {
        return;
    }
    UpdateVertScrollbarValues();
}

// ================================================================ positions and nodes

Character* Fl_RichTextDisplay::GetChar(int pos) { return mRows.NodeAt(mpFirstChar, pos); }

// The lookups from position or row to node and back all go through mRows, which is given the head
// of the list with each question. Their answers are right as long as each edit and layout has been
// reported to it.
Character* Fl_RichTextDisplay::LastChar() { return mRows.Last(mpFirstChar); }

Character* Fl_RichTextDisplay::GetRowStart(int row) { return mRows.RowStart(mpFirstChar, row); }

int Fl_RichTextDisplay::GetRowPosition(int row) { return mRows.RowPosition(mpFirstChar, row); }

int Fl_RichTextDisplay::GetCharPos(Character* c) { return mRows.PositionOf(mpFirstChar, c); }

// A node not in the text counts as the position after the last.
int Fl_RichTextDisplay::GetCharNum(Character* c) {
    if (!c) return -1;
    const int pos = GetCharPos(c);
    if (pos >= 0) return pos;
    Character* last = LastChar();
    return last ? GetCharPos(last) + 1 : 0;
}

// ================================================================ cursor

void Fl_RichTextDisplay::ComputeCursorPos(int& x, int& y, int& line) {
    // The cursor stands behind its node, and null means before the first. Behind a newline it
    // shows at the start of the next row. The last node of a wrapped row fits two places, the end
    // of its row and the start of the next, and mCursorPlacement tells which is meant.
    Character* cur = mpCurrentChar;
    if (!cur) {
        line = 0;
        x = mLeftMargin;
    } else if (cur->mChar == '\n' || (EndsRow(cur) && mCursorPlacement == CURSOR_AT_LINE_START)) {
        line = cur->mLine + 1;
        x = mLeftMargin;
    } else {
        line = cur->mLine;
        x = cur->mX + cur->mWidth;
    }
    // y is the foot of the cursor, which draw() takes up by one row height. Row 2 with the default
    // sizes gives 2 * 20 + 20 + 4 = 64.
    y = line * mLineHeight + mTopMargin + 4;
}

void Fl_RichTextDisplay::GetCursorPos(int& x, int& y, int& line) {
    // Without a cursor the three results are not written, so the caller has to give them values
    // beforehand.
    if (mHasCursor) ComputeCursorPos(x, y, line);
}

int Fl_RichTextDisplay::GetCursorLine() {
    if (!mHasCursor || !mpCurrentChar) return 0;
    int x, y, line;
    ComputeCursorPos(x, y, line);
    return line;
}

void Fl_RichTextDisplay::SetCursorLine(int row) {
    mCursorPlacement = CURSOR_NORMAL;
    Character* c = GetRowStart(row);
    // On a blank row the first node is the row's own newline, and a cursor behind it would show
    // one row lower; the node before it is taken, null on the first row. On other rows the cursor
    // lands behind the first character. A row that does not exist leaves the cursor where it was.
    if (c) mpCurrentChar = (c->mChar == '\n') ? c->mpPrev : c;
}

bool Fl_RichTextDisplay::IsCursorAtLineStart() {
    Character* cur = mpCurrentChar;
    return !cur || cur->mChar == '\n' || (EndsRow(cur) && mCursorPlacement == CURSOR_AT_LINE_START);
}

// Excludes IsCursorAtLineStart: at the end of a wrapped row the placement decides which of the two
// holds. A cursor behind a newline is at a start and not at an end.
bool Fl_RichTextDisplay::IsCursorAtLineEnd() {
    Character* cur = mpCurrentChar;
    if (!cur || cur->mChar == '\n') return false;
    return EndsRow(cur) && mCursorPlacement != CURSOR_AT_LINE_START;
}

bool Fl_RichTextDisplay::IsBlankLine() {
    Character* cur = mpCurrentChar;
    bool atStart = (mCursorPlacement == CURSOR_AT_LINE_START);
    int x, y, row = 0;
    if (mHasCursor) ComputeCursorPos(x, y, row);
    if (!cur) return !atStart;
    // A cursor that shows on another row than its node is at the start of the next one. If the
    // next node is a newline, that row holds nothing else.
    if (cur->mLine != row && cur->mpNext && cur->mpNext->mChar == '\n') return true;
    if (cur->mChar == '\n') return !atStart;
    if (EndsRow(cur)) return !atStart;
    return false;
}

// ================================================================ words

int Fl_RichTextDisplay::GetWordStart(int pos) {
    Character* c = GetChar(pos);
    if (!c) return -1;
    // The first white space going back marks the start, the node at pos included: in "ab cd"
    // position 4 gives 3, and so does 2, the space itself.
    for (int i = pos; c; c = c->mpPrev, i--)
        if (c->IsWhiteSpace()) return i + 1;
    return 0;
}

Character* Fl_RichTextDisplay::GetWordStartChar(int pos) { return GetWordStartChar(GetChar(pos)); }

// Looks at the nodes before c and not at c itself. From the space in "ab cd" it therefore goes
// back to the a, where GetWordStart would give the position after the space.
Character* Fl_RichTextDisplay::GetWordStartChar(Character* c) {
    if (!c) return nullptr;
    while (c->mpPrev && !c->mpPrev->IsWhiteSpace()) c = c->mpPrev;
    return c;
}

// Runs over letters, while GetWordStart runs back to white space. On a node that is no letter the
// result is pos - 1: for the space in "ab cd" the start is 3 and the end 1, a range IsTextSelected
// turns down.
int Fl_RichTextDisplay::GetWordEnd(int pos) {
    Character* c = GetChar(pos);
    if (!c) return -1;
    int i = pos;
    for (; c && IsLetter(c); c = c->mpNext) i++;
    return i - 1;
}

Character* Fl_RichTextDisplay::GetWordEndChar(Character* c) {
    if (!c) return nullptr;
    while (c->mpNext && !c->mpNext->IsWhiteSpace()) c = c->mpNext;
    return c;
}

// The letters around the cursor's node, or -1 for both when that node is no letter. In "the cat" a
// cursor on the a at 5 gives 4 to 6. Both results are written at the end, so they are never half
// set.
void Fl_RichTextDisplay::GetCurrentWord(int& start, int& end) {
    start = end = -1;
    Character* cur = mpCurrentChar;
    if (!cur || !IsLetter(cur)) return;
    int pos = GetCharPos(cur);
    if (pos < 0) return;
    int s = pos;
    for (Character* c = cur->mpPrev; c && IsLetter(c); c = c->mpPrev) s--;
    int e = pos;
    for (Character* c = cur->mpNext; c && IsLetter(c); c = c->mpNext) e++;
    start = s;
    end = e;
}

// A cursor just before a word has a node in front of it that is no letter; then the word that
// follows is taken. In "the cat" a cursor behind the space at 3 gives 4 to 6.
void Fl_RichTextDisplay::GetWordAtCursor(int& start, int& end) {
    GetCurrentWord(start, end);
    if (start >= 0) return;
    Character* next = mpCurrentChar ? mpCurrentChar->mpNext : mpFirstChar;
    if (!next || !IsLetter(next)) return;
    const int s = mpCurrentChar ? GetCharPos(mpCurrentChar) + 1 : 0;
    int e = s;
    for (Character* c = next->mpNext; c && IsLetter(c); c = c->mpNext) e++;
    start = s;
    end = e;
}

// ================================================================ rows

int Fl_RichTextDisplay::GetLineStart(int pos) {
    Character* c = GetChar(pos);
    if (!c) return -1;
    int i = pos;
    for (; c->mpPrev && c->mpPrev->mLine == c->mLine; c = c->mpPrev) i--;
    return i;
}

Character* Fl_RichTextDisplay::GetLineStart(Character* c) {
    if (!c) return nullptr;
    while (c->mpPrev && c->mpPrev->mLine == c->mLine) c = c->mpPrev;
    // Null for the first row of the text as well as for a null node. Callers take it as the order
    // to start at mpFirstChar.
    return c->mpPrev ? c : nullptr;
}

// The newline that ends a row is on it, so the range from GetLineStart to GetLineEnd takes it in.
int Fl_RichTextDisplay::GetLineEnd(int pos) {
    Character* c = GetChar(pos);
    if (!c) return -1;
    int i = pos;
    for (; c->mpNext && c->mpNext->mLine == c->mLine; c = c->mpNext) i++;
    return i;
}

Character* Fl_RichTextDisplay::GetLineEnd(Character* c) {
    if (!c) return nullptr;
    while (c->mpNext && c->mpNext->mLine == c->mLine) c = c->mpNext;
    return c;
}

// Returns the position of the first node on the cursor's row, or row 0 without a cursor, and on
// request a copy of the row with its newline, which the caller frees. A row without nodes, such as
// the one behind a closing newline, gives -1 and a null text.
int Fl_RichTextDisplay::GetCurrentLine(char** text) {
    if (text) *text = nullptr;
    int x, y, row = 0;
    if (mHasCursor) ComputeCursorPos(x, y, row);
    Character* first = GetRowStart(row);
    if (!first) return -1;
    const int pos = GetRowPosition(row);
    int n = 0;
    for (Character* c = first; c && c->mLine == row; c = c->mpNext) n++;
    if (text) {
        *text = CopyBytes(first, n);
        if (!*text) return -1;
    }
    return pos;
}

// ================================================================ search

void Fl_RichTextDisplay::FindTextA(const char* str, int from, int& start, int& end) {
    start = end = -1;
    if (!str || from < 0) return;
    Character* first = nullptr;
    Character* last = nullptr;
    Character* c = GetChar(from);
    if (!c) return;
    FindTextA(str, c, &first, &last);
    if (!first) return;
    // Counts on from `from` and not from the head, and carries the same counter from the first
    // node of the match to its last: "aab" in "xaab", searched from 0, gives 1 and 3.
    int i = from;
    for (; c && c != first; c = c->mpNext) i++;
    start = i;
    for (; c && c != last; c = c->mpNext) i++;
    end = i;
}

void Fl_RichTextDisplay::FindTextA(const char* str, Character* from, Character** first, Character** last) {
    // With one of these pointers null the results are not written; past this test they are null
    // until a match is found.
    if (!from || !first || !last) return;
    *first = *last = nullptr;
    if (!str) return;
    size_t len = strlen(str);
    if (len == 0) return;
    // Each node is tried as a start in turn: after a mismatch the next try
    // starts one node after the last start, so that "aab" is found in "aaab".
    for (Character* start = from; start; start = start->mpNext) {
        size_t matched = 0;
        for (Character* c = start; c; c = c->mpNext) {
            // The length is checked before the bytes are compared, so that Holds is not asked
            // about bytes past the end of str. A node matches with all its bytes or not at all.
            if (matched + c->Length() > len || !c->Holds(str + matched, c->Length())) break;
            matched += c->Length();
            if (matched == len) {
                *first = start;
                *last = c;
                return;
            }
        }
    }
}

// ================================================================ selection and clipboard

void Fl_RichTextDisplay::SelectText(int start, int end) {
    // Stores the range as given. The cursor goes behind its last character but is not shown while
    // the selection is.
    mSelectStart = start;
    mSelectEnd = end;
    mpCurrentChar = GetChar(end);
    mShowCursor = false;
}

void Fl_RichTextDisplay::SelectText(Character* first, Character* last) {
    SelectText(GetCharPos(first), GetCharPos(last));
}

// A range of equal ends is one selected character. No selection is -1 and -1, and a range whose
// end lies before its start counts as none too.
bool Fl_RichTextDisplay::IsTextSelected() { return mSelectStart >= 0 && mSelectStart <= mSelectEnd; }

void Fl_RichTextDisplay::GetSelectedRange(int& start, int& end) {
    start = mSelectStart;
    end = mSelectEnd;
}

void Fl_RichTextDisplay::CopySelectedToClipboard() {
    if (!IsTextSelected()) return;
    char* text = GetText(mSelectStart, mSelectEnd);
    if (!text) return;
    // The last argument picks the target: 1 is the clipboard, 0 the selection buffer filled by
    // CopyToSelectionBuffer. FLTK takes its own copy, so the text can be freed at once.
    Fl::copy(text, static_cast<int>(strlen(text)), 1);
    free(text);
}

void Fl_RichTextDisplay::CopyToSelectionBuffer() {
    char* text = GetText(mSelectStart, mSelectEnd);
    if (!text) return;
    Fl::copy(text, static_cast<int>(strlen(text)), 0);
    free(text);
}

// ================================================================ mouse

int Fl_RichTextDisplay::ConvertPixelToCharPos(int mx, int my, bool& past) {
    // `past` is set when the pixel lies beyond the nodes, so that a click beside a link is not
    // taken for one on it.
    past = false;
    if (mLineHeight <= 0) return 0;
    int row = GetRowAt(my);
    past = (row >= mTotalLines);
    if (!mpFirstChar) return 0;
    if (row < 0) {
        past = true;
        return -1;
    }
    Character* c = GetRowStart(row);
    int pos = GetRowPosition(row);
    if (!c) {  // below the last row
        past = true;
        c = LastChar();
        // The last node is the nearest answer here; ConvertPixelToCursorPos turns it into the
        // place behind that node.
        return GetCharPos(c);
    }
    const int tx = mx - x() + mHorScrollPos;
    for (;;) {
        if (c->mLine != row) {  // right of the row's end
            past = true;
            // pos has already stepped onto the next row, so the row's last node is one back.
            return pos - 1;
        }
        // The middle of a node divides it: with mX 100 and width 10, tx 104 gives this node and
        // 106 the next. Callers put the cursor behind the node before the answer, so it lands at
        // the nearer edge.
        if (tx <= c->mX + c->mWidth / 2) return pos;
        if (!c->mpNext) {  // right of the last node of the text
            if (c->mX + c->mWidth / 2 < mx - x()) past = true;
            return pos + 1;
        }
        c = c->mpNext;
        pos++;
    }
}

int Fl_RichTextDisplay::ConvertPixelToCursorPos(int mx, int my, bool& past) {
    int pos = ConvertPixelToCharPos(mx, my, past);
    Character* last = LastChar();
    // A click below the text means its very end. In a text of 10 characters the character position
    // is 9 and the cursor position 10, and the cursor then goes on node 9.
    if (last && past && GetRowAt(my) > last->mLine) pos = GetCharPos(last) + 1;
    return pos;
}

// Rounded down: above the view, truncation toward zero would give the row
// below the one under the pixel.
int Fl_RichTextDisplay::GetRowAt(int my) {
    if (mLineHeight <= 0) return mTopLine;
    int dy = my - y();
    // With 20-pixel rows, -1 to -20 give the row above the top one and -21 the second above: (21 +
    // 19) / 20 is 2.
    if (dy < 0) return -((-dy + mLineHeight - 1) / mLineHeight) + mTopLine;
    // Rows below a room sit lower; a point in a room belongs to the row above it.
    for (int room : mRoomRows) {
        // Relies on the ascending order kept by SetRoomBelowRows. Each room passed is taken off
        // dy, so the next is again measured in plain rows. With top row 0, 20-pixel rows and 40
        // pixels below row 2, the room begins at 60: dy 70 belongs to row 2, and dy 105 becomes
        // 65, row 3. An unused -1 is skipped by this test.
        if (room < mTopLine) continue;
        const int roomTop = (room + 1 - mTopLine) * mLineHeight;
        if (dy < roomTop) break;
        if (dy < roomTop + mRoomHeight) return room;
        dy -= mRoomHeight;
    }
    return dy / mLineHeight + mTopLine;
}

int Fl_RichTextDisplay::SetMouseCursor(int event) {
    Fl_Window* win = window();
    if (!active_r() || !win) return 0;
    Fl_Cursor shape = FL_CURSOR_DEFAULT;
    if (Fl::event_inside(x(), y(), w() - kScrollbarWidth, TextAreaHeight())) {
        bool past = false;
        Character* c = GetChar(ConvertPixelToCharPos(Fl::event_x(), Fl::event_y(), past));
        // The hand shows over the linked character itself and not in the empty space beside it,
        // the same rule a click follows. After a key press the pointer is hidden so as not to
        // cover the text.
        if (c && c->mpHyperlink && !past) shape = FL_CURSOR_HAND;
        else shape = (event == FL_KEYDOWN) ? FL_CURSOR_NONE : FL_CURSOR_INSERT;
    }
    win->cursor(shape, FL_BLACK, FL_WHITE);
    return 1;
}

int Fl_RichTextDisplay::handle(int event) {
    // The selection colour shows whether the display has the focus.
    if (event == FL_FOCUS || event == FL_UNFOCUS) redraw();
    bool inside = Fl::event_inside(x(), y(), w() - kScrollbarWidth, TextAreaHeight());
    // A selection drag that began in the text goes on when the mouse leaves
    // the text area; presses on the scroll bars make them the pushed widget.
    if ((event == FL_DRAG || event == FL_RELEASE) && Fl::pushed() == this) inside = true;
    // Events outside the text area go to the children, which is how the scroll bars get theirs.
    // Entering and leaving are handled in any case, so that the pointer's shape is put right at
    // the edge.
    if (!inside && event != FL_ENTER && event != FL_LEAVE) {
        if (event == FL_MOVE) return SetMouseCursor(FL_MOVE);
        return Fl_Group::handle(event);
    }
    switch (event) {
        case FL_ENTER:
        case FL_LEAVE:
        case FL_MOVE:
        case FL_HIDE:
            return SetMouseCursor(event);
        case FL_MOUSEWHEEL:
            return Fl::event_dy() ? ScrollByWheel() : 0;
        case FL_PUSH:
            return handlePush();
        case FL_DRAG:
            return handleDrag();
        case FL_RELEASE:
            return handleRelease();
        default:
            return 0;
    }
}

int Fl_RichTextDisplay::handlePush() {
    if (Fl::event_key() == FL_Button + 3) return 1;
    SetMouseCursor(FL_PUSH);
    if (Fl::focus() != this) {
        // Fl::focus tells the old widget that it lost the focus but sends nothing to the new one,
        // hence the direct call that follows.
        Fl::focus(this);
        handle(FL_FOCUS);
    }
    if (Fl_Group::handle(FL_PUSH)) return 1;
    if (Fl::event_state() & FL_SHIFT) {
        // Extend the selection from the last press. The press is taken, so
        // that the release reaches this widget and fills the selection buffer.
        handle(FL_DRAG);
        return 1;
    }

    bool past = false;
    int pos = ConvertPixelToCursorPos(Fl::event_x(), Fl::event_y(), past);
    // Kept for the drag and release that follow: the anchor is the fixed end of a selection,
    // mDragPos its latest moving end.
    mDragAnchor = mDragPos = pos;
    if (IsTextSelected() && mSelectStart <= pos && pos <= mSelectEnd) {
        mDragState = -1;  // a drag-and-drop of the selection may follow
        return 1;
    }
    // 0 for a single press, 1 for a double one, 2 for a triple one. The third press does nothing
    // more here, as the release selects the row.
    mDragState = Fl::event_clicks();
    if (mDragState == 0) {
        mSelectStart = mSelectEnd = -1;
        Fl::copy("", 0, 0);
        if (mHasCursor) {
            mShowCursor = true;
            int at = ConvertPixelToCursorPos(Fl::event_x(), Fl::event_y(), past);
            // `at` names the gap before a node, and the cursor's node is the one left of the gap:
            // a click on the left half of node 5 puts it on node 4.
            mpCurrentChar = GetChar(at - 1);
            if (mpCurrentChar && mpCurrentChar->mpHyperlink && !past) mpCurrentChar->mpHyperlink->Navigate();
            if (mpPair && mRowHighlighting) ResyncRowHighlighting();
        }
    } else if (mDragState == 1) {
        SelectWordAt(pos);
    }
    redraw();
    return 1;
}

void Fl_RichTextDisplay::SelectWordAt(int pos) {
    if (!GetChar(pos)) {
        mSelectStart = mSelectEnd = mDragAnchor = mDragPos = -1;
        return;
    }
    mSelectStart = GetWordStart(pos);
    mSelectEnd = GetWordEnd(pos);
    mShowCursor = false;
    // Dragging on after a double click extends from the start of the word and not from the place
    // that was pressed.
    mDragAnchor = mDragPos = mSelectStart;
}

void Fl_RichTextDisplay::SelectRowAt(int pos) {
    if (!GetChar(pos)) {
        mSelectStart = mSelectEnd = -1;
        return;
    }
    mSelectStart = GetLineStart(pos);
    mSelectEnd = GetLineEnd(pos);
}

int Fl_RichTextDisplay::handleDrag() {
    if (Fl::event_key() == FL_Button + 3) return 1;
    if (mDragState == -1) {
        // A small movement still counts as a click, so an unsteady hand does not start a
        // drag-and-drop.
        if (Fl::event_is_click()) return 1;
        if (Fl::option(Fl::OPTION_DND_TEXT)) {
            // Fl::dnd drags what the selection buffer holds, so the buffer has to be filled first.
            CopyToSelectionBuffer();
            Fl::dnd();
        }
        return 1;
    }
    bool past = false;
    // Below the last row the drag reaches the text's end, as a click there does.
    int pos = ConvertPixelToCursorPos(Fl::event_x(), Fl::event_y(), past);
    mDragPos = pos;
    SelectDragRange(pos);
    mShowCursor = false;
    if (mpPair && mRowHighlighting) ResyncRowHighlighting();
    redraw();
    return 0;
}

// The range is clamped to the text: above the first row it starts at the
// first character, past the end it stops at the last, and the cursor stays
// in the text. A range left empty by that is no selection. Without a press
// to extend from (a Shift-click first of all), the cursor is the anchor.
void Fl_RichTextDisplay::SelectDragRange(int pos) {
    if (pos < 0) pos = 0;
    const int last = mpFirstChar ? GetCharPos(LastChar()) : -1;
    const int anchor = mDragAnchor >= 0 ? mDragAnchor : GetCharPos(mpCurrentChar) + 1;
    int start = anchor, end = pos;
    if (pos < anchor) {
        start = pos;
        // Going left, the anchor's own character stays out: anchor 5 and pos 2 select 2 to 4,
        // while pos 8 selects 5 to 8.
        end = anchor - 1;
    }
    if (end > last) end = last;
    if (end < start) start = end = -1;
    mSelectStart = start;
    mSelectEnd = end;
    mpCurrentChar = GetChar(pos > last ? last : pos);
}

int Fl_RichTextDisplay::handleRelease() {
    bool shift = (Fl::event_state() & FL_SHIFT) != 0;
    // Holds for a click inside a selection. After a plain press elsewhere the selection is -1 and
    // -1, and mDragPos would have to be -2 or less, so that case goes on below.
    if (Fl::event_is_click() && Fl::event_clicks() == 0 && !shift && mDragPos >= mSelectStart &&
        mDragPos <= mSelectEnd - 1) {
        // The press that armed a drag-and-drop ended without dragging;
        // no drag-and-drop is armed any more, so a Shift-click extends.
        mDragState = 0;
        mSelectStart = mSelectEnd = -1;
        if (mHasCursor) {
            mShowCursor = true;
            bool past = false;
            mpCurrentChar = GetChar(ConvertPixelToCharPos(Fl::event_x(), Fl::event_y(), past));
        }
        redraw();
        return 1;
    }
    if (Fl::event_clicks() == 2 && Fl::event_key() == FL_Button + 1) {
        SelectRowAt(mDragAnchor);
        redraw();  // the row selection must show at once
    }
    mDragState = 0;
    // After the row selection, so that a triple click puts the whole row into the buffer.
    if (mSelectEnd >= 0) CopyToSelectionBuffer();
    return 1;
}

// ================================================================ pairing and row highlighting

void Fl_RichTextDisplay::SetPair(Fl_RichTextDisplay* other) {
    // Links one way: for scrolling to work from both sides the other display needs its own
    // SetPair. The pointer is not owned, and it has to be set to null before the other display is
    // deleted.
    mpPair = other;
    UpdateVertScrollbarValues();
}

void Fl_RichTextDisplay::ResyncPair() { UpdateVertScrollbarValues(); }

void Fl_RichTextDisplay::SetRoomBelowRows(int first, int second, int height) {
    // A negative row becomes -1, no room, and the same row twice counts once. A call with -1 and 4
    // is stored as 4 and -1. The comparison with the stored values comes after this, so another
    // spelling of the same rooms causes no redraw.
    if (first < 0) first = -1;
    if (second < 0 || second == first) second = -1;
    if (second >= 0 && (first < 0 || second < first)) std::swap(first, second);  // ascending, -1 last
    if (first < 0) height = 0;
    if (first == mRoomRows[0] && second == mRoomRows[1] && height == mRoomHeight) return;
    mRoomRows[0] = first;
    mRoomRows[1] = second;
    mRoomHeight = height;
    RecalcNumVisibleLines();
    redraw();
}

int Fl_RichTextDisplay::RowOffset(int row) const {
    // A room moves the rows below it and not its own row. With 40 pixels below rows 2 and 5, row 6
    // sits 80 lower, or 40 once row 2 has scrolled out at the top. GetRowAt undoes the same sum,
    // so a change here needs one there.
    int offset = 0;
    for (int room : mRoomRows)
        if (room >= mTopLine && room < row) offset += mRoomHeight;
    return offset;
}

void Fl_RichTextDisplay::SetRowHighlighting(bool on) {
    mRowHighlighting = on;
    redraw();
}

void Fl_RichTextDisplay::ResyncRowHighlighting() {
    Fl_RichTextDisplay* pair = mpPair;
    if (!pair || !mRowHighlighting) return;
    Character* cur = mpCurrentChar;
    // The row comes out as in ComputeCursorPos, so the pair highlights the row on which the cursor
    // is seen and not the one its node is on.
    int row = 0;
    if (cur) {
        row = cur->mLine;
        if (cur->mChar == '\n' || (EndsRow(cur) && mCursorPlacement == CURSOR_AT_LINE_START)) row++;
    }
    pair->mCursorPlacement = CURSOR_NORMAL;
    // Places the pair's cursor as SetCursorLine does. A pair without that row keeps its cursor.
    if (Character* c = pair->GetRowStart(row)) pair->mpCurrentChar = (c->mChar == '\n') ? c->mpPrev : c;
    pair->redraw();
}

void Fl_RichTextDisplay::AddDrawCallback(DrawCallback fn, void* data) {
    // Function and data sit at the same index of two lists, so both are added and removed
    // together.
    mDrawCallbacks.Add(fn);
    mDrawCallbackData.Add(data);
}

void Fl_RichTextDisplay::RemoveDrawCallback(DrawCallback fn) {
    for (int i = 0; i < mDrawCallbacks.mCount; i++) {
        if (mDrawCallbacks.mpItems[i] == fn) {
            mDrawCallbacks.Remove(i);
            mDrawCallbackData.Remove(i);
            // Leaves after the first match: a callback added twice needs two removals.
            return;
        }
    }
}

void Fl_RichTextDisplay::DoDrawCallbacks() {
    for (int i = 0; i < mDrawCallbacks.mCount && i < mDrawCallbackData.mCount; i++)
        mDrawCallbacks.mpItems[i](this, mDrawCallbackData.mpItems[i]);
}

// ================================================================ hyperlinks

void Fl_RichTextDisplay::SetHyperlink(int a, int b, const char* url, bool useAppHandler) {
    if (a < 0 || b < 0) return;
    Hyperlink* link = useAppHandler ? new Hyperlink(url, mHyperlinkHandler, mpHandlerWidget) : new Hyperlink(url);
    // One record serves the whole range, with a reference for each node. It goes into the shared
    // list, which is where ReleaseHyperlink later finds it to delete it.
    mHyperlinkList.Add(link);
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    int style = mHyperlinkStyle;
    Fl_Color color = mHyperlinkColor;
    ForRange(this, lo, hi, [link, style, color](Character* c) {
        c->SetHyperlink(link);
        c->SetStyle(style);
        c->mColor = color;
    });
}

void Fl_RichTextDisplay::RemoveHyperlink(int a, int b) {
    if (a < 0 || b < 0) return;
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    ForRange(this, lo, hi, [](Character* c) { c->RemoveHyperlink(); });
}

void Fl_RichTextDisplay::ReleaseHyperlink(Hyperlink* link) {
    // A record goes when no character counts on it and the list holds it. It is looked up by its
    // address alone and leaves the list before it is deleted, so the list does not keep a dead
    // pointer.
    if (!link || link->mRefCount > 0) return;
    int i = GetHyperlinkNum(link);
    if (i < 0) return;
    mHyperlinkList.Remove(i);
    delete link;
}

// Records still counted by characters elsewhere (another display, an undo
// record, a clipboard copy) are kept, so that no character is left pointing
// at a deleted record.
void Fl_RichTextDisplay::EmptyHyperlinkList() {
    for (Character* c = mpFirstChar; c; c = c->mpNext) c->RemoveHyperlink();
    RemoveUnusedHyperlinks();
    if (mHyperlinkList.mCount == 0) {
        mHyperlinkList.SetSize(0);
        mHyperlinkList.mGrowBy = 20;
    }
}

void Fl_RichTextDisplay::RemoveUnusedHyperlinks() {
    // Moves the kept records up in place; kept is never ahead of i, so nothing unread is
    // overwritten. Their order stays but their numbers change: with counts 2, 0 and 1 the third
    // record moves to index 1.
    int kept = 0;
    for (int i = 0; i < mHyperlinkList.mCount; i++) {
        Hyperlink* link = mHyperlinkList.mpItems[i];
        if (link->mRefCount <= 0) delete link;
        else mHyperlinkList.mpItems[kept++] = link;
    }
    mHyperlinkList.mCount = kept;
}

int Fl_RichTextDisplay::GetHyperlinkNum(Hyperlink* link) {
    for (int i = 0; i < mHyperlinkList.mCount; i++)
        if (mHyperlinkList.mpItems[i] == link) return i;
    return -1;
}

Hyperlink* Fl_RichTextDisplay::GetHyperlink(int index) {
    if (index < 0 || index >= mHyperlinkList.mCount) return nullptr;
    return mHyperlinkList.mpItems[index];
}

// ================================================================ styled text file

namespace {

// Reads a URL of length bytes, keeping the first 255.
bool ReadUrl(FILE* file, int32_t length, char* url) {
    if (length <= 0) return false;
    // url has to hold 256 bytes, the closing zero included. The rest of a longer URL is read and
    // dropped, which leaves the file at the next record: of 300 bytes, 255 are kept and 45
    // skipped.
    size_t keep = length > 255 ? 255 : static_cast<size_t>(length);
    if (fread(url, keep, 1, file) != 1) return false;
    url[keep] = '\0';
    for (int32_t rest = length - static_cast<int32_t>(keep); rest > 0;) {
        char drop[256];
        size_t n = rest > 256 ? 256 : static_cast<size_t>(rest);
        if (fread(drop, n, 1, file) != 1) return false;
        rest -= static_cast<int32_t>(n);
    }
    return true;
}

}  // namespace

int Fl_RichTextDisplay::LoadHyperlinksFromFile(FILE* file) {
    int32_t count = 0;
    if (!file || !Character::ReadInt(file, count)) {
        fl_alert("Fl_RichTextDisplay::LoadFromFile(): could not read # hyperlinks; aborting.\n");
        return 0;
    }
    for (int i = 0; i < count; i++) {
        unsigned char flag = 0;
        if (fread(&flag, 1, 1, file) != 1) {
            fl_alert("Fl_RichTextDisplay::LoadHyperlinksFromFile(): could not read app handler flag; aborting.\n");
            return 0;
        }
        int32_t length = 0;
        if (!Character::ReadInt(file, length)) {
            fl_alert("Fl_RichTextDisplay::LoadHyperlinksFromFile(): could not read length of url; aborting.\n");
            return 0;
        }
        char url[256];
        if (!ReadUrl(file, length, url)) {
            fl_alert("Fl_RichTextDisplay::LoadHyperlinksFromFile(): could not read url; aborting.\n");
            return 0;
        }
        Hyperlink* link = flag ? new Hyperlink(url, mHyperlinkHandler, mpHandlerWidget) : new Hyperlink(url);
        // Record i goes to index i, ahead of the records already listed.
        mHyperlinkList.Add(link);
        Hyperlink** items = mHyperlinkList.mpItems;
        // Shifts the older records one place to make room. GetHyperlink(i) then gives record i of
        // this file even if other texts have put links into the list before. On a failed read the
        // records already placed stay.
        for (int k = mHyperlinkList.mCount - 1; k > i; k--) items[k] = items[k - 1];
        items[i] = link;
    }
    return 1;
}

int Fl_RichTextDisplay::LoadFromFile(FILE* file) {
    int32_t count = 0;
    if (!file || !Character::ReadInt(file, count)) {
        fl_alert("Fl_RichTextDisplay::LoadFromFile(): could not read # char's; aborting.\n");
        return 0;
    }
    // Comes after the count has been read, so a file that fails at once leaves the old text in
    // place.
    if (mpFirstChar) DeleteAllText();  // loading always starts from an empty text
    mpCurrentChar = nullptr;
    int result = 1;
    Character* first = nullptr;
    Character* last = nullptr;
    for (int i = 0; i < count; i++) {
        // A node with a placeholder byte, which the record read next fills in. It is linked before
        // that, so when a record fails, the characters read so far still go into the text and are
        // owned by it, while the result is 0.
        Character* c = new Character("", 1, this);
        if (last) last->mpNext = c, c->mpPrev = last;
        else first = c;
        last = c;
        if (!c->LoadFromFile(file)) {
            result = 0;
            break;
        }
    }
    // A styled file keeps one record a byte: the chain goes in whole.
    Character::JoinSequences(first);
    // JoinSequences merges nodes into the first of their run: `first` survives, but `last` may be
    // gone. Null therefore asks the splice to find the end itself.
    if (first) SpliceChain(nullptr, first, nullptr);
    RecalcCharPositions();
    RecalcTotalLines();
    UpdateVertScrollbarValues();
    RecalcMaxTextWidth();
    UpdateHorScrollbarValues();
    // Splicing in front of an empty text has put the cursor on the last node; a loaded text starts
    // with the cursor before its first character.
    mpCurrentChar = nullptr;
    ScrollToVisible(nullptr);
    redraw();
    return result;
}
