// MenuTable: the items of the window's menu bar, in order, and what each
// one runs. An item runs a window key (its command's first key in
// WindowShortcuts), a lyric pane's own key, or a control of the window
// (a tool-bar button, a rhyme panel's button or option, a check box); the
// key an item shows is the key it runs, so items, keys and actions cannot
// drift apart. It knows nothing of widgets: the window builds the
// Fl_Menu_Bar from it and maps each control to its own callback.
#ifndef QUORVA_MENUTABLE_H
#define QUORVA_MENUTABLE_H

#include "WindowShortcuts.h"

#include <string>
#include <vector>

class MenuTable {
public:
    // Where an item's action comes from.
    enum Source {
        kWindowKey,  // `code` is a WindowShortcuts::Command, run as its key
        kPaneKey,    // `code` is an FLTK shortcut (key | state) of the lyric panes
        kControl,    // `code` is a Control of the window
        kSubmenu,    // opens a submenu; the items up to its kEnd belong to it
        kEnd,        // closes the innermost submenu
    };
    // The window's controls an item stands for.
    enum Control {
        kOpenRecent,  // the submenu of recent files, filled by the window
        kExportText,  // the Export menu's "Plain text…"
        kRowSync,     // check boxes of the tool bar
        kSyllableHighlighting,
        kSyllableCounts,
        kWeighSyllables,  // the syllable options' "Weigh one-syllable words"
        kGetRhymesUpper,  // the rhyme panels' buttons
        kGetRhymesLower,
        kReplaceUpper,
        kReplaceLower,
        kCommonWordsFirst,  // the rhyme options
        kNearRhymes,
        kLongRhymes,
        kRareWords,
        kSchemeNearRhymes,
        kThemeFirst,
        kRhymeColours,
        kStrongLanguage,
        kWordsLike,  // the upper panel's "Words like the word at the cursor"
        kCopyUpper,  // the rhyme panels' Copy buttons
        kCopyLower,
        kElasticSyllables,  // of the small menu beside Syllable counts
        kKeys,              // the list of keys
        kAbout,             // the About window
        kNumControls
    };
    struct Item {
        const char* mLabel;  // one level of the path; "&" marks the Alt letter
        Source mSource;
        int mCode;
        bool mToggle;   // shows a check mark
        bool mDivider;  // a line after it
    };

    static const std::vector<Item>& Items();
    // The FLTK shortcut the item shows and runs (key | state); 0 for none.
    static int Shortcut(const Item& item);
    // The whole path of each item as Fl_Menu_::add takes it ("&File/&New"),
    // in the order of Items(); "" for the kEnd marks.
    static std::vector<std::string> Paths();
    // The keys of the menu's items, one "Key<TAB>Item" line each, for the
    // Help menu's list of keys.
    static std::string KeysText();
};

#endif
