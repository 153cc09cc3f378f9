/*
 * Draws the zigzag under a pane's marked characters, one at a time as MarkedSpans hands them over,
 * and finds a character's line and column by walking the editor's linked list.
 */
#include "SpellingUnderline.h"

#include "Fl_RichTextEditor.h"
#include "MarkedSpans.h"

#include <FL/fl_draw.H>

const Fl_Color SpellingUnderline::kColor = fl_rgb_color(230, 0, 0);

namespace {

// A zigzag two pixels high from x0 to x1, its top at y.
void Wave(int x0, int x1, int y) {
    fl_begin_line();
    // From x0 = 10 to x1 = 14 the points are (10, y + 2), (12, y) and (14, y + 2).
    for (int x = x0; x <= x1; x += 2) fl_vertex(x, ((x - x0) / 2) % 2 ? y : y + 2);
    fl_end_line();
}

}  // namespace

bool SpellingUnderline::Locate(const Fl_RichTextEditor* editor, const Character* target, int& line, int& column) {
    line = column = 0;
    for (const Character* c = editor->mpFirstChar; c; c = c->mpNext) {
        // Tested before the newline case, so a newline counts as the end of its own line.
        if (c == target) return true;
        if (c->mChar == '\n') {
            line++;
            column = 0;
        } else {
            column += c->Length();
        }
    }
    return false;
}

void SpellingUnderline::Draw(Fl_RichTextEditor* editor, const SpellingMarks& marks, int pane) {
    fl_color(kColor);
    fl_line_style(FL_SOLID, 1);
    MarkedSpans::ForEach(
        editor, [&](int line) -> const MarkedSpans::Spans& { return marks.Line(pane, line); },
        [](const Character& c, int x, int y) { Wave(x, x + c.mWidth, y + 4); });
    fl_line_style(0);
}
