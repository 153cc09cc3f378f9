/*
 * Builds a panel of rhymes, a text display under a row of three buttons and an options menu, and
 * passes its actions on to the main window. The callbacks hand over the panel's own display, which
 * tells the window which panel was used. The kOptions table gives each option its label, setting
 * and default, and is indexed by Item. The menu's positions are kept apart in mItemIndex, through
 * which items are looked up, checked and recognised when picked.
 */
#include "RhymePanel.h"

#include "AppSettings.h"
#include "MainAppWindow.h"
#include "SettingKeys.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Button.H>

namespace {

// A row that leaves out byDefault gets true; ShowOptions passes that value along as the setting's
// default.
struct OptionOfMenu {
    const char* label;
    const char* key;
    bool byDefault = true;
};
// In the order of RhymePanel::Item.
const OptionOfMenu kOptions[RhymePanel::kOptionCount] = {
    {"Common words first", SettingKey::kCommonWordsFirst},
    {"Near rhymes", SettingKey::kNearRhymes},
    {"Multisyllabic and phrase rhymes", SettingKey::kLongRhymes},
    {"Names and rare words", SettingKey::kShowRareRhymes, false},
    {"Near rhymes in the rhyme scheme", SettingKey::kSchemeNearRhymes},
    {"Rhymes on the theme first", SettingKey::kThemeRanking},
    {"Strong language", SettingKey::kStrongLanguage, false},
};

RhymePanel* PanelOf(void* data) { return static_cast<RhymePanel*>(data); }

}  // namespace

// Valid only for items below kOptionCount, since the table has no row for the others.
const char* RhymePanel::OptionKey(Item option) { return kOptions[option].key; }

RhymePanel::RhymePanel(MainAppWindow& window, int y) : mWindow(window) {
    // -1 means not in the menu. It has to be set before the menu is built, because AddItem fills
    // in the real positions.
    for (int& index : mItemIndex) index = -1;
    mpPane = new Fl_Group(1000, y, 300, 351);
    mpDisplay = new Fl_RichTextDisplay(1000, y + 24, 300, 327);
    mpDisplay->box(FL_DOWN_FRAME);
    // A display moves its current character on a click only when it has a
    // cursor; the panel needs that so that a click chooses a rhyme.
    mpDisplay->mHasCursor = true;

    // FLTK adds new widgets to the group opened last, so the row becomes a child of mpPane and the
    // buttons become children of the row until its end().
    Fl_Group* rowGroup = new Fl_Group(1000, y, 300, 24);
    // The widths fill the 300 pixels of the row: 1000 + 124 = 1124, where the 24 wide options
    // button goes, then 1148 + 76 = 1224 and 1224 + 76 = 1300.
    struct {
        int x, w;
        const char* label;
        Fl_PNG_Image* image;
        const char* tooltip;
        Fl_Callback* callback;
    } buttons[] = {
        {1000, 124, " Get Rhymes", iconRhyme, "Get rhymes for the selected word", getRhymes_cb},
        {1148, 76, " Replace", iconReplace, "Replace current text with selected rhyme", replace_cb},
        {1224, 76, " Copy", iconCopy, "Copy selected rhyme to the clipboard", copy_cb},
    };
    // In the order of `buttons`, as both are walked with one index.
    Fl_EntryButton** kept[] = {&mRow.getRhymes, &mRow.replace, &mRow.copy};
    int made = 0;
    for (const auto& b : buttons) {
        Fl_EntryButton* button = new Fl_EntryButton(b.x, y, b.w, 24, b.label);
        button->image(b.image);
        button->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
        button->color(FL_BACKGROUND_COLOR, FL_BACKGROUND_COLOR);
        button->labeltype(FL_NORMAL_LABEL);
        button->labelfont(FL_HELVETICA);
        button->labelsize(12);
        button->labelcolor(FL_FOREGROUND_COLOR);
        button->when(FL_WHEN_RELEASE);
        button->setHighlightColor(ButtonHighlightColor);
        button->tooltip(b.tooltip);
        button->callback(b.callback, this);
        mRow.labels[made] = b.label;
        *kept[made++] = button;
    }
    // Called before the row's end(), so that the options button joins the row.
    BuildOptionsMenu(1124, y);
    // Extra width goes to Get Rhymes while the others keep theirs; likewise the display below
    // takes the extra height and the row stays 24 high.
    rowGroup->resizable(mRow.getRhymes);
    rowGroup->end();
    mpPane->resizable(mpDisplay);
    mpPane->end();
}

void RhymePanel::BuildOptionsMenu(int x, int y) {
    mpOptions = new Fl_Menu_Button(x, y, 24, 24, "@-22>");
    mpOptions->labeltype(FL_NORMAL_LABEL);
    mpOptions->labelsize(10);
    mpOptions->tooltip(
        "Rhyme options: common words first, near rhymes, multisyllabic and phrase rhymes, names and "
        "rare words, the theme first; words like a word");
    // The option callback belongs to the window and gets the window as its data, while
    // wordsLike_cb needs this panel and its display.
    for (int option = 0; option < kOptionCount; option++)
        AddItem(static_cast<Item>(option), kOptions[option].label, MainAppWindow::rhymeOption_cb, &mWindow,
                FL_MENU_TOGGLE);
    AddItem(kWordsLike, "Words like the word at the cursor", wordsLike_cb, this, 0);
}

void RhymePanel::AddItem(Item item, const char* label, Fl_Callback* callback, void* data, int flags) {
    // add returns the item's position in the menu. It reads "/" in a label as a step into a
    // submenu, so labels here must do without it.
    mItemIndex[item] = mpOptions->add(label, 0, callback, data, flags);
}

void RhymePanel::AddRhymeColoursItem(Fl_Callback* callback, void* data) {
    // The position doubles as a check that the item is there, so a second call adds nothing.
    if (mItemIndex[kRhymeColours] < 0) AddItem(kRhymeColours, "Rhyme colours", callback, data, FL_MENU_TOGGLE);
}

Fl_Menu_Item* RhymePanel::MenuItem(Item item) const {
    const int index = mItemIndex[item];
    // Looked up anew each time, because a later add may move the menu's array; the pointer should
    // not be kept.
    return index < 0 ? nullptr : const_cast<Fl_Menu_Item*>(&mpOptions->menu()[index]);
}

RhymePanel::Item RhymePanel::PickedItem() const {
    const int picked = mpOptions->value();
    // Without the test of `picked`, a value of -1 for no choice would match an item that was never
    // added. kItemCount is returned when nothing matches.
    for (int item = 0; item < kItemCount; item++)
        if (picked >= 0 && mItemIndex[item] == picked) return static_cast<Item>(item);
    return kItemCount;
}

void RhymePanel::ShowOptions(const AppSettings& settings) {
    for (int option = 0; option < kOptionCount; option++) {
        Fl_Menu_Item* item = MenuItem(static_cast<Item>(option));
        if (!item) continue;
        // set and clear change only the check mark and run no callback, so showing the settings
        // does not write them back.
        if (settings.GetBool(kOptions[option].key, kOptions[option].byDefault)) item->set();
        else item->clear();
    }
}

void RhymePanel::getRhymes_cb(Fl_Widget*, void* panel) {
    RhymePanel* self = PanelOf(panel);
    self->mWindow.GetRhymes(self->mpDisplay);
}

void RhymePanel::replace_cb(Fl_Widget*, void* panel) {
    RhymePanel* self = PanelOf(panel);
    self->mWindow.ReplaceWithRhyme(self->mpDisplay);
}

void RhymePanel::copy_cb(Fl_Widget*, void* panel) {
    RhymePanel* self = PanelOf(panel);
    self->mWindow.CopyRhyme(self->mpDisplay);
}

void RhymePanel::wordsLike_cb(Fl_Widget*, void* panel) {
    RhymePanel* self = PanelOf(panel);
    self->mWindow.ShowWordsLike(self->mpDisplay);
}
