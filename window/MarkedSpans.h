// MarkedSpans: the characters of a lyric editor's visible lines that lie in
// a marked span of their line (byte start and length in the line's text,
// without its newline), found with one walk from the first shown line. The
// underlines of misspelt and unknown words are drawn under them.
#ifndef QUORVA_MARKEDSPANS_H
#define QUORVA_MARKEDSPANS_H

#include <functional>
#include <utility>
#include <vector>

class Character;
class Fl_RichTextEditor;

class MarkedSpans {
public:
    using Spans = std::vector<std::pair<int, int>>;

    // Calls mark(c, x, y) for each such character: x its left edge, y the
    // top of its row, both on the screen.
    static void ForEach(Fl_RichTextEditor* editor, const std::function<const Spans&(int line)>& spansOf,
                        const std::function<void(const Character& c, int x, int y)>& mark);
};

#endif
