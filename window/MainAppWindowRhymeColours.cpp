// MainAppWindow: wiring of the rhyme colours (RhymeColours): the
// "rhymeColours" setting, off unless the user turns it on, and its toggle
// in each rhyme panel's options menu.
#include "MainAppWindowParts.h"

#include "SettingKeys.h"

#include <FL/Fl_Menu_Button.H>

using namespace window_parts;

namespace {}  // namespace

// Needs both editors and the rhyme panels to exist already, since it hands over the editors and
// adds a menu item to each panel.
void MainAppWindow::setupRhymeColours() {
    mpRhymeColours =
        std::make_unique<RhymeColours>(mRhymeDictionary, mSyllableDictionary, mpOriginalEditor, mpParodyEditor);
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor})
        editor->AddDrawCallback(rhymeColoursDraw_cb, this);
    for (const std::unique_ptr<RhymePanel>& panel : mpRhymePanels) panel->AddRhymeColoursItem(rhymeColours_cb, this);
    // Applies the stored choice directly, not through SetRhymeColours, which would write the
    // settings file again at setup.
    mpRhymeColours->SetOn(mSettings.GetBool(SettingKey::kRhymeColours, false));
    SyncRhymeColoursMenus();
}

// Does nothing until setupRhymeColours has run.
void MainAppWindow::UpdateRhymeColours() {
    if (mpRhymeColours) mpRhymeColours->Update();
}

// Ticking the item in one panel's menu must show in the other's too, hence the sync at the end.
void MainAppWindow::SetRhymeColours(bool on) {
    mSettings.SetBool(SettingKey::kRhymeColours, on);
    SaveSettings();
    mpRhymeColours->SetOn(on);
    SyncRhymeColoursMenus();
}

void MainAppWindow::SyncRhymeColoursMenus() {
    const bool on = mpRhymeColours && mpRhymeColours->On();
    for (const std::unique_ptr<RhymePanel>& panel : mpRhymePanels) {
        Fl_Menu_Item* item = panel ? panel->MenuItem(RhymePanel::kRhymeColours) : nullptr;
        if (!item) continue;
        // set() and clear() only change the tick; they don't run the item's callback, so this
        // can't loop back into SetRhymeColours.
        if (on) item->set();
        else item->clear();
    }
}

void MainAppWindow::rhymeColours_cb(Fl_Widget* widget, void* window) {
    const Fl_Menu_Item* item = static_cast<Fl_Menu_Button*>(widget)->mvalue();
    // FLTK flips a toggle item before its callback runs, so value() is already the new state.
    if (item) WindowOf(window)->SetRhymeColours(item->value() != 0);
}

void MainAppWindow::rhymeColoursDraw_cb(Fl_RichTextDisplay* display, void* window) {
    MainAppWindow* self = WindowOf(window);
    // The cast holds because setupRhymeColours registers this callback on the two editors only.
    if (self->mpRhymeColours) self->mpRhymeColours->DrawUnderlines(static_cast<Fl_RichTextEditor*>(display));
}
