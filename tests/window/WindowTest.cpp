// The main window: its panes, tool bar, size, About window and help, and
// a look at the window on screen.
#include "AppTestSupport.h"
#include "Snapshot.h"
#include "StatusLine.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tile.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xutil.h>
#include <sys/stat.h>

namespace {

using WindowTest = AppTest;

void ExpectRect(Fl_Widget* o, int x, int y, int wd, int ht) {
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(x, o->x());
    EXPECT_EQ(y, o->y());
    EXPECT_EQ(wd, o->w());
    EXPECT_EQ(ht, o->h());
}

Fl_Widget* FindByLabel(Fl_Group* g, const char* label) {
    for (int i = 0; i < g->children(); i++) {
        Fl_Widget* c = g->child(i);
        if (c->label() && strcmp(c->label(), label) == 0) return c;
        if (Fl_Group* sub = c->as_group())
            if (Fl_Widget* found = FindByLabel(sub, label)) return found;
    }
    return nullptr;
}

// The panes as they were before the status line and the menu bar, which
// their settings turn off.
TEST_F(WindowTest, PanesHeadersAndSizes) {
    AppSettings settings(w->mSettings.Path());
    settings.SetBool("statusLine", false);
    settings.SetBool("menuBar", false);
    std::string error;
    ASSERT_TRUE(settings.Save(error)) << error;
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_FALSE(w->StatusLineWidget()->visible());
    EXPECT_EQ(1300, w->w());
    EXPECT_EQ(800, w->h());
    const int top = 0;                     // no menu bar above the tool bar
    const int half = (702 - top + 1) / 2;  // the upper rhyme panel, rounded up
    ExpectRect(w->mpTile, 0, top + 98, 1300, 702 - top);
    EXPECT_EQ(w->mpTile, w->resizable());
    ExpectRect(w->OriginalEditor(), 0, top + 122, 500, 678 - top);
    ExpectRect(w->ParodyEditor(), 500, top + 122, 500, 678 - top);
    // The song's theme has a row of its own above the upper rhyme panel.
    ExpectRect(w->mpThemeField->parent(), 1000, top + 122, 300, 24);
    ExpectRect(w->TopRhymes(), 1000, top + 146, 300, half - 48);
    ExpectRect(w->BotRhymes(), 1000, top + 98 + half + 24, 300, 702 - top - half - 24);
    ExpectRect(FindByLabel(w, "Original Lyrics"), 0, top + 98, 500, 24);
    ExpectRect(FindByLabel(w, "Parody Lyrics"), 500, top + 98, 500, 24);
    EXPECT_EQ(139u, FindByLabel(w, "Parody Lyrics")->color());
    EXPECT_EQ(w->ParodyEditor(), w->OriginalEditor()->mpPair);
    EXPECT_EQ(w->OriginalEditor(), w->ParodyEditor()->mpPair);
    EXPECT_FALSE(w->OriginalEditor()->mWordWrap);
    EXPECT_TRUE(w->ParodyEditor()->mRowHighlighting);
    EXPECT_EQ(fl_rgb_color(205, 245, 255), w->ParodyEditor()->mRowHighlightColor);
    ExpectRect(FindByLabel(w, "Settings"), 466, top + 8, 324, 82);
    ExpectRect(w->mpRecentMenu, 118, top + 32, 90, 50);
}

TEST_F(WindowTest, CannotBeMadeSmallerThan800By600) {
    ShowAndDraw();
    XSizeHints hints;
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(fl_display, fl_xid(w), &hints, &supplied));
    ASSERT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(800, hints.min_width);
    EXPECT_EQ(600, hints.min_height);
}

TEST_F(WindowTest, WideningStretchesOnlyTheToolBarFiller) {
    Fl_Widget* help = FindByLabel(w, "Help");
    Fl_Widget* logo = nullptr;
    Fl_Group* toolbar = w->child(0)->as_group();
    for (int i = 0; i < toolbar->children(); i++)
        if (toolbar->child(i)->image() == iconQuorva) logo = toolbar->child(i);
    ASSERT_NE(nullptr, logo);
    int helpX = help->x();
    w->resize(w->x(), w->y(), 1600, 800);
    EXPECT_EQ(helpX, help->x());
    EXPECT_EQ(1600 - 8, logo->x() + logo->w());
    EXPECT_EQ(1600, w->mpTile->w());
}

TEST_F(WindowTest, AboutShowsOneWindowAndCloseHidesIt) {
    Fl_Double_Window* about = w->mpAboutWindow;
    ASSERT_NE(nullptr, about);
    EXPECT_FALSE(about->shown());
    EXPECT_STREQ("About", about->label());
    MainAppWindow::helpAbout_cb(nullptr, w);
    MainAppWindow::helpAbout_cb(nullptr, w);
    EXPECT_EQ(about, w->mpAboutWindow);
    EXPECT_TRUE(about->shown());
    MainAppWindow::closeAboutWindow_cb(nullptr, w);
    EXPECT_FALSE(about->visible());
}

// The About window named no licence, so nobody could tell that the program
// may be passed on; the line must also fit inside the window.
TEST_F(WindowTest, AboutNamesTheLicence) {
    Fl_Double_Window* about = w->mpAboutWindow;
    ASSERT_NE(nullptr, about);
    Fl_Widget* licence = nullptr;
    std::function<void(Fl_Group*)> visit = [&](Fl_Group* group) {
        for (int i = 0; i < group->children(); i++) {
            Fl_Widget* child = group->child(i);
            if (Fl_Group* inner = child->as_group()) {
                visit(inner);
                continue;
            }
            EXPECT_LE(child->y() + child->h(), about->h()) << (child->label() ? child->label() : "");
            if (child->label() && strstr(child->label(), "MIT licence")) licence = child;
        }
    };
    visit(about);
    EXPECT_NE(nullptr, licence);
}

TEST_F(WindowTest, HelpAndWebLinkGoThroughTheBrowser) {
    // The help page of a program installed in a folder with a blank in its name.
    const std::string folder = mFolder / "my programs";
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/doc").c_str(), 0755);
    mFolder.Put("my programs/doc/QUORVA_help.htm", "<html></html>");
    w->mAppPath = folder;
    MainAppWindow::helpInBrowser_cb(nullptr, w);  // "Open in browser"
    ASSERT_EQ(1u, mDesktop.openedUris.size());
    EXPECT_EQ("file://" + mFolder.Path() + "/my%20programs/doc/QUORVA_help.htm", mDesktop.openedUris[0]);
    EXPECT_TRUE(mDesktop.alerts.empty());

    // No help page: the user is told, no browser is started.
    w->mAppPath = mFolder.Path();
    MainAppWindow::helpInBrowser_cb(nullptr, w);  // "Open in browser"
    EXPECT_EQ(1u, mDesktop.openedUris.size());
    ASSERT_EQ(1u, mDesktop.alerts.size());
    mDesktop.alerts.clear();

    mDesktop.uriWorks = false;
    MainAppWindow::goToWebsite_cb(nullptr, const_cast<char*>("https://example.org"));
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ("Error: no browser found", mDesktop.alerts[0]);
}

// The About window's link opens the installed help page, the Help button's.
TEST_F(WindowTest, AboutLinkOpensTheHelpPage) {
    mkdir((mFolder / "doc").c_str(), 0755);
    mFolder.Put("doc/QUORVA_help.htm", "<html></html>");
    w->mAppPath = mFolder.Path();
    Fl_Widget* link = FindByLabel(w->mpAboutWindow, "Quorva help page");
    ASSERT_NE(nullptr, link);
    link->do_callback();
    ASSERT_EQ(1u, mDesktop.openedUris.size());
    EXPECT_EQ("file://" + mFolder.Path() + "/doc/QUORVA_help.htm", mDesktop.openedUris[0]);
    EXPECT_TRUE(mDesktop.alerts.empty());
}

// The desktop finds the window's menu entry by its class and shows the
// program icon, both sizes of it, for the window.
TEST_F(WindowTest, ShowsItsClassAndIconToTheDesktop) {
    ShowAndDraw();
    XClassHint hint;
    ASSERT_TRUE(XGetClassHint(fl_display, fl_xid(w), &hint));
    EXPECT_STREQ("quorva", hint.res_name);
    EXPECT_STREQ("Quorva", hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);

    Atom netWmIcon = XInternAtom(fl_display, "_NET_WM_ICON", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    ASSERT_EQ(Success, XGetWindowProperty(fl_display, fl_xid(w), netWmIcon, 0, 1 << 20, False, AnyPropertyType, &type,
                                          &format, &count, &after, &data));
    ASSERT_NE(nullptr, data);
    const long* icon = reinterpret_cast<const long*>(data);
    std::vector<std::pair<long, long>> sizes;
    for (unsigned long i = 0; i + 2 <= count; i += 2 + static_cast<unsigned long>(icon[i] * icon[i + 1]))
        sizes.push_back({icon[i], icon[i + 1]});
    XFree(data);
    EXPECT_EQ((std::vector<std::pair<long, long>>{{48, 48}, {256, 256}}), sizes);
}

// A look at the window: four panes, text in the lyrics panes and a rhyme
// listing, each pane's header above it.
TEST_F(WindowTest, ScreenshotShowsFourPanesWithText) {
    Load("happy day\nsunny day\n", "happy day\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 2);
    w->GetRhymes(w->TopRhymes());
    w->BotRhymes()->AddText("lower panel\n");
    ShowAndDraw();
    Snapshot shot(w);
    const int top = WindowLayout::kMenuBarHeight;
    const int rhymesSplit = (702 - top + 1) / 2 - 351;  // the lower rhyme panel moves by this much more
    auto at = [&](int x, int y) { return shot.At(x, y + top); };
    auto darkPixels = [&](int x0, int y0, int x1, int y1) { return shot.Dark(x0, y0 + top, x1, y1 + top); };
    // Headers in their teal, over both lyrics panes.
    EXPECT_EQ(fl_rgb_color(0, 109, 127), at(250, 100));
    EXPECT_EQ(fl_rgb_color(0, 109, 127), at(750, 100));
    // Each pane holds dark text pixels in its first row.
    EXPECT_GT(darkPixels(10, 125, 200, 142), 20);                                 // original
    EXPECT_GT(darkPixels(510, 125, 700, 142), 20);                                // parody
    EXPECT_GT(darkPixels(1010, 125, 1250, 142), 20);                              // upper rhyme panel
    EXPECT_GT(darkPixels(1010, 476 + rhymesSplit, 1250, 493 + rhymesSplit), 20);  // lower rhyme panel
    // The panes' white backgrounds below the text.
    EXPECT_EQ(fl_rgb_color(255, 255, 255), at(250, 700));
    EXPECT_EQ(fl_rgb_color(255, 255, 255), at(750, 700));
    EXPECT_EQ(Fl::get_color(w->TopRhymes()->color()), at(1100, 400));
    EXPECT_EQ(Fl::get_color(w->BotRhymes()->color()), shot.At(1100, 750));  // above its scroll bar
}

// Every keystroke printed the syllable division's trace (about 950 lines
// for a short song) on stdout; the window is quiet unless asked (--trace).
TEST_F(WindowTest, TheWindowPrintsNoTraceUnlessAskedTo) {
    testing::internal::CaptureStdout();
    Load("happy birthday to you\n", "");
    Type(w->ParodyEditor(), "jumped zebra happy");
    fflush(stdout);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    testing::internal::CaptureStdout();
    w->mSyllableDictionary.SetTrace(true);
    Type(w->ParodyEditor(), " day");
    fflush(stdout);
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Accented syllable"));
}

}  // namespace
