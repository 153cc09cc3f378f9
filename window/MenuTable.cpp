/*
 * Holds the menus as one flat list, in which a submenu entry opens a level and an end entry closes
 * it. Paths turns the list into slash-separated menu paths, and Shortcut gives an entry's FLTK key
 * code, or 0. KeysText joins the two by position, so the paths must match the items index for
 * index. What an entry's mCode means depends on its mSource: a window command, a key with its
 * state, or a control.
 */
#include "MenuTable.h"

#include <FL/Enumerations.H>

#include <cctype>

namespace {

using W = WindowShortcuts;
using M = MenuTable;

const int kKeyMask = 0xffff;  // an FLTK shortcut is key | state; the state lies above

// Each Menu needs its own End further down the list, or the entries after it would count as part
// of the submenu.
M::Item Menu(const char* label) { return {label, M::kSubmenu, 0, false, false}; }
M::Item End() { return {"", M::kEnd, 0, false, false}; }
M::Item WindowKey(const char* label, W::Command command, bool divider = false) {
    return {label, M::kWindowKey, command, false, divider};
}
M::Item WindowToggle(const char* label, W::Command command, bool divider = false) {
    return {label, M::kWindowKey, command, true, divider};
}
M::Item PaneKey(const char* label, int shortcut, bool divider = false) {
    return {label, M::kPaneKey, shortcut, false, divider};
}
M::Item ControlItem(const char* label, M::Control control, bool divider = false) {
    return {label, M::kControl, control, false, divider};
}
M::Item ToggleItem(const char* label, M::Control control, bool divider = false) {
    return {label, M::kControl, control, true, divider};
}

// "&File/&New" as "File \u203a New".
std::string Plain(const std::string& path) {
    // Every slash is read as a step between menus, so a label must not hold one of its own.
    std::string text;
    for (char c : path) {
        if (c == '/') text += " \xE2\x80\xBA ";
        else if (c != '&') text += c;
    }
    return text;
}

// "Ctrl+Shift+Z", "F3": as WindowShortcuts names its keys.
std::string KeyName(int shortcut) {
    std::string name;
    if (shortcut & FL_CTRL) name += "Ctrl+";
    if (shortcut & FL_ALT) name += "Alt+";
    if (shortcut & FL_SHIFT) name += "Shift+";
    const int key = shortcut & kKeyMask;
    // Function keys are numbered from FL_F, so FL_F + 3 gives "F3"; FL_F itself is not a key and
    // is left out.
    if (key > FL_F && key <= FL_F_Last) return name + "F" + std::to_string(key - FL_F);
    // What remains is taken as a plain character: 'z' is shown as "Z", while a special key such as
    // an arrow would come out wrong, so the pane keys should be letters or function keys.
    return name + static_cast<char>(toupper(key));
}

}  // namespace

// Built at the first call and kept for the whole run, so references to its items stay valid. The
// entries' order is the menus' order.
const std::vector<MenuTable::Item>& MenuTable::Items() {
    static const std::vector<Item> items = {
        Menu("&File"),
        WindowKey("&New", W::kNew),
        WindowKey("&Open\xE2\x80\xA6", W::kOpen),
        ControlItem("Open &Recent", kOpenRecent),
        WindowKey("&Save", W::kSave),
        WindowKey("Save &As\xE2\x80\xA6", W::kSaveAs),
        WindowKey("&Close", W::kClose, true),
        WindowKey("&Export PDF\xE2\x80\xA6", W::kExportPdf),
        WindowKey("&Print\xE2\x80\xA6", W::kPrint),
        ControlItem("Export Parody as Plain &Text\xE2\x80\xA6", kExportText, true),
        WindowKey("E&xit", W::kExit),
        End(),
        Menu("&Edit"),
        PaneKey("&Undo", FL_CTRL + 'z'),
        PaneKey("&Redo", FL_CTRL + 'y', true),
        PaneKey("Cu&t", FL_CTRL + 'x'),
        PaneKey("&Copy", FL_CTRL + 'c'),
        PaneKey("&Paste", FL_CTRL + 'v'),
        PaneKey("Select &All", FL_CTRL + 'a', true),
        WindowKey("&Find\xE2\x80\xA6", W::kFind),
        WindowKey("R&eplace\xE2\x80\xA6", W::kReplace),
        WindowKey("Find &Next", W::kFindNext),
        WindowKey("Find Pre&vious", W::kFindPrevious),
        End(),
        Menu("&View"),
        ToggleItem("&Row synchronization", kRowSync),
        ToggleItem("&Syllable highlighting", kSyllableHighlighting),
        ToggleItem("Syllable &counts", kSyllableCounts),
        ToggleItem("&Elastic syllables", kElasticSyllables),
        ToggleItem("&Weigh one-syllable words", kWeighSyllables),
        WindowToggle("R&hyme column", W::kRhymeColumn, true),
        Menu("&Text size"),
        WindowKey("&Larger", W::kTextLarger),
        WindowKey("&Smaller", W::kTextSmaller),
        WindowKey("&As at first", W::kTextDefault),
        End(),
        End(),
        Menu("&Rhymes"),
        ControlItem("&Get Rhymes (upper panel)", kGetRhymesUpper),
        ControlItem("Get Rhymes (&lower panel)", kGetRhymesLower, true),
        ControlItem("&Replace (upper panel)", kReplaceUpper),
        ControlItem("Replace (l&ower panel)", kReplaceLower, true),
        ControlItem("Cop&y (upper panel)", kCopyUpper),
        ControlItem("Copy (low&er panel)", kCopyLower, true),
        ControlItem("&Words like the word at the cursor", kWordsLike, true),
        ToggleItem("&Common words first", kCommonWordsFirst),
        ToggleItem("&Near rhymes", kNearRhymes),
        ToggleItem("&Multisyllabic and phrase rhymes", kLongRhymes),
        ToggleItem("N&ames and rare words", kRareWords),
        ToggleItem("Near rhymes in the rhyme &scheme", kSchemeNearRhymes),
        ToggleItem("Rhymes on the &theme first", kThemeFirst, true),
        ToggleItem("Rhyme colo&urs", kRhymeColours),
        ToggleItem("&Strong language", kStrongLanguage),
        End(),
        Menu("&Help"),
        WindowKey("&Help", W::kHelp),
        ControlItem("&Keys", kKeys),
        ControlItem("&About Quorva", kAbout),
        End(),
    };
    return items;
}

int MenuTable::Shortcut(const Item& item) {
    if (item.mSource == kPaneKey) return item.mCode;
    if (item.mSource != kWindowKey) return 0;
    // The first key listed for the command wins; a command without one falls through to 0, as
    // submenus, ends and controls do above.
    for (const WindowShortcuts::Key& key : WindowShortcuts::Keys())
        if (key.mCommand == item.mCode) return key.mState | key.mKey;
    return 0;
}

std::vector<std::string> MenuTable::Paths() {
    std::vector<std::string> paths;
    std::vector<std::string> open;  // the submenus the item is in
    for (const Item& item : Items()) {
        if (item.mSource == kEnd) {
            if (!open.empty()) open.pop_back();
            // An end entry gets an empty path so that paths[i] still belongs to Items()[i];
            // leaving it out would shift every later entry.
            paths.emplace_back();
            continue;
        }
        std::string path;
        // Rebuilt from the open menus for each entry: inside View and then Text size, "&Larger"
        // becomes "&View/&Text size/&Larger".
        for (const std::string& menu : open) path += menu + "/";
        paths.push_back(path + item.mLabel);
        // Opened only after its own path is stored, so a submenu does not appear inside itself.
        if (item.mSource == kSubmenu) open.push_back(item.mLabel);
    }
    return paths;
}

std::string MenuTable::KeysText() {
    std::string text;
    const std::vector<std::string> paths = Paths();
    for (size_t i = 0; i < paths.size(); i++) {
        const Item& item = Items()[i];
        const int shortcut = Shortcut(item);
        // Drops submenus, ends and controls, along with window commands that have no key.
        if (!shortcut) continue;
        // Window commands are named by WindowShortcuts itself, which keeps this text the same as
        // its own names; pane keys are not in its table and are spelt out here.
        const std::string key = item.mSource == kWindowKey
                                    ? WindowShortcuts::KeyName(static_cast<WindowShortcuts::Command>(item.mCode))
                                    : KeyName(shortcut);
        text += key + "\t" + Plain(paths[i]) + "\n";
    }
    return text;
}
