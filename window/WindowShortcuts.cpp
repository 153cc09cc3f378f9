/*
 * Matches key presses to commands and runs the actions bound to them. Bind fills mActions, Run
 * looks a press up through Find and calls its action, and Claims does the same lookup without
 * running anything. The keys and the names shown to the user live in two separate tables, so a new
 * shortcut has to be entered in both.
 */
#include "WindowShortcuts.h"

#include <FL/Enumerations.H>

namespace {

// The event state also carries Caps Lock, Num Lock and mouse button bits; masking them off lets
// Ctrl+N match while Num Lock is on.
const int kModifiers = FL_SHIFT | FL_CTRL | FL_ALT | FL_META;
const int kCtrlShift = FL_CTRL | FL_SHIFT;

struct Names {
    const char* mCommand;
    const char* mKey;
    const char* mTooltip;
};

// Indexed by Command, so the rows must stand in the order of the enum's values.
const Names kNames[WindowShortcuts::kNumCommands] = {
    {"New", "Ctrl+N", "New (Ctrl+N)"},
    {"Open", "Ctrl+O", "Open (Ctrl+O)"},
    {"Save", "Ctrl+S", "Save (Ctrl+S)"},
    {"Save As", "Ctrl+Shift+S", "Save As (Ctrl+Shift+S)"},
    {"Close", "Ctrl+W", "Close (Ctrl+W)"},
    {"Exit", "Ctrl+Q", "Exit (Ctrl+Q)"},
    {"Help", "F1", "Help (F1)"},
    {"Larger text", "Ctrl+plus", "Larger text (Ctrl+plus)"},
    {"Smaller text", "Ctrl+minus", "Smaller text (Ctrl+minus)"},
    {"Text size as at first", "Ctrl+0", "Text size as at first (Ctrl+0)"},
    {"Find", "Ctrl+F", "Find (Ctrl+F)"},
    {"Replace", "Ctrl+H", "Replace (Ctrl+H)"},
    {"Next", "F3", "Next (F3)"},
    {"Previous", "Shift+F3", "Previous (Shift+F3)"},
    {"Export PDF", "Ctrl+E", "Export PDF (Ctrl+E)"},
    {"Print", "Ctrl+P", "Print (Ctrl+P)"},
    {"Rhyme column", "F9", "Rhyme column (F9)"},
};

}  // namespace

const std::vector<WindowShortcuts::Key>& WindowShortcuts::Keys() {
    // X reports the key of a character typed with Shift by its unshifted
    // symbol: Ctrl+plus on most keyboards is "=" with Ctrl and Shift.
    static const std::vector<Key> keys = {
        {'n', FL_CTRL, kNew},           {'o', FL_CTRL, kOpen},
        {'s', FL_CTRL, kSave},          {'s', kCtrlShift, kSaveAs},
        {'w', FL_CTRL, kClose},         {'q', FL_CTRL, kExit},
        {FL_F + 1, 0, kHelp},           {'+', FL_CTRL, kTextLarger},
        {'+', kCtrlShift, kTextLarger}, {'=', FL_CTRL, kTextLarger},
        {'=', kCtrlShift, kTextLarger}, {FL_KP + '+', FL_CTRL, kTextLarger},
        {'-', FL_CTRL, kTextSmaller},   {FL_KP + '-', FL_CTRL, kTextSmaller},
        {'0', FL_CTRL, kTextDefault},   {FL_KP + '0', FL_CTRL, kTextDefault},
        {'f', FL_CTRL, kFind},          {'h', FL_CTRL, kReplace},
        {FL_F + 3, 0, kFindNext},       {FL_F + 3, FL_SHIFT, kFindPrevious},
        {'e', FL_CTRL, kExportPdf},     {'p', FL_CTRL, kPrint},
        {FL_F + 9, 0, kRhymeColumn},
    };
    return keys;
}

bool WindowShortcuts::Find(int key, int state, Command& command) {
    // Keys() lists letters in lower case: 'S' with Ctrl and Shift becomes 's' and finds kSaveAs.
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    state &= kModifiers;
    for (const Key& k : Keys()) {
        // The modifiers must match exactly, so Ctrl+Alt+S finds nothing.
        if (k.mKey == key && k.mState == state) {
            command = k.mCommand;
            return true;
        }
    }
    return false;
}

const char* WindowShortcuts::KeyName(Command command) {
    // A value outside the table gives "" instead of a read past its end.
    return command >= 0 && command < kNumCommands ? kNames[command].mKey : "";
}

const char* WindowShortcuts::CommandName(Command command) {
    return command >= 0 && command < kNumCommands ? kNames[command].mCommand : "";
}

const char* WindowShortcuts::Tooltip(Command command) {
    return command >= 0 && command < kNumCommands ? kNames[command].mTooltip : "";
}

void WindowShortcuts::Bind(Command command, std::function<void()> action) {
    if (command >= 0 && command < kNumCommands) mActions[command] = std::move(action);
}

// True for a listed key even while no action is bound to it, where Run returns false.
bool WindowShortcuts::Claims(int key, int state) {
    Command command;
    return Find(key, state, command);
}

bool WindowShortcuts::Run(int key, int state) const {
    Command command;
    // The order matters: command is set only when Find succeeds, and calling an empty
    // std::function would throw.
    if (!Find(key, state, command) || !mActions[command]) return false;
    mActions[command]();
    return true;
}
