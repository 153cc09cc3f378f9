// MainAppWindow: the rhyme options menu of each rhyme panel ("Common words
// first", "Near rhymes", "Multisyllabic and phrase rhymes", "Names and rare
// words", "Rhymes on the theme first"), kept in our settings file, and its
// "Words like" command.
#include "MainAppWindowParts.h"

#include "SettingKeys.h"
#include "SongMeter.h"

#include <FL/Fl_Menu_Button.H>

using namespace window_parts;

namespace {

struct RhymeOption {
    const char* label;
    const char* key;
    bool byDefault = true;
};
const RhymeOption kRhymeOptions[] = {
    {"Common words first", SettingKey::kCommonWordsFirst},
    {"Near rhymes", SettingKey::kNearRhymes},
    {"Multisyllabic and phrase rhymes", SettingKey::kLongRhymes},
    {"Names and rare words", SettingKey::kShowRareRhymes, false},
    {"Near rhymes in the rhyme scheme", SettingKey::kSchemeNearRhymes},
    {"Rhymes on the theme first", SettingKey::kThemeRanking},
};

}  // namespace

RhymeFinder::Options MainAppWindow::GetRhymeOptions() const {
    RhymeFinder::Options options;
    options.commonWordsFirst = mSettings.GetBool(SettingKey::kCommonWordsFirst, true);
    options.nearRhymes = mSettings.GetBool(SettingKey::kNearRhymes, true);
    options.firstScreen = options.commonWordsFirst;
    options.longRhymes = mSettings.GetBool(SettingKey::kLongRhymes, true);
    options.showRare = mSettings.GetBool(SettingKey::kShowRareRhymes, false);
    return options;
}

Fl_Menu_Button* MainAppWindow::buildRhymeOptionsMenu(int x, int y) {
    Fl_Menu_Button* menu = new Fl_Menu_Button(x, y, 24, 24, "@-22>");
    menu->labeltype(FL_NORMAL_LABEL);
    menu->labelsize(10);
    menu->tooltip("Rhyme options: common words first, near rhymes, multisyllabic and phrase rhymes, names and rare "
                  "words, the theme first; words like a word");
    for (const RhymeOption& option : kRhymeOptions)
        menu->add(option.label, 0, rhymeOption_cb, this, FL_MENU_TOGGLE);
    menu->add("Words like the word at the cursor", 0, wordsLike_cb, this);
    return menu;
}

// Both panels' menus show the settings as they are.
void MainAppWindow::SyncRhymeOptionsMenus() {
    for (Fl_Menu_Button* menu : {mpTopRhymeOptions, mpBotRhymeOptions}) {
        if (!menu) continue;
        for (const RhymeOption& option : kRhymeOptions) {
            int index = menu->find_index(option.label);
            if (index < 0) continue;
            Fl_Menu_Item& item = const_cast<Fl_Menu_Item&>(menu->menu()[index]);
            if (mSettings.GetBool(option.key, option.byDefault)) item.set();
            else item.clear();
        }
    }
}

void MainAppWindow::SetRhymeOption(const char* key, bool on) {
    mSettings.SetBool(key, on);
    SyncRhymeOptionsMenus();
    SaveSettings();
    RefreshRhymeListings();
    if (mpSongMeter && std::string(key) == "schemeNearRhymes") {
        mpSongMeter->Analysis().SetNearRhymes(on);
        redraw();
    }
}

void MainAppWindow::rhymeOption_cb(Fl_Widget* widget, void* window) {
    Fl_Menu_Button* menu = static_cast<Fl_Menu_Button*>(widget);
    const Fl_Menu_Item* item = menu->mvalue();
    if (!item || !item->label()) return;
    for (const RhymeOption& option : kRhymeOptions)
        if (std::string(item->label()) == option.label) WindowOf(window)->SetRhymeOption(option.key, item->value() != 0);
}
