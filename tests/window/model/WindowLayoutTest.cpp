// WindowLayout: the tool bar's rows, the logo, the panes' widths from their
// shares and back, and the rhyme panels' button row, without a window.
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>

namespace {

using L = WindowLayout;
using Rect = L::Rect;

// The tool bar as the window builds it: File, Settings, Help, Share; the logo 252x82.
L::Input WindowOf(int width, int height, bool rhymes = true, L::PaneShares shares = {}) {
    L::Input in;
    in.width = width;
    in.height = height;
    in.sectionWidths = {450, 324, 117, 66};
    in.logoWidth = 252;
    in.logoHeight = 82;
    in.bottomHeight = 22;
    in.shares = shares;
    in.rhymesShown = rhymes;
    return in;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.w > 0 && b.w > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height;
}

TEST(WindowLayout, SplitKeepsProportionsAndMinimumsAndAddsUp) {
    const struct {
        const char* what;
        int total;
        std::vector<int> wanted, minimums, expected;
    } cases[] = {
        {"in proportion", 1300, {3846, 3846, 2308}, {180, 180, 200}, {500, 500, 300}},
        {"a part under its minimum is held at it", 800, {3846, 3846, 2308}, {180, 180, 200}, {300, 300, 200}},
        {"the others share the rest in proportion", 1000, {8000, 1000, 1000}, {180, 180, 200}, {620, 180, 200}},
        {"minimums that do not fit share what there is", 280, {1, 1, 1}, {180, 180, 200}, {90, 90, 100}},
        {"no wish at all: the last takes the rest", 600, {0, 0}, {100, 100}, {100, 500}},
        {"a negative total is nothing", -5, {1, 1}, {10, 10}, {0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<int> parts = L::Split(c.total, c.wanted, c.minimums);
        EXPECT_EQ(c.expected, parts) << c.what;
        EXPECT_EQ(std::max(c.total, 0), std::accumulate(parts.begin(), parts.end(), 0)) << c.what;
    }
}

// At the size the window opens at, everything is where it always was, under the menu bar's strip.
TEST(WindowLayout, TheOpeningSizeKeepsTheFamiliarPlaces) {
    const L::Result r = L::Compute(WindowOf(1300, 800));
    const int top = L::kMenuBarHeight;
    EXPECT_EQ((Rect{0, top, 1300, 98}), r.toolbar);
    ASSERT_EQ(4u, r.sections.size());
    EXPECT_EQ((Rect{8, top + 8, 450, 82}), r.sections[0]);
    EXPECT_EQ((Rect{466, top + 8, 324, 82}), r.sections[1]);
    EXPECT_EQ((Rect{1300 - 8 - 252, top + 8, 252, 82}), r.logo);
    EXPECT_EQ((Rect{0, top + 98, 1300, 800 - top - 98 - 22}), r.panes);
    EXPECT_EQ(500, r.original.w);
    EXPECT_EQ(500, r.parody.w);
    EXPECT_EQ(300, r.rhymeTop.w);
    EXPECT_EQ(r.panes.h, r.rhymeTop.h + r.rhymeBottom.h);
}

// The tool bar at each width: the sections in rows, inside the window and
// clear of each other and of the logo; the logo whole, shrunk or left out.
TEST(WindowLayout, ToolBarWrapsAndTheLogoShrinksThenGoes) {
    const struct {
        int width;
        int rows;
        int logoWidth;  // 0: left out
    } cases[] = {
        {800, 2, 0}, {1024, 1, 0}, {1100, 1, 0}, {1200, 1, 195}, {1300, 1, 252}, {1366, 1, 252}, {3840, 1, 252},
    };
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.width);
        const L::Result r = L::Compute(WindowOf(c.width, 600));
        EXPECT_EQ(8 + 90 * c.rows, r.toolbar.h) << at;
        EXPECT_EQ(c.logoWidth, r.logo.w) << at;
        if (c.logoWidth) {
            EXPECT_TRUE(Inside(r.logo, c.width, r.toolbar.y + r.toolbar.h)) << at;
        }
        for (size_t i = 0; i < r.sections.size(); i++) {
            EXPECT_TRUE(Inside(r.sections[i], c.width, r.toolbar.y + r.toolbar.h)) << at << " section " << i;
            EXPECT_FALSE(Overlap(r.sections[i], r.logo)) << at << " section " << i;
            for (size_t j = i + 1; j < r.sections.size(); j++)
                EXPECT_FALSE(Overlap(r.sections[i], r.sections[j])) << at << " sections " << i << ", " << j;
        }
        EXPECT_EQ(r.toolbar.y + r.toolbar.h, r.panes.y) << at;
    }
}

// The panes fill their row side by side at every size, none under its minimum.
TEST(WindowLayout, PanesFillTheWidthAndKeepTheirMinimums) {
    for (bool rhymes : {true, false}) {
        for (int width : {800, 1024, 1366, 1920, 3840}) {
            const std::string at = std::to_string(width) + (rhymes ? "" : " without rhymes");
            const L::Result r = L::Compute(WindowOf(width, 700, rhymes, {8000, 1500, 5000}));
            EXPECT_GE(r.original.w, L::kMinLyricsWidth) << at;
            EXPECT_GE(r.parody.w, L::kMinLyricsWidth) << at;
            EXPECT_EQ(r.original.x + r.original.w, r.parody.x) << at;
            if (!rhymes) {
                EXPECT_EQ(width, r.parody.x + r.parody.w) << at;
                EXPECT_EQ(0, r.rhymeTop.w) << at;
                continue;
            }
            EXPECT_GE(r.rhymeTop.w, L::kMinRhymeWidth) << at;
            EXPECT_EQ(r.parody.x + r.parody.w, r.rhymeTop.x) << at;
            EXPECT_EQ(width, r.rhymeTop.x + r.rhymeTop.w) << at;
            EXPECT_EQ(r.rhymeTop.y + r.rhymeTop.h, r.rhymeBottom.y) << at;
        }
    }
    // Without the rhyme column the lyrics panes keep the ratio of their shares.
    const L::Result r = L::Compute(WindowOf(1300, 800, false, {3000, 6000, 5000}));
    EXPECT_EQ(433, r.original.w);
    EXPECT_EQ(867, r.parody.w);
}

// Widths dragged to become shares that give the same widths again, at
// that size, and the same proportions at another.
TEST(WindowLayout, DraggedWidthsBecomeSharesThatGiveThemBack) {
    L::Result dragged = L::Compute(WindowOf(1300, 800));
    dragged.original.w = 300;
    dragged.parody.w = 600;
    dragged.rhymeTop.w = dragged.rhymeBottom.w = 400;
    dragged.rhymeTop.h = 200;
    dragged.rhymeBottom.h = 455;
    const L::PaneShares shares = L::SharesOf(dragged, true, {});
    const L::Result again = L::Compute(WindowOf(1300, 800, true, shares));
    EXPECT_EQ(300, again.original.w);
    EXPECT_EQ(600, again.parody.w);
    EXPECT_EQ(400, again.rhymeTop.w);
    EXPECT_EQ(200, again.rhymeTop.h);
    const L::Result wider = L::Compute(WindowOf(2600, 800, true, shares));
    EXPECT_EQ(600, wider.original.w);
    EXPECT_EQ(1200, wider.parody.w);

    // Dragged while the rhyme column is hidden: the column keeps its share.
    L::Result hidden = L::Compute(WindowOf(1300, 800, false, shares));
    hidden.original.w = 650;
    hidden.parody.w = 650;
    const L::PaneShares even = L::SharesOf(hidden, false, shares);
    EXPECT_LE(std::abs(even.original - even.parody), 1);
    EXPECT_EQ(shares.original + shares.parody, even.original + even.parody);
    EXPECT_EQ(shares.rhymeTop, even.rhymeTop);
}

// Shares read from a damaged settings file still leave every pane a part.
TEST(WindowLayout, SaneSharesLeaveEveryPaneAPart) {
    const struct {
        L::PaneShares in, out;
    } cases[] = {
        {{3846, 3846, 5000}, {3846, 3846, 5000}},
        {{0, -7, 0}, {1, 1, 1}},
        {{10000, 10000, 10000}, {4999, 5000, 9999}},
        {{2147483647, 1, 2147483647}, {9998, 1, 9999}},
    };
    for (const auto& c : cases) {
        const L::PaneShares s = L::Sane(c.in);
        EXPECT_EQ(c.out, s) << c.in.original << " " << c.in.parody << " " << c.in.rhymeTop;
        EXPECT_LT(s.original + s.parody, L::kShareScale);
    }
}

// The rhyme buttons side by side across the column; narrow, Replace and
// Copy keep only their icons.
TEST(WindowLayout, RhymeButtonsShareTheRowAndDropTheirWordsWhenNarrow) {
    const L::RhymeRow wide = L::RowOfRhymeButtons(1000, 98, 300);
    EXPECT_EQ((Rect{1000, 98, 124, 24}), wide.getRhymes);
    EXPECT_EQ((Rect{1124, 98, 24, 24}), wide.options);
    EXPECT_EQ((Rect{1148, 98, 76, 24}), wide.replace);
    EXPECT_EQ((Rect{1224, 98, 76, 24}), wide.copy);
    EXPECT_TRUE(wide.otherLabels && wide.getRhymesLabel);
    for (int w : {L::kMinRhymeWidth, 236, 299, 300, 900}) {
        const L::RhymeRow row = L::RowOfRhymeButtons(0, 0, w);
        EXPECT_EQ(w >= 300, row.otherLabels) << w;
        EXPECT_EQ(row.getRhymes.w, row.options.x) << w;
        EXPECT_EQ(row.options.x + row.options.w, row.replace.x) << w;
        EXPECT_EQ(row.replace.x + row.replace.w, row.copy.x) << w;
        EXPECT_EQ(w, row.copy.x + row.copy.w) << w;
        EXPECT_GE(row.getRhymes.w, 100) << w;
    }
}

}  // namespace
