// WindowLayout: where the main window's parts go at a given window size,
// worked out without widgets. From the top: a strip kept for the menu bar,
// the tool bar, whose sections flow into as many rows as the width needs
// (the logo at the right of the first row shrinks, then goes, when room
// runs short), the panes, and the bars under them. The panes share their
// width by shares the user sets with the dividers; no pane gets narrower
// than its minimum while the window is wide enough for all minimums.
#ifndef QUORVA_WINDOWLAYOUT_H
#define QUORVA_WINDOWLAYOUT_H

#include <vector>

class WindowLayout {
public:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    };

    // The strip at the top kept for the menu bar.
    static constexpr int kMenuBarHeight = 25;
    // The tool bar: sections 82 high with 8 around each.
    static constexpr int kMargin = 8;
    static constexpr int kSectionHeight = 82;
    // A logo narrower than this is left out.
    static constexpr int kMinLogoWidth = 100;

    // Shares are counted in kShareScale parts of the panes' width (or of
    // the rhyme column's height).
    static constexpr int kShareScale = 10000;
    static constexpr int kMinLyricsWidth = 180;
    static constexpr int kMinRhymeWidth = 200;
    static constexpr int kMinRhymeHeight = 80;

    // The original and parody panes' shares; the rhyme column has the rest.
    // With the column hidden the two lyrics panes split the whole width in
    // the ratio of their shares. The defaults give 500, 500 and 300 pixels
    // of 1300.
    struct PaneShares {
        int original = 3846;
        int parody = 3846;
        int rhymeTop = 5000;  // the upper rhyme panel's share of the column
        bool operator==(const PaneShares& o) const {
            return original == o.original && parody == o.parody && rhymeTop == o.rhymeTop;
        }
    };
    // Shares as they may be kept: each at least 1, the two lyrics panes
    // together below the whole, rhymeTop within the column.
    static PaneShares Sane(PaneShares shares);

    struct Input {
        int width = 0, height = 0;
        std::vector<int> sectionWidths;  // the tool bar's sections, left to right
        int logoWidth = 0, logoHeight = 0;
        int bottomHeight = 0;  // the find bar and status line under the panes
        PaneShares shares;
        bool rhymesShown = true;
        int top = kMenuBarHeight;  // the strip above the tool bar: the menu bar, or none
    };
    struct Result {
        Rect toolbar;
        std::vector<Rect> sections;
        Rect logo;  // empty when it is left out
        Rect panes;
        Rect original, parody, rhymeTop, rhymeBottom;  // rhyme rectangles empty while hidden
    };
    static Result Compute(const Input& in);

    // `total` split into parts near `wanted` (in proportion to it) with
    // every part at least its minimum; when the minimums do not fit, in
    // proportion to them. The parts add up to `total`.
    static std::vector<int> Split(int total, const std::vector<int>& wanted, const std::vector<int>& minimums);

    // The shares that give the panes the widths the user dragged them to;
    // a hidden rhyme column keeps its share.
    static PaneShares SharesOf(const Result& dragged, bool rhymesShown, const PaneShares& before);

    // The button row over a rhyme panel, `w` wide: Get Rhymes takes what the
    // others leave; Replace and Copy lose their words (not their icons) in
    // a narrow column, and Get Rhymes when it is too narrow for them.
    struct RhymeRow {
        Rect getRhymes, options, replace, copy;
        bool getRhymesLabel = true, otherLabels = true;
    };
    static constexpr int kRowHeight = 24;
    static RhymeRow RowOfRhymeButtons(int x, int y, int w);
};

#endif
