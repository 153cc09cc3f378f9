// The window's keys: which press runs which command, the names the user is
// shown, and that the editor's own keys stay the editor's.
#include "WindowShortcuts.h"

#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using W = WindowShortcuts;

// Each row goes through both lookups, Find and Claims, with the same key and state. Rows that
// expect no command still carry kNew, but only to fill the field: the command is compared only
// where found is true.
TEST(WindowShortcuts, KeyPressesFindTheirCommands) {
    const int ctrlShift = FL_CTRL | FL_SHIFT;
    struct Case {
        const char* press;
        int key;
        // Modifier bits as FLTK reports them. Lock keys and mouse buttons must not spoil a match,
        // so 's' with FL_CTRL | FL_NUM_LOCK | FL_CAPS_LOCK still finds kSave, while adding FL_ALT
        // to FL_CTRL finds nothing.
        int state;
        bool found;
        W::Command command;
    } cases[] = {
        {"Ctrl+N", 'n', FL_CTRL, true, W::kNew},
        {"Ctrl+O", 'o', FL_CTRL, true, W::kOpen},
        {"Ctrl+S", 's', FL_CTRL, true, W::kSave},
        {"Ctrl+Shift+S", 's', ctrlShift, true, W::kSaveAs},
        {"Ctrl+Shift+S as an upper-case symbol", 'S', ctrlShift, true, W::kSaveAs},
        {"Ctrl+W", 'w', FL_CTRL, true, W::kClose},
        {"Ctrl+Q", 'q', FL_CTRL, true, W::kExit},
        {"F1", FL_F + 1, 0, true, W::kHelp},
        {"Ctrl+plus as X reports it", '=', ctrlShift, true, W::kTextLarger},
        {"Ctrl+=", '=', FL_CTRL, true, W::kTextLarger},
        {"Ctrl+keypad plus", FL_KP + '+', FL_CTRL, true, W::kTextLarger},
        {"Ctrl+minus", '-', FL_CTRL, true, W::kTextSmaller},
        {"Ctrl+keypad minus", FL_KP + '-', FL_CTRL, true, W::kTextSmaller},
        {"Ctrl+0", '0', FL_CTRL, true, W::kTextDefault},
        {"Ctrl+keypad 0", FL_KP + '0', FL_CTRL, true, W::kTextDefault},
        {"Ctrl+F", 'f', FL_CTRL, true, W::kFind},
        {"Ctrl+H", 'h', FL_CTRL, true, W::kReplace},
        {"F3", FL_F + 3, 0, true, W::kFindNext},
        {"Shift+F3", FL_F + 3, FL_SHIFT, true, W::kFindPrevious},
        {"Ctrl+F3 is not F3", FL_F + 3, FL_CTRL, false, W::kNew},
        {"Ctrl+S with Num Lock and Caps Lock on", 's', FL_CTRL | FL_NUM_LOCK | FL_CAPS_LOCK, true, W::kSave},
        {"Ctrl+S while a mouse button is down", 's', FL_CTRL | FL_BUTTON1, true, W::kSave},
        {"plain s is typed", 's', 0, false, W::kNew},
        {"Shift+S is typed", 's', FL_SHIFT, false, W::kNew},
        {"Alt+S is not Ctrl+S", 's', FL_ALT, false, W::kNew},
        {"F9 shows or hides the rhyme column", FL_F + 9, 0, true, W::kRhymeColumn},
        {"Ctrl+Alt+S is not Ctrl+S", 's', FL_CTRL | FL_ALT, false, W::kNew},
        {"Ctrl+F1 is not F1", FL_F + 1, FL_CTRL, false, W::kNew},
        {"Ctrl+Z stays the editor's", 'z', FL_CTRL, false, W::kNew},
        {"Ctrl+Y stays the editor's", 'y', FL_CTRL, false, W::kNew},
        {"Ctrl+Shift+Z stays the editor's", 'z', ctrlShift, false, W::kNew},
        {"Ctrl+B stays the editor's", 'b', FL_CTRL, false, W::kNew},
        {"Ctrl+A stays the editor's", 'a', FL_CTRL, false, W::kNew},
    };
    for (const Case& c : cases) {
        // Set afresh for each row to a value no row expects, so a Find that returned true without
        // writing its result would fail below instead of passing on a leftover.
        W::Command command = W::kNumCommands;
        EXPECT_EQ(c.found, W::Find(c.key, c.state, command)) << c.press;
        EXPECT_EQ(c.found, W::Claims(c.key, c.state)) << c.press;
        if (c.found) {
            EXPECT_EQ(c.command, command) << c.press;
        }
    }
}

TEST(WindowShortcuts, RunCallsTheBoundActionOnly) {
    W keys;
    std::string log;
    keys.Bind(W::kSave, [&] { log += "save "; });
    keys.Bind(W::kSaveAs, [&] { log += "save-as "; });
    EXPECT_TRUE(keys.Run('s', FL_CTRL));
    EXPECT_TRUE(keys.Run('s', FL_CTRL | FL_SHIFT));
    // Ctrl+N does belong to a command, kNew, but nothing is bound to it in this object, so Run
    // reports the press as not handled.
    EXPECT_FALSE(keys.Run('n', FL_CTRL)) << "a command without an action is not run";
    EXPECT_FALSE(keys.Run('x', FL_CTRL));
    // The exact text shows that each bound action ran once, in order, and that the two refused
    // presses added nothing.
    EXPECT_EQ("save save-as ", log);
    // Binding nullptr takes the action away again: the press that returned true above now returns
    // false.
    keys.Bind(W::kSave, nullptr);
    EXPECT_FALSE(keys.Run('s', FL_CTRL));
}

TEST(WindowShortcuts, EveryCommandHasAKeyANameAndATooltipThatShowsTheKey) {
    std::set<std::string> names;
    // Relies on the commands being numbered from 0 without gaps, with kNumCommands as the end.
    for (int i = 0; i < W::kNumCommands; i++) {
        W::Command command = static_cast<W::Command>(i);
        std::string key = W::KeyName(command);
        std::string name = W::CommandName(command);
        EXPECT_FALSE(key.empty());
        // The set collects key names, not command names; insert gives false in second when another
        // command already shows the same key.
        EXPECT_TRUE(names.insert(key).second) << key << " is given twice";
        EXPECT_EQ(name + " (" + key + ")", W::Tooltip(command));
        bool hasKey = false;
        // One match is enough, since a command may have several presses, as kTextLarger has Ctrl+=
        // and Ctrl+keypad plus.
        for (const W::Key& k : W::Keys()) hasKey |= k.mCommand == command;
        EXPECT_TRUE(hasKey) << name;
    }
    EXPECT_STREQ("Ctrl+Shift+S", W::KeyName(W::kSaveAs));
    // The end value yields an empty string rather than null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ("", W::KeyName(W::kNumCommands));
}

TEST(WindowShortcuts, NoKeyPressRunsTwoCommands) {
    const auto& keys = W::Keys();
    // Each pair is compared once. Key and state must both be equal to clash, so F3 and Shift+F3
    // can stand side by side, but a press listed twice fails even for the same command.
    for (size_t i = 0; i < keys.size(); i++)
        for (size_t j = i + 1; j < keys.size(); j++)
            EXPECT_FALSE(keys[i].mKey == keys[j].mKey && keys[i].mState == keys[j].mState) << i << " and " << j;
}

}  // namespace
