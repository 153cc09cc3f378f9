// The menu bar: each item shows its key and runs what its key, button or
// check box runs; check marks follow the check boxes; the recent files;
// help in a window of its own.
#include "AppTestSupport.h"

#include "ExportDialog.h"
#include "FindBar.h"
#include "HelpWindow.h"
#include "MenuTable.h"
#include "UndoStack.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/fl_draw.H>

#include <cstring>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <sstream>

namespace {

class MenuBarTest : public AppTest {
protected:
    const Fl_Menu_Item* Item(const std::string& path) {
        const Fl_Menu_Item* item = w->mpMenuBar->find_item(path.c_str());
        EXPECT_NE(nullptr, item) << path;
        return item;
    }
    // As the user picks it: the bar updates its marks as it opens, then runs the item.
    void Pick(const std::string& path) {
        w->SyncMenuBar();
        if (const Fl_Menu_Item* item = Item(path)) w->mpMenuBar->picked(item);
    }
    bool Checked(const std::string& path) {
        w->SyncMenuBar();
        const Fl_Menu_Item* item = Item(path);
        return item && item->value() != 0;
    }
    // A key press as FLTK delivers it: to the focused pane, then to the window.
    void Press(Fl_Widget* focus, int shortcut) {
        w->show();
        Fl::focus(focus);
        Fl::e_keysym = shortcut & 0xffff;
        Fl::e_state = shortcut & ~0xffff;
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
        Fl::handle(FL_KEYBOARD, w);
    }
    // What the desktop was asked and which windows opened, in one text.
    std::string Effects() {
        std::string s;
        for (const auto& q : mDesktop.questions) s += "question: " + q + "\n";
        for (const auto& t : mDesktop.chooserTitles) s += "chooser: " + t + "\n";
        for (const auto& u : mDesktop.openedUris) s += "uri: " + u + "\n";
        for (const auto& a : mDesktop.alerts) s += "alert: " + a + "\n";
        for (const auto& m : mDesktop.messages) s += "message: " + m + "\n";
        s += "exits: " + std::to_string(mDesktop.exits);
        if (w->mpHelpWindow && w->mpHelpWindow->visible()) s += ", help window";
        if (w->mpAboutWindow->visible()) s += ", About window";
        if (w->mpExportDialog) s += ", export dialog";
        if (w->FindBarWidget()->visible()) s += ", find bar";
        s += ", text size " + std::to_string(w->mTextSize.Size());
        return s;
    }
    void Reset() {
        mDesktop.questions.clear();
        mDesktop.chooserTitles.clear();
        mDesktop.openedUris.clear();
        mDesktop.alerts.clear();
        mDesktop.messages.clear();
        mDesktop.exits = 0;
        if (w->mpHelpWindow) w->mpHelpWindow->hide();
        w->mpAboutWindow->hide();
        w->mpExportDialog.reset();
        if (w->FindBarWidget()->visible()) w->CloseFindBar();
        w->ChangeTextSize(&TextSize::Reset);
    }
};

// Every window key has its item; every item shows the key that runs it.
TEST_F(MenuBarTest, EachItemShowsTheKeyThatRunsIt) {
    const std::vector<std::string> paths = MenuTable::Paths();
    const std::vector<MenuTable::Item>& items = MenuTable::Items();
    bool listed[WindowShortcuts::kNumCommands] = {};
    for (size_t i = 0; i < items.size(); i++) {
        const MenuTable::Item& item = items[i];
        if (item.mSource == MenuTable::kEnd) continue;
        SCOPED_TRACE(paths[i]);
        const Fl_Menu_Item* shown = Item(paths[i]);
        ASSERT_NE(nullptr, shown);
        const int shortcut = MenuTable::Shortcut(item);
        EXPECT_EQ(shortcut, shown->shortcut());
        if (item.mSource == MenuTable::kWindowKey) {
            WindowShortcuts::Command command;
            ASSERT_TRUE(WindowShortcuts::Find(shortcut & 0xffff, shortcut & ~0xffff, command));
            EXPECT_EQ(item.mCode, command);
            listed[command] = true;
        }
        if (item.mSource == MenuTable::kPaneKey) {
            EXPECT_NE(nullptr, Fl_RichTextEditor::GetKeyHandler(shortcut & 0xffff, shortcut & ~0xffff));
        }
    }
    for (int c = 0; c < WindowShortcuts::kNumCommands; c++)
        EXPECT_TRUE(listed[c]) << WindowShortcuts::CommandName(static_cast<WindowShortcuts::Command>(c));
    // The list of keys names each item with its key.
    Pick("&Help/&Keys");
    ASSERT_EQ(1u, mDesktop.messages.size());
    EXPECT_NE(std::string::npos, mDesktop.messages[0].find("Ctrl+Shift+S\tFile \xE2\x80\xBA Save As"));
    EXPECT_NE(std::string::npos, mDesktop.messages[0].find("Ctrl+Z\tEdit \xE2\x80\xBA Undo"));
}

// An item and its key or button, each run on the same document with the
// same answers, do the same: the same questions, choosers, windows and ends.
TEST_F(MenuBarTest, EachItemDoesWhatItsKeyOrButtonDoes) {
    const struct {
        const char* path;
        int key;  // 0: the button's callback instead
        Fl_Callback* button;
    } cases[] = {
        {"&File/&New", FL_CTRL + 'n', nullptr},
        {"&File/&Open\xE2\x80\xA6", FL_CTRL + 'o', nullptr},
        {"&File/&Save", FL_CTRL + 's', nullptr},
        {"&File/Save &As\xE2\x80\xA6", FL_CTRL + FL_SHIFT + 's', nullptr},
        {"&File/&Close", FL_CTRL + 'w', nullptr},
        {"&File/&Export PDF\xE2\x80\xA6", FL_CTRL + 'e', nullptr},
        {"&File/E&xit", FL_CTRL + 'q', nullptr},
        {"&File/&New", 0, MainAppWindow::fileNew_cb},
        {"&File/E&xit", 0, MainAppWindow::fileExit_cb},
        {"&File/Export Parody as Plain &Text\xE2\x80\xA6", 0, MainAppWindow::exportText_cb},
        {"&Edit/&Find\xE2\x80\xA6", FL_CTRL + 'f', nullptr},
        {"&View/&Text size/&Larger", FL_CTRL + '=', nullptr},
        {"&View/&Text size/&Smaller", FL_CTRL + '-', nullptr},
        {"&Help/&Help", FL_F + 1, nullptr},
        {"&Help/&Help", 0, MainAppWindow::helpHelp_cb},
        {"&Help/&About Quorva", 0, MainAppWindow::helpAbout_cb},
    };
    for (bool changed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.path) + (c.key ? " against its key" : " against its button") +
                         (changed ? ", with unsaved changes" : ""));
            std::string effects[2];
            for (int byMenu = 0; byMenu < 2; byMenu++) {
                w->MarkFileUnchanged();
                Load("happy day\n", "soggy day\n");
                if (changed) Type(w->ParodyEditor(), "x");
                Reset();
                mDesktop.choices.assign({0});  // Cancel
                mDesktop.files.assign({""});   // cancelled chooser
                if (byMenu) {
                    Pick(c.path);
                } else if (c.key) {
                    Press(w->ParodyEditor(), c.key);
                } else {
                    c.button(nullptr, w);
                }
                effects[byMenu] = Effects();
            }
            EXPECT_EQ(effects[0], effects[1]);
        }
    }
}

// A check item flips its check box and runs its callback; a click on the
// box shows in the menu.
TEST_F(MenuBarTest, CheckItemsGoWithTheirCheckBoxes) {
    const struct {
        const char* path;
        Fl_Check_Button* MainAppWindow::*box;
        std::function<bool(MainAppWindow*)> effect;
    } cases[] = {
        {"&View/&Row synchronization", &MainAppWindow::mpRowSyncButton,
         [](MainAppWindow* win) { return win->ParodyEditor()->mRowHighlighting; }},
        {"&View/&Syllable highlighting", &MainAppWindow::mpSyllableHighlightButton,
         [](MainAppWindow* win) { return win->mSyllableHighlighting; }},
        {"&View/Syllable &counts", &MainAppWindow::mpSyllableCountsButton,
         [](MainAppWindow* win) { return win->mSettings.GetBool("syllableCounts", true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Fl_Check_Button* box = w->*c.box;
        ASSERT_TRUE(box->value());
        EXPECT_TRUE(Checked(c.path));
        Pick(c.path);
        EXPECT_FALSE(box->value());
        EXPECT_FALSE(c.effect(w));
        EXPECT_FALSE(Checked(c.path));
        box->value(1);  // a click on the box
        box->do_callback();
        EXPECT_TRUE(c.effect(w));
        EXPECT_TRUE(Checked(c.path));
    }
}

// The rhyme options are the panels' own: the same settings, both menus ticked alike.
TEST_F(MenuBarTest, RhymeOptionsAreThePanelsOptions) {
    for (const char* path : {"&Rhymes/&Common words first", "&Rhymes/&Near rhymes"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Checked(path));
        Pick(path);
        EXPECT_FALSE(Checked(path));
    }
    EXPECT_FALSE(w->GetRhymeOptions().commonWordsFirst);
    EXPECT_FALSE(w->GetRhymeOptions().nearRhymes);
    const Fl_Menu_Item* lower = w->BotPanel().Options()->find_item("Near rhymes");
    ASSERT_NE(nullptr, lower);
    EXPECT_FALSE(lower->value());
    AppSettings saved(w->mSettings.Path());
    std::string error;
    ASSERT_TRUE(saved.Load(error)) << error;
    EXPECT_FALSE(saved.GetBool("nearRhymes", true));
}

// Every item of a rhyme panel's own menu is in the Rhymes menu under its
// own words, and each option there ticks and unticks the panels' option;
// Elastic syllables, in no menu of the bar before, is in the View menu.
TEST_F(MenuBarTest, EveryItemOfThePanelsMenuIsInTheMenuBar) {
    auto pathOf = [](const std::string& plain) {
        for (const std::string& path : MenuTable::Paths())
            if (std::regex_replace(path, std::regex("&"), "") == plain) return path;
        return std::string();
    };
    for (int i = 0; i < RhymePanel::kItemCount; i++) {
        const RhymePanel::Item option = static_cast<RhymePanel::Item>(i);
        const Fl_Menu_Item* own = w->TopPanel().MenuItem(option);
        ASSERT_NE(nullptr, own) << i;
        const std::string path = pathOf(std::string("Rhymes/") + own->label());
        ASSERT_FALSE(path.empty()) << own->label() << " is in no menu of the bar";
        if (!(own->flags & FL_MENU_TOGGLE)) continue;
        SCOPED_TRACE(path);
        const bool before = own->value() != 0;
        EXPECT_EQ(before, Checked(path));
        Pick(path);
        EXPECT_NE(before, w->TopPanel().MenuItem(option)->value() != 0);
        EXPECT_NE(before, w->BotPanel().MenuItem(option)->value() != 0);
        EXPECT_NE(before, Checked(path));
        Pick(path);
        EXPECT_EQ(before, w->TopPanel().MenuItem(option)->value() != 0);
    }

    const std::string elastic = pathOf("View/Elastic syllables");
    ASSERT_FALSE(elastic.empty());
    EXPECT_TRUE(Checked(elastic));
    Pick(elastic);
    EXPECT_FALSE(w->mSettings.GetBool("elasticSyllables", true));
    EXPECT_FALSE(w->mpSyllableOptions->find_item("Elastic syllables")->value());
    EXPECT_FALSE(Checked(elastic));
    Pick(elastic);
    EXPECT_TRUE(w->mSettings.GetBool("elasticSyllables", false));
}

// FLTK leaves 3 pixels between a menu's widest label and the keys shown
// beside it ("Find Previous" ran into "Shift+F3"): each item with a key is
// measured wider than it is drawn, which widens its menu.
TEST_F(MenuBarTest, EveryLabelKeepsClearOfItsKey) {
    w->show();
    const Fl_Menu_Item* items = w->mpMenuBar->menu();
    int withKeys = 0;
    for (int i = 0; i < w->mpMenuBar->size(); i++) {
        const Fl_Menu_Item& item = items[i];
        if (!item.label() || !item.shortcut()) continue;
        withKeys++;
        int h = 0;
        const int measured = item.measure(&h, w->mpMenuBar) - (item.checkbox() ? FL_NORMAL_SIZE : 0);
        fl_font(w->mpMenuBar->textfont(), w->mpMenuBar->textsize());
        const std::string shown = std::regex_replace(item.label(), std::regex("&"), "");
        EXPECT_GE(measured - static_cast<int>(fl_width(shown.c_str())), 20) << shown;
    }
    EXPECT_GT(withKeys, 20);
}

// F10 opens the File menu, whatever has the focus: the first item then
// runs with Down and Enter.
TEST_F(MenuBarTest, F10OpensTheFileMenu) {
    Load("happy day\n", "soggy day\n");
    ShowAndDraw();
    ASSERT_TRUE(w->Doc().Named());
    // In the menu's own loop: Down to "New", Enter to run it.
    static const Fl_Timeout_Handler keysInMenu = [](void*) {
        if (!Fl::grab()) return;  // no menu open
        for (int key : {FL_Down, FL_Enter}) {
            Fl::e_keysym = key;
            Fl::e_state = 0;
            Fl::e_text = const_cast<char*>("");
            Fl::e_length = 0;
            Fl::handle(FL_KEYBOARD, Fl::grab());
        }
    };
    Fl::add_timeout(0.2, keysInMenu);
    Press(w->ParodyEditor(), FL_F + 10);
    Fl::remove_timeout(keysInMenu);
    EXPECT_FALSE(w->Doc().Named()) << "File > New ran";
    EXPECT_EQ("", Text(w->ParodyEditor()));
}

// Strong language: off at first, in both menus alike, kept in the settings file.
TEST_F(MenuBarTest, StrongLanguageIsOffAtFirstAndKeptInTheSettings) {
    const char* path = "&Rhymes/&Strong language";
    EXPECT_FALSE(Checked(path));
    EXPECT_FALSE(w->GetRhymeOptions().strongLanguage);
    Pick(path);
    EXPECT_TRUE(Checked(path));
    EXPECT_TRUE(w->GetRhymeOptions().strongLanguage);
    const Fl_Menu_Item* panel = w->TopPanel().Options()->find_item("Strong language");
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(panel->value());
    AppSettings saved(w->mSettings.Path());
    std::string error;
    ASSERT_TRUE(saved.Load(error)) << error;
    EXPECT_TRUE(saved.GetBool("strongLanguage", false));
}

// Get Rhymes and Replace from the menu fill and use the panel as its buttons do.
TEST_F(MenuBarTest, RhymeItemsRunThePanelButtons) {
    for (auto [path, panel, button] :
         {std::make_tuple("&Rhymes/&Get Rhymes (upper panel)", w->TopRhymes(), w->TopPanel().Row().getRhymes),
          std::make_tuple("&Rhymes/Get Rhymes (&lower panel)", w->BotRhymes(), w->BotPanel().Row().getRhymes)}) {
        SCOPED_TRACE(path);
        std::string listed[2];
        for (int byMenu = 0; byMenu < 2; byMenu++) {
            Load("", "I Love you\n");
            w->HandleFocusChange(w->ParodyEditor());
            PlaceCursor(w->ParodyEditor(), 3);
            panel->DeleteAllText();
            if (byMenu) Pick(path);
            else button->do_callback();
            listed[byMenu] = Text(panel);
        }
        EXPECT_NE(std::string::npos, listed[0].find("rhymes for love")) << listed[0];
        EXPECT_EQ(listed[0], listed[1]);
    }
}

// The edit items act on the pane in use as its keys do, undo included.
TEST_F(MenuBarTest, EditItemsActOnThePaneInUse) {
    Load("happy day\n", "soggy day\n");
    w->HandleFocusChange(w->ParodyEditor());
    Pick("&Edit/Select &All");
    EXPECT_TRUE(w->ParodyEditor()->IsTextSelected());
    EXPECT_FALSE(w->OriginalEditor()->IsTextSelected());
    Pick("&Edit/Cu&t");
    EXPECT_EQ("", Text(w->ParodyEditor()));
    EXPECT_TRUE(w->Doc().Changed());
    Pick("&Edit/&Undo");
    EXPECT_EQ("soggy day\n", Text(w->ParodyEditor()));
    EXPECT_FALSE(w->Doc().Changed()) << "undone back to the text as loaded";
    Pick("&Edit/&Redo");
    EXPECT_EQ("", Text(w->ParodyEditor()));
    Pick("&Edit/&Paste");
    Fl::check();  // the paste arrives as an event
    EXPECT_EQ("soggy day\n", Text(w->ParodyEditor()));
}

// File > Open Recent lists whole paths, slashes and all, and opens them.
TEST_F(MenuBarTest, OpenRecentListsAndOpensTheRecentFiles) {
    mkdir((mFolder / "songs").c_str(), 0755);
    const std::string song =
        mFolder.Put("songs/a&b.txt", "<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy\n</PARODY>\n");
    const Fl_Menu_Item* recent = Item("&File/Open &Recent");
    ASSERT_NE(nullptr, recent);
    ASSERT_TRUE(recent->submenu());
    EXPECT_FALSE(recent[1].active()) << "an empty list shows one inactive line";
    w->AddRecentFile(song.c_str());
    recent = Item("&File/Open &Recent");
    const Fl_Menu_Item* entry = recent + 1;
    ASSERT_NE(nullptr, entry->label());
    EXPECT_EQ(song.find("a&b.txt"), std::string(entry->label()).find("a&&b.txt")) << entry->label();
    w->mpMenuBar->picked(entry);
    EXPECT_EQ("soggy", Text(w->ParodyEditor()));
}

// Help opens the page in a window of its own: no browser is asked for.
TEST_F(MenuBarTest, HelpWindowShowsThePagesFirstHeadingWithoutABrowser) {
    std::ifstream in(w->HelpPagePath());
    std::stringstream page;
    page << in.rdbuf();
    std::smatch heading;
    const std::string html = page.str();
    ASSERT_TRUE(std::regex_search(html, heading, std::regex("<h1>([^<]+)</h1>"))) << w->HelpPagePath();
    Pick("&Help/&Help");
    ASSERT_NE(nullptr, w->mpHelpWindow);
    EXPECT_TRUE(w->mpHelpWindow->shown());
    Fl::flush();
    Fl_Help_View* view = w->mpHelpWindow->View();
    EXPECT_STREQ("Quorva Help", view->title());
    EXPECT_EQ(0, view->topline()) << "shown from its top";
    EXPECT_GE(view->find(heading[1].str().c_str()), 0) << heading[1];
    EXPECT_TRUE(mDesktop.openedUris.empty());
    EXPECT_TRUE(mDesktop.alerts.empty());
    // Its button hands the page to the browser.
    w->mpHelpWindow->BrowserButton()->do_callback();
    ASSERT_EQ(1u, mDesktop.openedUris.size());
    EXPECT_EQ(0u, mDesktop.openedUris[0].find("file://"));
    EXPECT_NE(std::string::npos, mDesktop.openedUris[0].find("/doc/QUORVA_help.htm"));
}

// The setting sends Help to the browser, as before the help window.
TEST_F(MenuBarTest, HelpInBrowserSettingOpensTheBrowser) {
    w->mSettings.SetBool("helpInBrowser", true);
    MainAppWindow::helpHelp_cb(nullptr, w);
    EXPECT_EQ(nullptr, w->mpHelpWindow);
    ASSERT_EQ(1u, mDesktop.openedUris.size());
}

// The menu bar takes the top strip, the rest lies below it; with its setting
// off the window is as it was.
TEST_F(MenuBarTest, TakesTheTopStripAboveTheToolBar) {
    ASSERT_NE(nullptr, w->mpMenuBar);
    EXPECT_EQ(0, w->mpMenuBar->y());
    EXPECT_EQ(w->w(), w->mpMenuBar->w());
    for (int i = 0; i < w->children(); i++) {
        Fl_Widget* child = w->child(i);
        if (child != w->mpMenuBar && child->visible()) {
            EXPECT_GE(child->y(), w->mpMenuBar->y() + w->mpMenuBar->h()) << i;
        }
    }
    w->mSettings.SetBool("menuBar", false);
    std::string error;
    ASSERT_TRUE(w->mSettings.Save(error)) << error;
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_EQ(nullptr, w->mpMenuBar);
    EXPECT_EQ(98, w->mpTile->y());
}

}  // namespace
