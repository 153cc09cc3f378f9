#include "SpellingUnderline.h"

#include "Fl_RichTextEditor.h"

#include <FL/fl_draw.H>

const Fl_Color SpellingUnderline::kColor = fl_rgb_color(230, 0, 0);

namespace {

// A zigzag two pixels high from x0 to x1, its top at y.
void Wave(int x0, int x1, int y) {
    fl_begin_line();
    for (int x = x0; x <= x1; x += 2) fl_vertex(x, ((x - x0) / 2) % 2 ? y : y + 2);
    fl_end_line();
}

}  // namespace

std::vector<std::string> SpellingUnderline::Lines(const Fl_RichTextEditor* editor) {
    std::vector<std::string> lines(1);
    for (const Character* c = editor->mpFirstChar; c; c = c->mpNext) {
        if (c->mChar == '\n') lines.emplace_back();
        else c->AppendBytes(lines.back());
    }
    return lines;
}

bool SpellingUnderline::Locate(const Fl_RichTextEditor* editor, const Character* target, int& line, int& column) {
    line = column = 0;
    for (const Character* c = editor->mpFirstChar; c; c = c->mpNext) {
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
    const int top = editor->mTopLine;
    const int bottom = top + editor->mNumVisibleLines + 1;
    const int ox = editor->x() - editor->mHorScrollPos;
    const int oy = editor->y() - editor->mTopLine * editor->mLineHeight;
    fl_color(kColor);
    fl_line_style(FL_SOLID, 1);
    int line = 0, column = 0;
    Character* c = editor->FirstShownLineStart(line);
    for (; c && line <= bottom; c = c->mpNext) {
        if (line >= top && c->mChar != '\n') {
            for (const auto& span : marks.Line(pane, line)) {
                if (column < span.first || column >= span.first + span.second) continue;
                const int y = oy + c->mY + editor->RowOffset(c->mLine) + 4;
                Wave(ox + c->mX, ox + c->mX + c->mWidth, y);
            }
        }
        if (c->mChar == '\n') {
            line++;
            column = 0;
        } else {
            column += c->Length();
        }
    }
    fl_line_style(0);
}
