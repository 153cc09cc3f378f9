// MainAppWindow: wiring of the rhyme colours (RhymeColours): the
// "rhymeColours" setting, off unless the user turns it on, and its toggle
// in each rhyme panel's options menu.
#include "MainAppWindowParts.h"

#include "SettingKeys.h"

#include <FL/Fl_Menu_Button.H>

using namespace window_parts;

namespace {

const char kRhymeColoursItem[] = "Rhyme colours";

}  // namespace

void MainAppWindow::setupRhymeColours() {
    mpRhymeColours = std::make_unique<RhymeColours>(mRhymeDictionary, mSyllableDictionary, mpOriginalEditor,
                                                    mpParodyEditor);
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor}) editor->AddDrawCallback(rhymeColoursDraw_cb, this);
    for (Fl_Menu_Button* menu : {mpTopRhymeOptions, mpBotRhymeOptions})
        if (menu && menu->find_index(kRhymeColoursItem) < 0)
            menu->add(kRhymeColoursItem, 0, rhymeColours_cb, this, FL_MENU_TOGGLE);
    mpRhymeColours->SetOn(mSettings.GetBool(SettingKey::kRhymeColours, false));
    SyncRhymeColoursMenus();
}

void MainAppWindow::UpdateRhymeColours() {
    if (mpRhymeColours) mpRhymeColours->Update();
}

void MainAppWindow::SetRhymeColours(bool on) {
    mSettings.SetBool(SettingKey::kRhymeColours, on);
    SaveSettings();
    mpRhymeColours->SetOn(on);
    SyncRhymeColoursMenus();
}

void MainAppWindow::SyncRhymeColoursMenus() {
    const bool on = mpRhymeColours && mpRhymeColours->On();
    for (Fl_Menu_Button* menu : {mpTopRhymeOptions, mpBotRhymeOptions}) {
        const int index = menu ? menu->find_index(kRhymeColoursItem) : -1;
        if (index < 0) continue;
        Fl_Menu_Item& item = const_cast<Fl_Menu_Item&>(menu->menu()[index]);
        if (on) item.set();
        else item.clear();
    }
}

void MainAppWindow::rhymeColours_cb(Fl_Widget* widget, void* window) {
    const Fl_Menu_Item* item = static_cast<Fl_Menu_Button*>(widget)->mvalue();
    if (item) WindowOf(window)->SetRhymeColours(item->value() != 0);
}

void MainAppWindow::rhymeColoursDraw_cb(Fl_RichTextDisplay* display, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (self->mpRhymeColours) self->mpRhymeColours->DrawUnderlines(static_cast<Fl_RichTextEditor*>(display));
}
