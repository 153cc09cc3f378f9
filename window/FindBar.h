// FindBar: the Find and Replace bar shown under the lyric panes. It holds
// what to find and what to put in its place, the "Match case" and "Whole
// word" choices, the buttons and a short notice ("Not found", "Wrapped to
// the top"). It finds nothing itself: each button or key is handed to the
// window as an Action. Enter finds the next match (Shift+Enter the one
// before), Enter in the replacement replaces, Escape closes the bar; the
// window's own keys (F3, Ctrl+F...) go on to the window. Right after a
// replacement, until a field is edited again, Ctrl+Z and Ctrl+Y (or
// Ctrl+Shift+Z) in a field undo and redo in the pane, not in the field:
// the replacement is the newer change.
#ifndef QUORVA_FINDBAR_H
#define QUORVA_FINDBAR_H

#include "TextSearch.h"

#include <FL/Fl_Group.H>

#include <functional>
#include <string>

class Fl_Box;
class Fl_Button;
class Fl_Check_Button;
class Fl_Input;

class FindBar : public Fl_Group {
public:
    enum Action { kNext, kPrevious, kReplace, kReplaceAll, kClose, kUndo, kRedo };
    static constexpr int kHeight = 30;

    FindBar(int x, int y, int w);

    void SetActionHandler(std::function<void(Action)> handler) { mHandler = std::move(handler); }
    void Act(Action action);

    // Shows the bar with the keyboard focus in the find field (or the
    // replacement field), `pattern` put in unless it is empty.
    void Open(bool inReplace, const std::string& pattern);

    std::string Pattern() const;
    std::string Replacement() const;
    TextSearch::Options Options() const;
    void Say(const std::string& notice, bool bad = false);
    // The pane was changed by a replacement: undo and redo keys go to it.
    void PaneChanged() { mUndoInPane = true; }
    bool UndoesInPane() const { return mUndoInPane; }
    void FieldEdited() { mUndoInPane = false; }
    const std::string& Notice() const { return mNotice; }

    Fl_Input* FindField() { return mpFind; }
    Fl_Input* ReplaceField() { return mpReplace; }
    Fl_Check_Button* MatchCaseButton() { return mpMatchCase; }
    Fl_Check_Button* WholeWordButton() { return mpWholeWord; }

    void resize(int x, int y, int w, int h) override;

private:
    void Layout();
    static void button_cb(Fl_Widget* button, void* action);

    std::function<void(Action)> mHandler;
    std::string mNotice;
    bool mUndoInPane = false;
    Fl_Box* mpFindLabel;
    Fl_Input* mpFind;
    Fl_Box* mpReplaceLabel;
    Fl_Input* mpReplace;
    Fl_Check_Button* mpMatchCase;
    Fl_Check_Button* mpWholeWord;
    Fl_Button* mpPrevious;
    Fl_Button* mpNext;
    Fl_Button* mpReplaceOne;
    Fl_Button* mpReplaceAll;
    Fl_Box* mpNoticeBox;
    Fl_Button* mpClose;
};

#endif
