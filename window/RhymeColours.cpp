/*
 * Colours rhyming letters in both lyric panes by writing the characters' text colour, and
 * underlines them on the cursor's line instead. Update hands the lines edited since the last pass
 * to the pane's RhymeGroups, which answers with the lines to repaint; lines the cursor left or
 * entered are added, and Paint walks over the marked ones. Each pane remembers the version it last
 * read, its current line and its groups, and switching on or off resets all three. Slots are
 * turned into colours for the editor's background, both when painting and when recognising old
 * paint.
 */
#include "RhymeColours.h"

#include "Fl_RichTextEditor.h"
#include "ReadableColour.h"
#include "Utf8.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace {

// Hues far apart, none of them the red of a stress clash; each is made
// dark enough for the pane's background by SlotColour.
const unsigned char kPalette[RhymeGroups::kSlots][3] = {
    {0, 90, 210},  {210, 80, 0},  {0, 140, 60},  {150, 0, 170}, {0, 130, 150},
    {170, 110, 0}, {210, 0, 120}, {90, 70, 200}, {120, 80, 40}, {90, 130, 0},
};

}  // namespace

// The order counts: Groups(0) is the original and Groups(1) the parody. Each pane has its own
// groups over the shared dictionaries.
RhymeColours::RhymeColours(RhymeDictionary& rhymes, SyllableDictionary& syllables, Fl_RichTextEditor* original,
                           Fl_RichTextEditor* parody)
    : mPanes{{original, RhymeGroups(&rhymes, &syllables)}, {parody, RhymeGroups(&rhymes, &syllables)}} {}

Fl_Color RhymeColours::SlotColour(int slot, Fl_Color background) {
    // The double remainder brings any slot into range, negative ones too: with ten slots, 12
    // becomes 2 and -1 becomes 9.
    const unsigned char* rgb = kPalette[((slot % RhymeGroups::kSlots) + RhymeGroups::kSlots) % RhymeGroups::kSlots];
    return ReadableColour::On(fl_rgb_color(rgb[0], rgb[1], rgb[2]), background);
}

bool RhymeColours::IsSlotColour(Fl_Color colour, Fl_Color background) {
    // Slots are compared as adjusted for this background, so it has to be the one the text was
    // painted on.
    for (int s = 0; s < RhymeGroups::kSlots; s++)
        if (colour == SlotColour(s, background)) return true;
    return false;
}

// The line the cursor is on (past the end: the last, empty line).
int RhymeColours::CursorLine(Fl_RichTextEditor* editor) {
    const Character* atCursor = editor->GetChar(editor->GetCurrentLine(nullptr));
    if (!atCursor) return editor->LineCount() - 1;
    if (!editor->mWordWrap) return atCursor->mLine;  // a line is a row
    // With word wrap mLine counts rows, and a line may take several, so the newlines before the
    // cursor are counted instead.
    int line = 0;
    for (const Character* c = editor->mpFirstChar; c != atCursor; c = c->mpNext)
        if (c->mChar == '\n') line++;
    return line;
}

std::vector<int> RhymeColours::SlotsOfLine(const Pane& pane, int line) {
    const std::string& text = pane.editor->Line(line);
    // Members are given in bytes but painted by character. In "née" the bytes map to characters 0,
    // 1, 1, 2, and the last entry, 3, is the number of characters.
    const std::vector<int> index = Utf8::CharacterIndexes(text.c_str(), text.size());
    std::vector<int> slots(static_cast<size_t>(index.back()), -1);
    // Colour runs from rhymeStart to the member's end, so letters before the rhyming part keep -1.
    // Where members overlap, the later one wins.
    for (const RhymeGroups::Member& m : pane.groups.Members(line))
        for (int b = m.rhymeStart; b < m.start + m.length && b < static_cast<int>(text.size()); b++)
            slots[static_cast<size_t>(index[static_cast<size_t>(b)])] = pane.groups.Slot(m.group);
    return slots;
}

void RhymeColours::Paint(Pane& pane, const std::vector<bool>& paint) {
    Fl_RichTextEditor* editor = pane.editor;
    const Fl_Color background = editor->color();
    Fl_Color palette[RhymeGroups::kSlots];
    // Worked out once per walk, since `ours` compares with these colours for many characters.
    for (int s = 0; s < RhymeGroups::kSlots; s++) palette[s] = SlotColour(s, background);
    auto ours = [&](Fl_Color colour) {
        return std::find(palette, palette + RhymeGroups::kSlots, colour) != palette + RhymeGroups::kSlots;
    };
    const int count = static_cast<int>(paint.size());
    int line = 0, column = 0;
    std::vector<int> slots;
    bool painting = false, changed = false;
    // Has to run at each change of line: it decides whether the line is painted and sets the
    // column that indexes `slots` back to 0.
    auto startLine = [&](int l) {
        painting = l < count && paint[static_cast<size_t>(l)];
        // The current line shows its rhymes by underlines only.
        slots = painting && l != pane.current ? SlotsOfLine(pane, l) : std::vector<int>();
        column = 0;
    };
    startLine(0);
    int last = count - 1;
    while (last >= 0 && !paint[static_cast<size_t>(last)]) last--;
    Character* c = editor->mpFirstChar;
    // Lines left alone are skipped, without a walk when each line is a row.
    auto skip = [&]() {
        if (painting || editor->mWordWrap) return;
        int next = line;
        while (next <= last && !paint[static_cast<size_t>(next)]) next++;
        c = next <= last ? editor->GetRowStart(next) : nullptr;
        line = next;
        startLine(line);
    };
    skip();
    while (c && line <= last) {
        if (c->mChar == '\n') {
            c = c->mpNext;
            startLine(++line);
            skip();
            continue;
        }
        if (painting) {
            const int slot = column < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(column)] : -1;
            // A rhyming character takes its slot's colour. One that no longer rhymes, or is on the
            // current line, goes back to black if it has a palette colour; other colours are left
            // alone.
            const Fl_Color colour = slot >= 0 ? palette[slot] : ours(c->mColor) ? FL_BLACK : c->mColor;
            if (colour != c->mColor) {
                c->mColor = colour;
                changed = true;
            }
        }
        column++;
        c = c->mpNext;
    }
    // Typing in the current line changes no colour: the editor draws its own edit.
    if (changed) editor->redraw();
}

void RhymeColours::UpdatePane(Pane& pane) {
    const ChangedLines::Span span = pane.editor->Changes().Take(pane.seen);
    const std::vector<std::string>& lines = pane.editor->Lines();
    int first = span.first, last = span.last;
    // The log could not narrow the edits down, so the whole text is read.
    if (span.all) first = 0, last = static_cast<int>(lines.size()) - 1;
    const int current = CursorLine(pane.editor);
    // The answer can hold lines that were not edited, because an edit elsewhere may change their
    // group.
    const std::vector<int> changed = pane.groups.SetLines(lines, first, last);
    std::vector<bool> paint(lines.size(), false);
    bool any = false;
    auto mark = [&](int l) {
        // The old current line may be -1, or past the end once lines were deleted.
        if (l < 0 || l >= static_cast<int>(paint.size())) return;
        paint[static_cast<size_t>(l)] = any = true;
    };
    for (int l : changed) mark(l);
    if (current != pane.current) {
        mark(pane.current);  // left: its colours come back
        mark(current);       // entered: underlines instead
    }
    // Set before Paint, which reads it to leave the current line without colours.
    pane.current = current;
    if (any) Paint(pane, paint);
}

void RhymeColours::Update() {
    if (!mOn) return;
    for (Pane& pane : mPanes) UpdatePane(pane);
}

void RhymeColours::Reread() {
    // While the colours are off this only drops the groups, as Update returns at once; SetOn(true)
    // reads everything anew.
    for (Pane& pane : mPanes) pane.groups.Forget();
    Update();
}

void RhymeColours::Clear(Pane& pane) {
    pane.seen = ChangeLog::kNothingSeen;
    pane.current = -1;
    pane.groups.Forget();
    const Fl_Color background = pane.editor->color();
    // The whole text is walked, as paint may be on any line. Only palette colours turn black, so
    // text coloured by other means keeps its colour.
    for (Character* c = pane.editor->mpFirstChar; c; c = c->mpNext)
        if (c->mColor != FL_BLACK && IsSlotColour(c->mColor, background)) c->mColor = FL_BLACK;
    pane.editor->redraw();
}

void RhymeColours::SetOn(bool on) {
    if (on == mOn) return;
    mOn = on;
    for (Pane& pane : mPanes) {
        if (on) {
            pane.groups.Forget();  // every line is read and painted
            pane.seen = ChangeLog::kNothingSeen;
            pane.current = -1;
            UpdatePane(pane);
        } else {
            Clear(pane);
        }
    }
}

void RhymeColours::DrawUnderlines(Fl_RichTextEditor* editor) {
    if (!mOn) return;
    const Pane& pane = editor == mPanes[0].editor ? mPanes[0] : mPanes[1];
    // An editor that is neither pane ends up with mPanes[1] above and is turned away here. The
    // current line dates from the last Update, so it is checked against the text as it is now.
    if (pane.editor != editor || pane.current < 0 || pane.current >= editor->LineCount()) return;
    if (pane.groups.Members(pane.current).empty()) return;
    const std::vector<int> slots = SlotsOfLine(pane, pane.current);
    const Fl_Color background = editor->color();
    const int ox = editor->x() - editor->mHorScrollPos;
    const int oy = editor->y() - editor->mTopLine * editor->mLineHeight;
    // A tenth of the line height but at least 2 pixels: a height of 18 gives 2, one of 35 gives 3.
    const int thickness = std::max(2, editor->mLineHeight / 10);
    int line = 0;
    const Character* c = editor->mpFirstChar;
    if (!editor->mWordWrap) c = editor->GetRowStart(line = pane.current);  // a line is a row
    for (; c && line < pane.current; c = c->mpNext)
        if (c->mChar == '\n') line++;
    for (int column = 0; c && c->mChar != '\n'; c = c->mpNext, column++) {
        const int slot = column < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(column)] : -1;
        if (slot < 0) continue;
        fl_color(SlotColour(slot, background));
        // The offset is that of the character's own row, so a wrapped line is underlined on each
        // row it takes.
        fl_rectf(ox + c->mX, oy + c->mY + editor->RowOffset(c->mLine) + 2, c->mWidth, thickness);
    }
}
