// The hover buttons, driven through their event handlers on a real display.
#include <gtest/gtest.h>  // before the X11 headers, whose macros clash with it

#include "Fl_EntryButton.h"
#include "Fl_Entry_Menu_Button.h"
#include "Fl_MouseButton.h"
#include "TestDisplay.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/extensions/Xfixes.h>

#include <memory>
#include <vector>

namespace {

const Fl_Color kHighlight = fl_rgb_color(60, 175, 235);
const Fl_Color kSectionColor = 45;

// A window with one coloured group, the way the tool bar sections are made.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenTestDisplay());
        mWindow.reset(new Fl_Window(300, 200, "buttons"));
        mGroup = new Fl_Group(0, 0, 300, 200);
        mGroup->box(FL_FLAT_BOX);
        mGroup->color(kSectionColor);
    }

    void Finish() {
        mGroup->end();
        mWindow->end();
    }

    void ShowAndWait() {
        mWindow->show();
        while (!mWindow->shown() || !mWindow->visible()) Fl::wait(0.05);
        Fl::flush();
    }

    std::unique_ptr<Fl_Window> mWindow;
    Fl_Group* mGroup = nullptr;
};

TEST_F(ButtonsTest, EntryButtonHighlightsWhileTheMouseIsOver) {
    Fl_EntryButton* b = new Fl_EntryButton(10, 10, 50, 50, "New");
    b->color(mGroup->color());
    b->setHighlightColor(kHighlight);
    Finish();

    EXPECT_FALSE(b->visible_focus());
    EXPECT_EQ(1, b->handle(FL_ENTER));
    EXPECT_EQ(kHighlight, b->color());
    EXPECT_EQ(1, b->handle(FL_LEAVE));
    EXPECT_EQ(kSectionColor, b->color());

    // Entering again after a colour change brings back the new colour.
    b->color(FL_RED);
    b->handle(FL_ENTER);
    b->handle(FL_LEAVE);
    EXPECT_EQ(FL_RED, b->color());
}

TEST_F(ButtonsTest, EntryButtonDefaultHighlightIsWhite) {
    Fl_EntryButton* b = new Fl_EntryButton(10, 10, 50, 50, "New");
    Finish();
    b->handle(FL_ENTER);
    EXPECT_EQ(FL_WHITE, b->color());
}

TEST_F(ButtonsTest, InactiveEntryButtonKeepsItsColour) {
    Fl_EntryButton* b = new Fl_EntryButton(10, 10, 50, 50, "Save");
    b->color(kSectionColor);
    b->setHighlightColor(kHighlight);
    Finish();
    b->deactivate();
    b->handle(FL_ENTER);
    EXPECT_EQ(kSectionColor, b->color());
    b->handle(FL_LEAVE);
    EXPECT_EQ(kSectionColor, b->color());
}

TEST_F(ButtonsTest, DeactivatingAHighlightedEntryButtonRestoresItsColour) {
    Fl_EntryButton* b = new Fl_EntryButton(10, 10, 50, 50, "Save");
    b->color(kSectionColor);
    b->setHighlightColor(kHighlight);
    Finish();
    b->handle(FL_ENTER);
    ASSERT_EQ(kHighlight, b->color());
    b->deactivate();
    EXPECT_FALSE(b->active());
    EXPECT_EQ(kSectionColor, b->color());
}

TEST_F(ButtonsTest, EntryButtonRemembersItsGroupColourFromTheStart) {
    // Deactivated before the mouse ever came by: it takes the section colour.
    Fl_EntryButton* b = new Fl_EntryButton(10, 10, 50, 50, "Exit");
    b->color(FL_RED);
    Finish();
    b->deactivate();
    EXPECT_EQ(kSectionColor, b->color());
}

TEST_F(ButtonsTest, EntryButtonStillClicks) {
    Fl_EntryButton* b = new Fl_EntryButton(10, 10, 50, 50, "Open");
    int clicks = 0;
    b->callback([](Fl_Widget*, void* n) { ++*static_cast<int*>(n); }, &clicks);
    Finish();
    ShowAndWait();
    Fl::e_x = 20;
    Fl::e_y = 20;
    Fl::e_keysym = FL_Button + 1;
    Fl::e_state = FL_BUTTON1;
    EXPECT_EQ(1, b->handle(FL_PUSH));
    Fl::e_state = 0;
    EXPECT_EQ(1, b->handle(FL_RELEASE));
    EXPECT_EQ(1, clicks);
}

// --- Fl_Entry_Menu_Button ------------------------------------------------

struct MenuProbe {
    Fl_Entry_Menu_Button* button = nullptr;
    Fl_Color colourWhileOpen = 0;
    bool menuWindowSeen = false;
};

// Runs inside the menu's modal loop: notes what is on screen, then closes
// the menu with Escape as a user would.
void InspectOpenMenu(void* data) {
    MenuProbe* probe = static_cast<MenuProbe*>(data);
    probe->colourWhileOpen = probe->button->color();
    Fl_Window* menuWindow = Fl::grab();
    probe->menuWindowSeen = menuWindow != nullptr && menuWindow != probe->button->window();
    Fl::e_keysym = FL_Escape;
    Fl::e_state = 0;
    Fl::handle(FL_KEYBOARD, menuWindow ? menuWindow : Fl::first_window());
}

TEST_F(ButtonsTest, EmptyMenuButtonNeitherHighlightsNorOpens) {
    Fl_Entry_Menu_Button* m = new Fl_Entry_Menu_Button(10, 10, 90, 50, "Open Recent");
    m->color(kSectionColor);
    m->setHighlightColor(kHighlight);
    Finish();
    for (int event : {FL_ENTER, FL_LEAVE, FL_PUSH, FL_KEYBOARD, FL_SHORTCUT}) {
        EXPECT_EQ(0, m->handle(event)) << "event " << event;
        EXPECT_EQ(kSectionColor, m->color()) << "event " << event;
    }
    // A menu whose first item has no text counts as empty too.
    static Fl_Menu_Item onlyTerminator[] = {{nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0}};
    m->menu(onlyTerminator);
    EXPECT_EQ(0, m->handle(FL_ENTER));
    EXPECT_EQ(kSectionColor, m->color());
    EXPECT_FALSE(m->visible_focus());
}

TEST_F(ButtonsTest, MenuButtonHighlightsAndShowsBackgroundWhileOpen) {
    Fl_Entry_Menu_Button* m = new Fl_Entry_Menu_Button(10, 10, 90, 50, "Open Recent");
    m->box(FL_FLAT_BOX);
    m->color(kSectionColor);
    m->setHighlightColor(kHighlight);
    m->add("/home/user/song.txt");
    Finish();
    ShowAndWait();

    EXPECT_EQ(1, m->handle(FL_ENTER));
    EXPECT_EQ(kHighlight, m->color());

    MenuProbe probe;
    probe.button = m;
    Fl::add_timeout(0.2, InspectOpenMenu, &probe);
    Fl::e_keysym = FL_Button + 1;
    Fl::e_state = FL_BUTTON1;
    EXPECT_EQ(1, m->handle(FL_PUSH));
    Fl::e_state = 0;
    EXPECT_TRUE(probe.menuWindowSeen);
    EXPECT_EQ(FL_BACKGROUND_COLOR, probe.colourWhileOpen);
    EXPECT_EQ(FL_BACKGROUND_COLOR, m->color());

    // The section colour comes back when the mouse leaves.
    EXPECT_EQ(1, m->handle(FL_LEAVE));
    EXPECT_EQ(kSectionColor, m->color());
}

TEST_F(ButtonsTest, MenuButtonSpaceOpensOnlyWithoutModifiers) {
    Fl_Entry_Menu_Button* m = new Fl_Entry_Menu_Button(10, 10, 90, 50, "Open Recent");
    m->add("one");
    Finish();
    ShowAndWait();

    Fl::e_keysym = ' ';
    Fl::e_state = FL_CTRL;
    EXPECT_EQ(0, m->handle(FL_KEYBOARD));
    Fl::e_keysym = 'a';
    Fl::e_state = 0;
    EXPECT_EQ(0, m->handle(FL_KEYBOARD));

    MenuProbe probe;
    probe.button = m;
    Fl::add_timeout(0.2, InspectOpenMenu, &probe);
    Fl::e_keysym = ' ';
    Fl::e_state = 0;
    EXPECT_EQ(1, m->handle(FL_KEYBOARD));
    EXPECT_TRUE(probe.menuWindowSeen);
}

TEST_F(ButtonsTest, MenuButtonPushRespectsButtonMaskAndBoxlessRule) {
    Fl_Entry_Menu_Button* m = new Fl_Entry_Menu_Button(10, 10, 90, 50, "Open Recent");
    m->add("one");
    Finish();
    ShowAndWait();

    // Only the right button may open a menu button of type POPUP3.
    m->type(Fl_Menu_Button::POPUP3);
    Fl::e_keysym = FL_Button + 1;
    EXPECT_EQ(0, m->handle(FL_PUSH));

    // Without a box, only the right button opens it.
    m->type(0);
    m->box(FL_NO_BOX);
    EXPECT_EQ(0, m->handle(FL_PUSH));
    Fl::e_keysym = FL_Button + 3;
    MenuProbe probe;
    probe.button = m;
    Fl::add_timeout(0.2, InspectOpenMenu, &probe);
    EXPECT_EQ(1, m->handle(FL_PUSH));
    EXPECT_TRUE(probe.menuWindowSeen);
}

TEST_F(ButtonsTest, MenuButtonShortcutPicksTheMatchingItem) {
    Fl_Entry_Menu_Button* m = new Fl_Entry_Menu_Button(10, 10, 90, 50, "Open Recent");
    std::vector<const char*> picked;
    auto record = [](Fl_Widget* w, void* data) {
        auto* list = static_cast<std::vector<const char*>*>(data);
        list->push_back(static_cast<Fl_Menu_*>(w)->mvalue()->label());
    };
    m->add("first", FL_CTRL + '1', record, &picked);
    m->add("second", FL_CTRL + '2', record, &picked);
    Finish();
    ShowAndWait();

    Fl::e_keysym = '2';
    Fl::e_state = FL_CTRL;
    Fl::e_text = const_cast<char*>("2");
    Fl::e_length = 1;
    EXPECT_EQ(1, m->handle(FL_SHORTCUT));
    ASSERT_EQ(1u, picked.size());
    EXPECT_STREQ("second", picked[0]);

    Fl::e_keysym = '3';
    Fl::e_text = const_cast<char*>("3");
    EXPECT_EQ(0, m->handle(FL_SHORTCUT));
    EXPECT_EQ(1u, picked.size());
    Fl::e_state = 0;
}

// --- Fl_MouseButton --------------------------------------------------------

// The spot lies outside the link, so the toolkit's own pointer events never
// reach it while the test waits.
const int kSpotX = 250, kSpotY = 150;

// Checksum of the cursor image X shows at the pointer.
unsigned long CursorChecksum() {
    XFixesCursorImage* image = XFixesGetCursorImage(fl_display);
    if (!image) return 0;
    unsigned long sum = static_cast<unsigned long>(image->width) * 131 + image->height;
    for (int i = 0; i < image->width * image->height; ++i) sum = sum * 31 + image->pixels[i];
    XFree(image);
    return sum;
}

// The cursor X shows over a window. Other test programs may share the
// display, and an open menu of theirs grabs the pointer and shows its own
// cursor; so the pointer is grabbed here (showing the window's own cursor),
// the window raised and the pointer put on it.
unsigned long CursorOver(Fl_Window* window) {
    Window xid = fl_xid(window);
    for (int attempt = 0; attempt < 100; ++attempt) {
        XRaiseWindow(fl_display, xid);
        XWarpPointer(fl_display, None, xid, 0, 0, 0, 0, kSpotX, kSpotY);
        int grab = XGrabPointer(fl_display, xid, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        XSync(fl_display, False);
        Window root, under = 0;
        int rx, ry, wx, wy;
        unsigned mask;
        XQueryPointer(fl_display, RootWindow(fl_display, fl_screen), &root, &under, &rx, &ry, &wx, &wy, &mask);
        bool onWindow = under == xid && wx == window->x() + kSpotX && wy == window->y() + kSpotY;
        unsigned long sum = (grab == GrabSuccess && onWindow) ? CursorChecksum() : 0;
        if (grab == GrabSuccess) XUngrabPointer(fl_display, CurrentTime);
        XSync(fl_display, False);
        if (sum) return sum;
        Fl::wait(0.05);
    }
    ADD_FAILURE() << "the pointer could not be put on the test window";
    return 0;
}

TEST_F(ButtonsTest, MouseButtonShowsAHandWhileTheMouseIsOver) {
    Fl_MouseButton* link = new Fl_MouseButton(10, 10, 138, 24, "www.example.org");
    Finish();
    ShowAndWait();
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(fl_display, &eventBase, &errorBase))
        GTEST_SKIP() << "the X server has no XFIXES extension";
    Fl_Window* win = mWindow.get();

    link->handle(FL_LEAVE);
    unsigned long plain = CursorOver(win);
    EXPECT_EQ(1, link->handle(FL_ENTER));
    unsigned long hover = CursorOver(win);
    EXPECT_NE(plain, hover);

    // Another cursor can be chosen.
    link->setMouseCursor(FL_CURSOR_CROSS);
    link->handle(FL_ENTER);
    unsigned long cross = CursorOver(win);
    EXPECT_NE(hover, cross);
    EXPECT_NE(plain, cross);

    EXPECT_EQ(1, link->handle(FL_LEAVE));
    EXPECT_EQ(plain, CursorOver(win));

    // An inactive link leaves the cursor alone.
    link->deactivate();
    link->handle(FL_ENTER);
    EXPECT_EQ(plain, CursorOver(win));
    EXPECT_FALSE(link->visible_focus());
}

}  // namespace
