// MainAppWindow: the menu bar, built from MenuTable. Each item runs what its
// key or control runs: a window key through the window's shortcuts, a pane
// key through the active lyric pane's own key handler, a control through
// the callback its button, check box or menu carries.
#include "MainAppWindowParts.h"

#include "HelpWindow.h"
#include "MenuTable.h"
#include "MenuText.h"
#include "SettingKeys.h"
#include "WindowLayout.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>

#include <cstdint>
#include <cstdio>
#include <string>

using namespace window_parts;

namespace {

const int kKeyMask = 0xffff;  // an FLTK shortcut is key | state; the state lies above
const int kModifiers = FL_SHIFT | FL_CTRL | FL_ALT | FL_META;
const char kExportTextItem[] = "Plain text\xE2\x80\xA6";  // of the tool bar's Export menu
const char kElasticItem[] = "Elastic syllables";          // of the menu beside Syllable counts

// The label type of the items in the menus: drawn as usual, measured
// wider, because FLTK leaves only 3 pixels between the widest label and
// the keys ("Find Previous" ran into "Shift+F3").
const Fl_Labeltype kMenuItemLabel = static_cast<Fl_Labeltype>(FL_FREE_LABELTYPE + 1);  // +0 is the icon labels'
const int kLabelRoom = 24;

void DrawMenuItemLabel(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    Fl_Label plain = *label;
    plain.type = FL_NORMAL_LABEL;
    plain.draw(x, y, w, h, align);
}

void MeasureMenuItemLabel(const Fl_Label* label, int& w, int& h) {
    Fl_Label plain = *label;
    plain.type = FL_NORMAL_LABEL;
    plain.measure(w, h);
    w += kLabelRoom;
}

// A menu bar that brings its check marks up to date as it opens, so they
// follow the tool bar's check boxes whatever changed them.
class WindowMenuBar : public Fl_Menu_Bar {
public:
    WindowMenuBar(int x, int y, int w, int h, MainAppWindow* window) : Fl_Menu_Bar(x, y, w, h), mpWindow(window) {}
    int handle(int event) override {
        if (event == FL_PUSH || event == FL_SHORTCUT) mpWindow->SyncMenuBar();
        if (event == FL_SHORTCUT && Fl::event_key() == FL_F + 10 && !(Fl::event_state() & kModifiers))
            return OpenFirstMenu();
        return Fl_Menu_Bar::handle(event);
    }

private:
    // F10 opens the File menu, as in other desktop programs; the arrows go on from there.
    int OpenFirstMenu() {
        if (!menu() || !menu()->submenu()) return 0;
        picked(menu()->pulldown(x(), y(), w(), h(), menu(), this, nullptr, 1));
        return 1;
    }

    MainAppWindow* mpWindow;
};

// The item of the rhyme panels' own menu a Rhymes menu item stands for;
// kItemCount for none.
RhymePanel::Item PanelItemOf(int control) {
    switch (control) {
        case MenuTable::kCommonWordsFirst:
            return RhymePanel::kCommonWordsFirst;
        case MenuTable::kNearRhymes:
            return RhymePanel::kNearRhymes;
        case MenuTable::kLongRhymes:
            return RhymePanel::kLongRhymes;
        case MenuTable::kRareWords:
            return RhymePanel::kRareWords;
        case MenuTable::kSchemeNearRhymes:
            return RhymePanel::kSchemeNearRhymes;
        case MenuTable::kThemeFirst:
            return RhymePanel::kThemeFirst;
        case MenuTable::kRhymeColours:
            return RhymePanel::kRhymeColours;
        case MenuTable::kWordsLike:
            return RhymePanel::kWordsLike;
        case MenuTable::kStrongLanguage:
            return RhymePanel::kStrongLanguage;
        default:
            return RhymePanel::kItemCount;
    }
}

// The items inside the menus (not the bar's own titles) keep clear of their keys.
void MakeRoomBesideKeys(Fl_Menu_* bar) {
    Fl::set_labeltype(kMenuItemLabel, DrawMenuItemLabel, MeasureMenuItemLabel);
    int depth = 0;
    for (int i = 0; i < bar->size(); i++) {
        Fl_Menu_Item& item = const_cast<Fl_Menu_Item&>(bar->menu()[i]);
        if (!item.label()) {  // the end of a submenu
            depth--;
            continue;
        }
        if (depth > 0) item.labeltype(kMenuItemLabel);
        if (item.submenu()) depth++;
    }
}

Fl_Menu_Item* ItemOf(Fl_Menu_* menu, const char* label) {
    if (!menu) return nullptr;
    const int index = menu->find_index(label);
    return index < 0 ? nullptr : const_cast<Fl_Menu_Item*>(&menu->menu()[index]);
}

}  // namespace

// The menu bar takes the strip the layout keeps above the tool bar. Its
// setting off, there is no strip: the window is laid out as it was before
// the menu bar.
void MainAppWindow::setupMenuBar() {
    if (!mSettings.GetBool(SettingKey::kMenuBar, true)) return;
    mpMenuBar = new WindowMenuBar(0, 0, w(), WindowLayout::kMenuBarHeight, this);
    mpMenuBar->box(FL_FLAT_BOX);
    mpMenuBar->textsize(14);
    mpMenuBar->user_data(this);
    const std::vector<std::string> paths = MenuTable::Paths();
    const std::vector<MenuTable::Item>& items = MenuTable::Items();
    for (size_t i = 0; i < items.size(); i++) {
        const MenuTable::Item& item = items[i];
        if (item.mSource == MenuTable::kEnd) continue;
        int flags = (item.mToggle ? FL_MENU_TOGGLE : 0) | (item.mDivider ? FL_MENU_DIVIDER : 0);
        if (item.mSource == MenuTable::kSubmenu) flags |= FL_SUBMENU;
        if (item.mSource == MenuTable::kControl && item.mCode == MenuTable::kOpenRecent) flags |= FL_SUBMENU;
        const bool runs = !(flags & FL_SUBMENU);
        mpMenuBar->add(paths[i].c_str(), MenuTable::Shortcut(item), runs ? menuItem_cb : nullptr,
                       reinterpret_cast<void*>(static_cast<intptr_t>(i)), flags);
    }
    RebuildRecentSubmenu();
    MakeRoomBesideKeys(mpMenuBar);
    SyncMenuBar();
}

void MainAppWindow::menuItem_cb(Fl_Widget* bar, void* index) {
    WindowOf(bar->user_data())->RunMenuItem(static_cast<int>(reinterpret_cast<intptr_t>(index)));
}

void MainAppWindow::RunMenuItem(int index) {
    const std::vector<MenuTable::Item>& items = MenuTable::Items();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const MenuTable::Item& item = items[index];
    const int shortcut = MenuTable::Shortcut(item);
    switch (item.mSource) {
        case MenuTable::kWindowKey:
            mShortcuts.Run(shortcut & kKeyMask, shortcut & ~kKeyMask);
            break;
        case MenuTable::kPaneKey:
            RunPaneKey(shortcut);
            break;
        case MenuTable::kControl:
            RunControl(item.mCode);
            break;
        default:
            break;
    }
}

// What the key does in the active pane, as its key handler does it.
void MainAppWindow::RunPaneKey(int shortcut) {
    Fl_RichTextEditor* editor = mpActiveEditor;
    if (!editor) return;
    KeyHandler handler = Fl_RichTextEditor::GetKeyHandler(shortcut & kKeyMask, shortcut & ~kKeyMask);
    if (!handler) return;
    editor->EndTypingRun();
    handler(shortcut & kKeyMask, editor);
    editor->ScrollToCursor();
    editor->ResyncRowHighlighting();
    editor->redraw();
}

void MainAppWindow::RunControl(int control) {
    // A check box as the user clicks it: its value flips, then its callback runs.
    auto click = [](Fl_Button* box) {
        if (!box) return;
        box->value(!box->value());
        box->do_callback();
    };
    // An item of a tool-bar or panel menu, as if picked there.
    auto pick = [](Fl_Menu_* menu, const char* label) {
        if (Fl_Menu_Item* item = ItemOf(menu, label)) menu->picked(item);
    };
    // A rhyme option, as if picked in the upper panel's menu.
    auto pickOption = [this](RhymePanel::Item option) {
        if (Fl_Menu_Item* item = TopPanel().MenuItem(option)) TopPanel().Options()->picked(item);
    };
    if (PanelItemOf(control) != RhymePanel::kItemCount) {
        pickOption(PanelItemOf(control));
        SyncMenuBar();
        return;
    }
    switch (control) {
        case MenuTable::kExportText:
            pick(mpExportMenu, kExportTextItem);
            break;
        case MenuTable::kRowSync:
            click(mpRowSyncButton);
            break;
        case MenuTable::kSyllableHighlighting:
            click(mpSyllableHighlightButton);
            break;
        case MenuTable::kSyllableCounts:
            click(mpSyllableCountsButton);
            break;
        case MenuTable::kWeighSyllables:
            pick(mpSyllableOptions, kWeighItem);
            break;
        case MenuTable::kGetRhymesUpper:
            TopPanel().Row().getRhymes->do_callback();
            break;
        case MenuTable::kGetRhymesLower:
            BotPanel().Row().getRhymes->do_callback();
            break;
        case MenuTable::kReplaceUpper:
            TopPanel().Row().replace->do_callback();
            break;
        case MenuTable::kReplaceLower:
            BotPanel().Row().replace->do_callback();
            break;
        case MenuTable::kCopyUpper:
            TopPanel().Row().copy->do_callback();
            break;
        case MenuTable::kCopyLower:
            BotPanel().Row().copy->do_callback();
            break;
        case MenuTable::kElasticSyllables:
            pick(mpSyllableOptions, kElasticItem);
            break;
        case MenuTable::kKeys:
            ShowKeys();
            break;
        case MenuTable::kAbout:
            helpAbout_cb(nullptr, this);
            break;
        default:
            break;
    }
    SyncMenuBar();
}

// The check marks as the controls they stand for are now.
void MainAppWindow::SyncMenuBar() {
    if (!mpMenuBar) return;
    const std::vector<std::string> paths = MenuTable::Paths();
    const std::vector<MenuTable::Item>& items = MenuTable::Items();
    for (size_t i = 0; i < items.size(); i++) {
        if (!items[i].mToggle) continue;
        Fl_Menu_Item* item = ItemOf(mpMenuBar, paths[i].c_str());
        if (!item) continue;
        const bool on =
            items[i].mSource == MenuTable::kWindowKey ? WindowKeyIsOn(items[i].mCode) : ControlIsOn(items[i].mCode);
        if (on) item->set();
        else item->clear();
    }
}

// A window key that shows or hides something, as it stands now.
bool MainAppWindow::WindowKeyIsOn(int command) const {
    return command == WindowShortcuts::kRhymeColumn && RhymeColumnShown();
}

bool MainAppWindow::ControlIsOn(int control) {
    auto checked = [](Fl_Button* box) { return box && box->value() != 0; };
    auto ticked = [this](RhymePanel::Item option) {
        const Fl_Menu_Item* item = TopPanel().MenuItem(option);
        return item && item->value() != 0;
    };
    if (PanelItemOf(control) != RhymePanel::kItemCount) return ticked(PanelItemOf(control));
    switch (control) {
        case MenuTable::kRowSync:
            return checked(mpRowSyncButton);
        case MenuTable::kSyllableHighlighting:
            return checked(mpSyllableHighlightButton);
        case MenuTable::kSyllableCounts:
            return checked(mpSyllableCountsButton);
        case MenuTable::kElasticSyllables: {
            const Fl_Menu_Item* item = ItemOf(mpSyllableOptions, kElasticItem);
            return item && item->value() != 0;
        }
        case MenuTable::kWeighSyllables:
            return mElasticLines.Weighing();
        default:
            return false;
    }
}

// File > Open Recent: the recent files, as in the tool bar's menu.
void MainAppWindow::RebuildRecentSubmenu() {
    if (!mpMenuBar) return;
    const std::vector<MenuTable::Item>& items = MenuTable::Items();
    const std::vector<std::string> paths = MenuTable::Paths();
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i].mSource != MenuTable::kControl || items[i].mCode != MenuTable::kOpenRecent) continue;
        const int submenu = mpMenuBar->find_index(paths[i].c_str());
        if (submenu < 0) return;
        mpMenuBar->clear_submenu(submenu);
        for (int r = 0; r < mRecentFiles.mCount; r++) {
            // Added under a placeholder, then labelled as it is: add() would split the path at "/".
            char placeholder[40];
            snprintf(placeholder, sizeof placeholder, "%s/%d", paths[i].c_str(), r);
            const int index = mpMenuBar->add(placeholder, 0, fileOpenRecent_cb, mRecentFiles.mpItems[r], 0);
            mpMenuBar->replace(index, MenuText::Label(mRecentFiles.mpItems[r]).c_str());
        }
        if (mRecentFiles.mCount == 0)
            mpMenuBar->add((paths[i] + "/(none)").c_str(), 0, nullptr, nullptr, FL_MENU_INACTIVE);
        return;
    }
}

void MainAppWindow::ShowKeys() { Desktop().Message(("Keys\n\n" + MenuTable::KeysText()).c_str()); }
