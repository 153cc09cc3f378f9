// MainAppWindow: the "Elastic syllables" and "Weigh one-syllable words"
// settings, in a small menu beside "Syllable counts".
#include "MainAppWindowParts.h"

#include "ElasticSetting.h"
#include "SettingKeys.h"
#include "SongMeter.h"

#include <FL/Fl_Menu_Button.H>

#include <cstring>

using namespace window_parts;

namespace {

const char kElasticItem[] = "Elastic syllables";

}  // namespace

Fl_Menu_Button* MainAppWindow::buildSyllableOptionsMenu(int x, int y) {
    Fl_Menu_Button* menu = new Fl_Menu_Button(x, y, 16, 16, "@-22>");
    menu->labeltype(FL_NORMAL_LABEL);
    menu->labelsize(8);
    menu->tooltip(
        "Syllable options: elastic syllables (every, hour, heaven sung with a syllable more or less); "
        "weigh one-syllable words (strong or weak, red where the parody's weight clashes with the original's)");
    menu->add(kElasticItem, 0, syllableOptions_cb, this, FL_MENU_TOGGLE);
    menu->add(kWeighItem, 0, syllableOptions_cb, this, FL_MENU_TOGGLE);
    return menu;
}

// Applies the setting everywhere it counts: the gutters' analysis, the
// current lines' styling and band, and the menu's tick.
void MainAppWindow::SetElasticSyllables(bool on) {
    mElasticLines.SetOn(on);
    if (mpSongMeter) mpSongMeter->SetElastic(on);
    TickSyllableOption(kElasticItem, on);
}

// The current lines' styling and band weigh every syllable, or compare the
// stress of longer words alone.
void MainAppWindow::SetWeighSyllables(bool on) {
    mElasticLines.SetWeighing(on);
    if (mpSongMeter) mpSongMeter->SetWeighing(on);
    TickSyllableOption(kWeighItem, on);
}

void MainAppWindow::TickSyllableOption(const char* label, bool on) {
    if (!mpSyllableOptions) return;
    const int index = mpSyllableOptions->find_index(label);
    if (index < 0) return;
    Fl_Menu_Item& item = const_cast<Fl_Menu_Item&>(mpSyllableOptions->menu()[index]);
    if (on) item.set();
    else item.clear();
}

void MainAppWindow::syllableOptions_cb(Fl_Widget* widget, void* window) {
    Fl_Menu_Button* menu = static_cast<Fl_Menu_Button*>(widget);
    const Fl_Menu_Item* item = menu->mvalue();
    if (!item || !item->label()) return;
    MainAppWindow* self = WindowOf(window);
    const bool on = item->value() != 0;
    if (strcmp(item->label(), kWeighItem) == 0) {
        self->mSettings.SetBool(SettingKey::kWeighSyllables, on);
        self->SaveSettings();
        self->SetWeighSyllables(on);
        self->RestyleAndRedraw();
        return;
    }
    if (strcmp(item->label(), kElasticItem) != 0) return;
    self->mSettings.SetBool(SettingKey::kElasticSyllables, on);
    self->SaveSettings();
    self->SetElasticSyllables(on);
    self->RestyleAndRedraw();
}
