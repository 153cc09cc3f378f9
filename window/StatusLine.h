// StatusLine: the line under the panes. It shows where the cursor of the
// pane with the focus stands and, while "Song counts" is on, how long each
// pane of the song is: "Line 12, col 8 · Original 214 words, 318 syllables,
// 32 lines · Parody ...". A right click offers "Song counts" on and off.
#ifndef QUORVA_STATUSLINE_H
#define QUORVA_STATUSLINE_H

#include "SongCounts.h"

#include <FL/Fl_Box.H>

#include <functional>
#include <string>

class Fl_RichTextDisplay;

class StatusLine : public Fl_Box {
public:
    static constexpr int kHeight = 22;
    static constexpr const char* kCountsItem = "Song counts";  // of the right-click menu

    StatusLine(int x, int y, int w);

    // The text for a cursor place; without counts (null) the place alone.
    static std::string Text(int line, int column, const PaneCounts* original, const PaneCounts* parody);
    // The cursor's line and column in a display without word wrap (a row is
    // a line), both from 1. Costs a walk back to the start of the line.
    static void CursorPlace(Fl_RichTextDisplay* display, int& line, int& column);

    // Redraws only when the text changed.
    void SetText(const std::string& text);
    const std::string& Text() const { return mText; }

    // Called with the new choice when the user turns the counts on or off.
    void SetCountsHandler(std::function<void(bool)> handler) { mCountsHandler = std::move(handler); }
    void SetCountsShown(bool shown) { mCountsShown = shown; }
    bool CountsShown() const { return mCountsShown; }

    int handle(int event) override;

private:
    std::string mText;
    bool mCountsShown = true;
    std::function<void(bool)> mCountsHandler;
};

#endif
