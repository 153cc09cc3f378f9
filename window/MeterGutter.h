// MeterGutter: the column at the left of a lyric pane that shows, for every
// visible row, the line's syllable count (red where it differs from the
// other pane's matching line, unless that line is empty or missing; blank
// for blank lines) and its rhyme-scheme
// letter (in the parody, red where the line breaks the original's rhyme).
// It is drawn inside the editor, in a left margin it reserves, so it
// scrolls with the text and keeps its rows level with the editor's rows.
// Its font and row height follow the editor's text.
#ifndef QUORVA_METERGUTTER_H
#define QUORVA_METERGUTTER_H

#include "SongAnalysis.h"

#include <string>
#include <vector>

class Fl_RichTextEditor;

class MeterGutter {
public:
    static constexpr int kTextMargin = 10;  // the editor's own left margin, kept right of the gutter

    MeterGutter(Fl_RichTextEditor* editor, const SongAnalysis& song, SongAnalysis::Pane pane);

    // Shows or hides the gutter; the editor's text moves right or back.
    void SetShown(bool shown);
    // With ranges a line with elastic words shows its range ("7–8"), red
    // only when it does not meet the other line's; the gutter is made wide
    // enough for them.
    void SetRanges(bool on);
    bool Shown() const { return mShown; }
    // Pixels the gutter takes (0 while hidden).
    int Width() const { return mShown ? mWidth : 0; }

    // Draws the visible rows; called at the end of the editor's draw.
    void Draw() const;
    // The lines Draw writes a count for, top down: the lines that are not
    // blank among the rows the editor draws text in.
    std::vector<int> RowsDrawn() const;

    // The row (line index) at a window point inside the gutter, or -1.
    int RowAt(int x, int y) const;
    // What the gutter says about a line, for a tooltip; "" for nothing.
    std::string Describe(int line) const;

    // The baseline of a row on the screen.
    int RowBaseline(int row) const;
    int FontSize() const;

private:
    int MeasureWidth() const;
    bool CountIsWrong(int line) const;                        // red: the other pane's line has another count
    void DrawNearMark(int x, int baseline, int width) const;  // the wave under a near rhyme's letter

    Fl_RichTextEditor* mpEditor;
    const SongAnalysis& mSong;
    SongAnalysis::Pane mPane;
    bool mShown = false;
    bool mRanges = false;
    int mWidth = 0;
};

#endif
