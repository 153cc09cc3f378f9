// WindowShortcuts: the keys the main window takes before its lyric editors
// (file commands, help, text size, find and replace), the names the user is shown for them,
// and the action bound to each command. It knows nothing of widgets: the
// window binds its tool-bar callbacks and hands it key presses.
#ifndef QUORVA_WINDOWSHORTCUTS_H
#define QUORVA_WINDOWSHORTCUTS_H

#include <functional>
#include <vector>

class WindowShortcuts {
public:
    enum Command {
        kNew,
        kOpen,
        kSave,
        kSaveAs,
        kClose,
        kExit,
        kHelp,
        kTextLarger,
        kTextSmaller,
        kTextDefault,
        kFind,
        kReplace,
        kFindNext,
        kFindPrevious,
        kExportPdf,
        kPrint,
        kRhymeColumn,
        kNumCommands
    };

    // One key press: an FLTK key number (letters in lower case) and the
    // exact Shift, Ctrl, Alt and Meta combination held with it.
    struct Key {
        int mKey;
        int mState;
        Command mCommand;
    };

    // Every key of every command; a command may have several (the keypad's
    // plus, or Ctrl+= for Ctrl+plus on keyboards where plus needs Shift).
    static const std::vector<Key>& Keys();
    // The command of a key press. Lock keys and mouse buttons in `state`
    // are ignored.
    static bool Find(int key, int state, Command& command);
    // The key the user is told of, as in "Ctrl+Shift+S".
    static const char* KeyName(Command command);
    // The tool-bar button's words for the command, as in "Save As".
    static const char* CommandName(Command command);
    // "Save As (Ctrl+Shift+S)": the tooltip of the command's button.
    static const char* Tooltip(Command command);

    void Bind(Command command, std::function<void()> action);
    // True when the key press is one of the window's, whether bound or not.
    static bool Claims(int key, int state);
    // Runs the command of the key press; false when the key is not one of
    // the window's or its command has no action.
    bool Run(int key, int state) const;

private:
    std::function<void()> mActions[kNumCommands];
};

#endif
