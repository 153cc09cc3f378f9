// LyricSheet: a song laid out on printed pages and written as a PDF, with
// cairo and pango. Either the parody alone, or the original and the parody
// side by side with each pair of lines level. A title heads the first page;
// every page has a footer "Title · page N of M". Long lines wrap within
// their column (a wrapped pair keeps the next pair level); a line too long
// for one page goes on over the next. Blank lines at the top of a page are
// left out. With syllable counts, each line's count stands in a narrow
// margin before it.
//
// Text is UTF-8; a byte that is not is shown as U+FFFD and a control
// character as a space, so a damaged file still prints. Needs no display.
#ifndef QUORVA_LYRICSHEET_H
#define QUORVA_LYRICSHEET_H

#include "PaperSize.h"

#include <string>
#include <vector>

class LyricSheet {
public:
    struct Options {
        std::string title;
        bool sideBySide = false;      // original and parody; else the parody only
        bool syllableCounts = false;  // each line's count in the margin
        PaperSize paper = PaperSize::A4();
    };

    // One pane: its lines and, if counts are shown, each line's syllable
    // count (-1 or missing: none shown, as for a blank line).
    struct Column {
        std::vector<std::string> lines;
        std::vector<int> syllables;
    };

    explicit LyricSheet(const Options& options);

    // A pane's text, lines separated by "\n"; a final newline adds no line.
    static Column ColumnOf(const std::string& text, const std::vector<int>& syllables = {});
    void SetOriginal(const Column& original) { mOriginal = original; }
    void SetParody(const Column& parody) { mParody = parody; }

    // The whole PDF; false with the reason in `error` when cairo fails.
    bool Render(std::string& pdf, std::string& error);
    // Renders and writes the file safely; false with the reason in `error`
    // (the folder cannot be written, the disk is full), nothing then written.
    bool WritePdf(const std::string& path, std::string& error);

    // Pages of the last rendering.
    int PageCount() const { return mPageCount; }

private:
    Options mOptions;
    Column mOriginal, mParody;
    int mPageCount = 0;
};

#endif
