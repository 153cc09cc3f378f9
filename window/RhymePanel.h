// RhymePanel: one of the window's two rhyme panels: a row of Get Rhymes,
// Replace and Copy buttons and an options menu, above the display that
// lists the rhymes, and what that listing shows. The window has one above
// the other; their buttons ask the window for the rhymes of the word at the
// active editor's cursor, shown in this panel.
#ifndef QUORVA_RHYMEPANEL_H
#define QUORVA_RHYMEPANEL_H

#include <FL/Fl_Menu_Item.H>

#include <string>

class AppSettings;
class Fl_EntryButton;
class Fl_Group;
class Fl_Menu_Button;
class Fl_RichTextDisplay;
class Fl_Widget;
class MainAppWindow;

class RhymePanel {
public:
    // The items of the options menu, by what they do rather than their labels.
    enum Item {
        kCommonWordsFirst,
        kNearRhymes,
        kLongRhymes,
        kRareWords,
        kSchemeNearRhymes,
        kThemeFirst,
        kStrongLanguage,
        kOptionCount,  // the items above are options kept in our settings file
        kWordsLike = kOptionCount,
        kRhymeColours,  // added by the window's rhyme colours, once they are set up
        kItemCount
    };
    // An option's key in our settings file.
    static const char* OptionKey(Item option);

    // Builds the pane into the current group, its top at `y`.
    RhymePanel(MainAppWindow& window, int y);
    RhymePanel(const RhymePanel&) = delete;
    RhymePanel& operator=(const RhymePanel&) = delete;

    Fl_Group* Pane() const { return mpPane; }
    Fl_RichTextDisplay* Display() const { return mpDisplay; }
    Fl_Menu_Button* Options() const { return mpOptions; }

    // The buttons of the row, for the window's layout.
    struct Buttons {
        Fl_EntryButton* getRhymes = nullptr;
        Fl_EntryButton* replace = nullptr;
        Fl_EntryButton* copy = nullptr;
        const char* labels[3] = {};  // of the three buttons, while they show words
    };
    const Buttons& Row() const { return mRow; }

    // An item of the options menu; null when not added.
    Fl_Menu_Item* MenuItem(Item item) const;
    // The item of the options menu last picked; kItemCount for none of ours.
    Item PickedItem() const;
    void AddRhymeColoursItem(Fl_Callback* callback, void* data);
    // The check marks as the settings are.
    void ShowOptions(const AppSettings& settings);

    // What the listing shows (the word as chosen and the stress of its
    // slot), so that a change of the rhyme options can list it anew.
    struct Shown {
        std::string word;  // "" while it lists no word's rhymes
        std::string stress;
    };
    Shown& Listed() { return mShown; }

private:
    void BuildOptionsMenu(int x, int y);
    void AddItem(Item item, const char* label, Fl_Callback* callback, void* data, int flags);
    static void getRhymes_cb(Fl_Widget* w, void* panel);
    static void replace_cb(Fl_Widget* w, void* panel);
    static void copy_cb(Fl_Widget* w, void* panel);
    static void wordsLike_cb(Fl_Widget* w, void* panel);

    MainAppWindow& mWindow;
    Fl_Group* mpPane = nullptr;
    Fl_RichTextDisplay* mpDisplay = nullptr;
    Fl_Menu_Button* mpOptions = nullptr;
    Buttons mRow;
    int mItemIndex[kItemCount];  // each item's index in the options menu; -1 = not added
    Shown mShown;
};

#endif
