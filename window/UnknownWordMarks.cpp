/*
 * Underlines the characters in each line's unknownSpans piece by piece, each piece as wide as its
 * character, then puts the default line style back for whatever is drawn next.
 */
#include "UnknownWordMarks.h"

#include "Fl_RichTextEditor.h"
#include "MarkedSpans.h"

#include <FL/fl_draw.H>

namespace {

const Fl_Color kMarkColor = fl_rgb_color(200, 90, 0);

}  // namespace

void UnknownWordMarks::Draw(Fl_RichTextEditor* editor, const SongAnalysis& song, SongAnalysis::Pane pane) {
    fl_color(kMarkColor);
    fl_line_style(FL_DOT, 1);
    MarkedSpans::ForEach(
        editor, [&](int line) -> const MarkedSpans::Spans& { return song.Line(pane, line).unknownSpans; },
        [](const Character& c, int x, int y) { fl_xyline(x, y + 3, x + c.mWidth); });
    fl_line_style(0);
}
