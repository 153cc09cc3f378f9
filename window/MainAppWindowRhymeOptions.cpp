// MainAppWindow: the rhyme options of the rhyme panels ("Common words
// first", "Near rhymes", "Multisyllabic and phrase rhymes", "Names and rare
// words", "Rhymes on the theme first"), kept in our settings file; each
// panel's menu of them is its RhymePanel's.
#include "MainAppWindowParts.h"

#include "SettingKeys.h"
#include "SongMeter.h"

#include <FL/Fl_Menu_Button.H>

using namespace window_parts;

RhymeFinder::Options MainAppWindow::GetRhymeOptions() const {
    RhymeFinder::Options options;
    options.commonWordsFirst = mSettings.GetBool(SettingKey::kCommonWordsFirst, true);
    options.nearRhymes = mSettings.GetBool(SettingKey::kNearRhymes, true);
    options.firstScreen = options.commonWordsFirst;
    options.longRhymes = mSettings.GetBool(SettingKey::kLongRhymes, true);
    options.showRare = mSettings.GetBool(SettingKey::kShowRareRhymes, false);
    options.strongLanguage = mSettings.GetBool(SettingKey::kStrongLanguage, false);
    return options;
}

// Both panels' menus show the settings as they are.
void MainAppWindow::SyncRhymeOptionsMenus() {
    for (const std::unique_ptr<RhymePanel>& panel : mpRhymePanels)
        if (panel) panel->ShowOptions(mSettings);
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

// The option picked is told by the item's place in its panel's menu, not by its label.
void MainAppWindow::rhymeOption_cb(Fl_Widget* menu, void* window) {
    RhymePanel* panel = WindowOf(window)->PanelOfMenu(menu);
    const RhymePanel::Item option = panel ? panel->PickedItem() : RhymePanel::kItemCount;
    if (option >= RhymePanel::kOptionCount) return;
    WindowOf(window)->SetRhymeOption(RhymePanel::OptionKey(option), panel->MenuItem(option)->value() != 0);
}

RhymePanel* MainAppWindow::PanelOfMenu(Fl_Widget* menu) {
    for (const std::unique_ptr<RhymePanel>& panel : mpRhymePanels)
        if (panel && panel->Options() == menu) return panel.get();
    return nullptr;
}
