/*
 * Turns syllables given as byte offsets into pixel positions and draws numbered boxes for them.
 * Draw gets the edges from EdgesOf, paints the grey strip, then calls DrawBox for each syllable,
 * or DrawSung when the line has sung places. mFreeFrom carries the end of the last box from one
 * DrawBox call to the next, so Draw resets it for each band and the boxes have to come from left
 * to right.
 */
#include "SyllableBand.h"

#include "Character.h"
#include "Fl_RichTextEditor.h"
#include "TextSize.h"
#include "Utf8.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstring>

int SyllableBand::CharacterAt(const std::vector<int>& index, int byte) {
    const int last = static_cast<int>(index.size()) - 1;
    return index[static_cast<size_t>(byte < 0 ? 0 : byte > last ? last : byte)];
}

int SyllableBand::SyllableAtCursor(Fl_RichTextEditor* editor, const Line& line) {
    if (!editor->mpCurrentChar || !line.text || line.count <= 0) return 0;
    const int pos = editor->GetCharNum(editor->mpCurrentChar);
    const std::vector<int> index = Utf8::CharacterIndexes(line.text, strlen(line.text));
    // The last syllable that starts at or before the cursor's character wins: with starts at
    // characters 0, 2 and 5, character 3 gives syllable 1.
    int current = 0;
    for (int u = 0; u < line.count; u++)
        if (line.start + CharacterAt(index, line.syllableStarts[u]) <= pos) current = u;
    return current;
}

// One walk along the line's characters, from its first.
SyllableBand::Edges SyllableBand::EdgesOf(Fl_RichTextEditor* editor, const Line& line) {
    const std::vector<int> index = Utf8::CharacterIndexes(line.text, strlen(line.text));
    const size_t count = static_cast<size_t>(line.count);
    Edges edges;
    edges.left.assign(count + 1, 0);
    Character* c = editor->GetChar(line.start);
    edges.row = c ? c->mLine : 0;
    const int lineX = c ? c->mX : 0;
    int at = 0;  // index within the line of c
    // c and at only move forward from call to call, so the starts must ascend; a wanted character
    // already passed leaves its edge at 0.
    auto edgeAt = [&](int wanted, int& x) {
        if (wanted < 0) {  // a start the division could not place
            x = lineX;
            return;
        }
        for (; c && at < wanted; at++) c = c->mpNext;
        if (c && at == wanted) {
            x = c->mX;
            edges.baseline = c->mY;
        }
    };
    for (size_t i = 0; i < count; i++) {
        const int start = line.syllableStarts[i];
        edgeAt(start < 0 ? start : CharacterAt(index, start), edges.left[i]);
    }
    // The text ends in its newline, whose left edge closes the last syllable.
    edgeAt(index.back() - 1, edges.left[count]);
    return edges;
}

namespace {

char WeightOf(const std::string& weights, size_t syllable) {
    return syllable < weights.size() ? weights[syllable] : 'S';
}

}  // namespace

void SyllableBand::Draw(Fl_RichTextEditor* editor, const Line& line, int current,
                        const std::vector<SungPair::Syllable>* sung, const std::string& weights) const {
    const Edges edges = EdgesOf(editor, line);
    // The band and its boxes grow with the text (lengths for the default size).
    const int ox = editor->x() - editor->mHorScrollPos;
    const int top = editor->y() - editor->mTopLine * editor->mLineHeight + edges.baseline + mSize.Scaled(4) +
                    editor->RowOffset(edges.row);
    fl_color(fl_rgb_color(150, 150, 150));
    fl_rectf(ox, top, editor->w(), mSize.Scaled(16));
    mFreeFrom = ox;
    if (sung) {
        DrawSung(*sung, edges.left, ox, top, current, weights);
        return;
    }
    for (size_t i = 0; i + 1 < edges.left.size(); i++)
        DrawBox(ox + (edges.left[i] + edges.left[i + 1]) / 2, top, static_cast<int>(i), static_cast<int>(i) == current,
                false, WeightOf(weights, i));
}

void SyllableBand::DrawBox(int cx, int top, int place, bool current, bool elastic, char weight) const {
    const int box = mSize.Scaled(14);
    // At the default size a box is 14 wide: centred on 50 it starts at 43, but with mFreeFrom at
    // 48 it starts there and the next box may start at 63.
    const int bx = std::max(cx - box / 2, mFreeFrom);
    mFreeFrom = bx + box + 1;
    const Fl_Color colour = current ? FL_GREEN : mColours[place % 2];
    fl_color(colour);
    if (weight == 'S') {
        fl_rectf(bx, top, box, box);
    } else {  // weak: a frame round the band's grey; either: its lower half filled
        const int frame = std::max(2, mSize.Scaled(2));
        for (int k = 0; k < frame; k++) fl_rect(bx + k, top + k, box - 2 * k, box - 2 * k);
        // Subtracting rounds the half up, so a box of 15 is filled from row 7 for 8 rows, down to
        // its lower edge.
        if (weight == 'x') fl_rectf(bx, top + box / 2, box, box - box / 2);
    }
    if (elastic) {
        fl_color(FL_BLACK);
        fl_line_style(FL_DOT, 1);
        // One pixel outside the box, in the gap that mFreeFrom leaves, so the dots do not cover
        // the fill.
        fl_rect(bx - 1, top - 1, box + 2, box + 2);
        fl_line_style(FL_SOLID);
    }
    fl_color(FL_BLUE);
    fl_font(current ? FL_HELVETICA_BOLD : FL_HELVETICA, mSize.Scaled(current ? 11 : 10));
    char number[16];
    snprintf(number, sizeof number, "%d", place + 1);
    fl_draw(number, bx, top, box, box, FL_ALIGN_CENTER, nullptr, 1);
}

void SyllableBand::DrawSung(const std::vector<SungPair::Syllable>& sung, const std::vector<int>& left, int ox, int top,
                            int currentPlace, const std::string& weights) const {
    const size_t count = sung.size();
    for (size_t i = 0; i < count && i + 1 < left.size(); i++) {
        const SungPair::Syllable& s = sung[i];
        if (s.dropped) continue;
        // With left edges 0, 20, 30 and 60 and the second syllable dropped, end becomes 2 and the
        // first box is centred on 15, the middle of 0..30. A dropped syllable at the line's start
        // has no box to join.
        size_t end = i + 1;  // the letters of the dropped syllables after it join it
        while (end < count && sung[end].dropped) end++;
        const bool joined = end > i + 1;
        if (end >= left.size()) end = left.size() - 1;
        const int from = ox + left[i], to = ox + left[end];
        if (s.stretched) {
            // The two boxes stand at a quarter and three quarters of the letters: from 10 to 50
            // they are centred on 20 and 40.
            DrawBox(from + (to - from) / 4, top, s.place, s.place == currentPlace, true, WeightOf(weights, i));
            DrawBox(from + 3 * (to - from) / 4, top, s.place + 1, s.place + 1 == currentPlace, true,
                    weights.empty() ? 'S' : 'w');
        } else {
            DrawBox((from + to) / 2, top, s.place, s.place == currentPlace, s.elastic || joined, WeightOf(weights, i));
        }
    }
}
