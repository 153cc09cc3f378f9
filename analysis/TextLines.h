// TextLines: a text cut at its newlines, the lines without them. A last line
// without a newline counts; the empty rest after a last newline does not (a
// text is read as a file of lines, not as the rows of a pane, where the
// cursor may stand on that empty row: see SongAnalysis).
#ifndef QUORVA_TEXTLINES_H
#define QUORVA_TEXTLINES_H

#include <string>
#include <vector>

class TextLines {
public:
    static std::vector<std::string> Of(const std::string& text);
};

#endif
