/*
 * Walks the text once, counting lines and byte columns, and reports characters that fall inside a
 * span of their line at their place on the screen.
 */
#include "MarkedSpans.h"

#include "Fl_RichTextEditor.h"

void MarkedSpans::ForEach(Fl_RichTextEditor* editor, const std::function<const Spans&(int line)>& spansOf,
                          const std::function<void(const Character& c, int x, int y)>& mark) {
    const int top = editor->mTopLine;
    const int bottom = top + editor->mNumVisibleLines + 1;
    const int ox = editor->x() - editor->mHorScrollPos;
    const int oy = editor->y() - editor->mTopLine * editor->mLineHeight;
    int line = 0, column = 0;
    Character* c = editor->FirstShownLineStart(line);
    for (; c && line <= bottom; c = c->mpNext) {
        if (line >= top && c->mChar != '\n') {
            // Asked anew for every character, so spansOf should be a cheap lookup; where spans
            // overlap, a character is marked once for each.
            for (const auto& span : spansOf(line))
                if (column >= span.first && column < span.first + span.second)
                    mark(*c, ox + c->mX, oy + c->mY + editor->RowOffset(c->mLine));
        }
        if (c->mChar == '\n') {
            line++;
            column = 0;
        } else {
            column += c->Length();  // the spans count bytes of the line's text
        }
    }
}
