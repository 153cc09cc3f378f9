// The window's layout for real: every control inside the window and clear
// of the others at sizes from 800x600 to 4K, the dividers' shares and the
// rhyme column remembered in the settings, and the column's key.
#include "AppTestSupport.h"
#include "FindBar.h"
#include "StatusLine.h"

#include <FL/Fl.H>
#include <FL/Fl_Tile.H>

#include <string>
#include <vector>

namespace {

using LayoutTest = AppTest;

std::string Name(const Fl_Widget* widget) {
    std::string name = widget->label() && *widget->label() ? widget->label() : "";
    if (name.empty() && widget->tooltip()) name = widget->tooltip();
    return name + " at " + std::to_string(widget->x()) + "," + std::to_string(widget->y()) + " " +
           std::to_string(widget->w()) + "x" + std::to_string(widget->h());
}

bool Contains(const Fl_Widget* ancestor, const Fl_Widget* widget) {
    for (const Fl_Widget* p = widget; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Every shown widget under `group`: its own children first, then theirs.
void ShownWidgets(const Fl_Group* group, std::vector<const Fl_Widget*>& out) {
    for (int i = 0; i < group->children(); i++) {
        const Fl_Widget* child = group->child(i);
        if (!child->visible()) continue;
        out.push_back(child);
        if (const Fl_Group* inner = const_cast<Fl_Widget*>(child)->as_group()) ShownWidgets(inner, out);
    }
}

// The faults of the window's layout as one text per fault: a shown widget
// without size, outside the window, or overlapping another that is neither
// its parent nor its child.
std::vector<std::string> LayoutFaults(const Fl_Window* window) {
    std::vector<const Fl_Widget*> shown;
    ShownWidgets(window, shown);
    std::vector<std::string> faults;
    for (const Fl_Widget* a : shown) {
        if (a->w() <= 0 || a->h() <= 0) faults.push_back("no size: " + Name(a));
        if (a->x() < 0 || a->y() < 0 || a->x() + a->w() > window->w() || a->y() + a->h() > window->h())
            faults.push_back("outside: " + Name(a));
    }
    for (size_t i = 0; i < shown.size(); i++) {
        for (size_t j = i + 1; j < shown.size(); j++) {
            const Fl_Widget* a = shown[i];
            const Fl_Widget* b = shown[j];
            if (Contains(a, b) || Contains(b, a)) continue;
            if (a->x() < b->x() + b->w() && b->x() < a->x() + a->w() && a->y() < b->y() + b->h() &&
                b->y() < a->y() + a->h())
                faults.push_back("overlap: " + Name(a) + " and " + Name(b));
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The widths of the original, parody and rhyme panes (the last 0 while hidden).
std::vector<int> PaneWidths(MainAppWindow* w) {
    return {w->mpOriginalPane->w(), w->mpParodyPane->w(),
            w->TopPanel().Pane()->visible() ? w->TopPanel().Pane()->w() : 0};
}

// A drag with the mouse from one window point to another, as the tile gets it.
void Drag(Fl_Tile* tile, int fromX, int fromY, int toX, int toY) {
    Fl::e_x = fromX;
    Fl::e_y = fromY;
    Fl::e_number = FL_PUSH;
    ASSERT_EQ(1, tile->handle(FL_PUSH)) << "no divider at " << fromX << "," << fromY;
    Fl::e_x = toX;
    Fl::e_y = toY;
    Fl::e_number = FL_DRAG;
    tile->handle(FL_DRAG);
    Fl::e_number = FL_RELEASE;
    tile->handle(FL_RELEASE);
}

// At 1024x700 the logo covered Help and About and the rhyme buttons sat
// over the parody pane; at 800x600 the rhyme panels left the window. Each
// size is walked with the rhyme column shown and hidden and the find bar
// open and closed, and again on the way back.
TEST_F(LayoutTest, EveryControlFitsTheWindowAtEverySize) {
    ShowAndDraw();
    const std::pair<int, int> sizes[] = {{800, 600},   {1024, 700}, {1366, 768}, {1920, 1080},
                                         {3840, 2160}, {1024, 700}, {800, 600},  {1300, 800}};
    for (const auto& size : sizes) {
        w->size(size.first, size.second);
        for (bool rhymes : {true, false}) {
            w->ShowRhymeColumn(rhymes);
            for (bool finding : {false, true}) {
                if (finding) w->OpenFindBar(false);
                else w->CloseFindBar();
                Fl::check();
                const std::string at = std::to_string(size.first) + "x" + std::to_string(size.second) +
                                       (rhymes ? "" : " without rhymes") + (finding ? " finding" : "");
                EXPECT_EQ("", Joined(LayoutFaults(w))) << at;
                // The panes keep a useful size.
                EXPECT_GE(w->OriginalEditor()->h(), 200) << at;
                EXPECT_GE(w->OriginalEditor()->w(), WindowLayout::kMinLyricsWidth) << at;
                if (rhymes) {
                    EXPECT_GE(w->BotRhymes()->h(), 40) << at;
                }
            }
        }
    }
}

// Back at the opening size after a small one, the panes share the width as
// before: the parody pane kept about 270 pixels.
TEST_F(LayoutTest, PanesGetTheirWidthsBackAfterTheWindowShrankAndGrew) {
    const std::vector<int> opening = PaneWidths(w);
    EXPECT_EQ((std::vector<int>{500, 500, 300}), opening);
    w->size(800, 600);
    EXPECT_EQ(800, w->mpTile->w());
    w->size(1300, 800);
    EXPECT_EQ(opening, PaneWidths(w));
    w->size(2600, 800);
    EXPECT_EQ((std::vector<int>{1000, 1000, 600}), PaneWidths(w));
}

// Dragged dividers and the hidden column come back with the next window.
TEST_F(LayoutTest, DividersAndTheRhymeColumnAreRemembered) {
    ShowAndDraw();
    const int middle = w->mpTile->y() + 200;
    Drag(w->mpTile, 1000, middle, 1100, middle);  // parody | rhymes
    Drag(w->mpTile, 500, middle, 400, middle);    // original | parody
    EXPECT_EQ((std::vector<int>{400, 700, 200}), PaneWidths(w));
    const int split = w->BotPanel().Pane()->y();
    Drag(w->mpTile, 1200, split, 1200, split + 50);  // between the rhyme panels
    EXPECT_NEAR(split + 50, w->BotPanel().Pane()->y(), 1);

    w->ShowRhymeColumn(false);
    EXPECT_FALSE(w->TopPanel().Pane()->visible());
    EXPECT_EQ(1300, w->mpParodyPane->x() + w->mpParodyPane->w());

    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_FALSE(w->RhymeColumnShown());
    EXPECT_FALSE(w->TopPanel().Pane()->visible());
    w->ShowRhymeColumn(true);
    EXPECT_EQ((std::vector<int>{400, 700, 200}), PaneWidths(w));
    EXPECT_NEAR(split + 50, w->BotPanel().Pane()->y(), 1);
    EXPECT_TRUE(mDesktop.alerts.empty());
}

// A divider dragged past its neighbour leaves every pane its minimum.
TEST_F(LayoutTest, ADividerDraggedTooFarLeavesEveryPaneItsMinimum) {
    ShowAndDraw();
    const int middle = w->mpTile->y() + 200;
    Drag(w->mpTile, 500, middle, 1290, middle);
    const std::vector<int> widths = PaneWidths(w);
    EXPECT_GE(widths[1], WindowLayout::kMinLyricsWidth);
    EXPECT_GE(widths[2], WindowLayout::kMinRhymeWidth);
    EXPECT_EQ(1300, widths[0] + widths[1] + widths[2]);
    EXPECT_EQ("", Joined(LayoutFaults(w)));
}

// F9 hides the rhyme column and shows it again; the lyrics panes take its room.
TEST_F(LayoutTest, F9HidesAndShowsTheRhymeColumn) {
    w->show();
    Fl::focus(w->ParodyEditor());
    Fl::e_keysym = FL_F + 9;
    Fl::e_state = 0;
    EXPECT_EQ(1, Fl::handle(FL_KEYBOARD, w));
    EXPECT_FALSE(w->RhymeColumnShown());
    EXPECT_FALSE(w->TopRhymes()->visible_r());
    EXPECT_EQ(1300, w->mpOriginalPane->w() + w->mpParodyPane->w());
    EXPECT_EQ(w->mpOriginalPane->w(), w->mpParodyPane->w());
    EXPECT_EQ(1, Fl::handle(FL_KEYBOARD, w));
    EXPECT_TRUE(w->RhymeColumnShown());
    EXPECT_TRUE(w->TopRhymes()->visible_r());
    EXPECT_EQ((std::vector<int>{500, 500, 300}), PaneWidths(w));
}

}  // namespace
