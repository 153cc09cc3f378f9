#include "UnknownWordMarks.h"

#include "Fl_RichTextEditor.h"

#include <FL/fl_draw.H>

namespace {

const Fl_Color kMarkColor = fl_rgb_color(200, 90, 0);

}  // namespace

void UnknownWordMarks::Draw(Fl_RichTextEditor* editor, const SongAnalysis& song, SongAnalysis::Pane pane) {
    const int top = editor->mTopLine;
    const int bottom = top + editor->mNumVisibleLines + 1;
    const int ox = editor->x() - editor->mHorScrollPos;
    const int oy = editor->y() - editor->mTopLine * editor->mLineHeight;
    fl_color(kMarkColor);
    fl_line_style(FL_DOT, 1);
    int line = 0, column = 0;
    Character* c = editor->FirstShownLineStart(line);
    for (; c && line <= bottom; c = c->mpNext) {
        if (line >= top) {
            for (const auto& span : song.Line(pane, line).unknownSpans) {
                if (column < span.first || column >= span.first + span.second) continue;
                const int y = oy + c->mY + editor->RowOffset(c->mLine) + 3;
                fl_xyline(ox + c->mX, y, ox + c->mX + c->mWidth);
            }
        }
        if (c->mChar == '\n') {
            line++;
            column = 0;
        } else {
            column += c->Length();  // the spans count bytes of the line's text
        }
    }
    fl_line_style(0);
}
