// The window's keys: file commands by key with the prompts of their buttons,
// the lyric panes' own keys (undo and redo among them), strike-through from
// the context menu, and the text size with its setting.
#include "AppTestSupport.h"

#include "AppSettings.h"
#include "UndoStack.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>

#include <cstring>
#include <functional>
#include <map>

namespace {

// The window's question, compared word for word where a test expects it, so a new wording in the
// window has to be made here too.
const char kUnsaved[] = "The current file has not been saved.\nWould you like to save it now?";

// A test presses a key through FLTK's own dispatch and then reads what the window did to its text,
// its document and mDesktop. That object records questions, choosers, pages, alerts and exits, and
// it hands out the answers a test scripted beforehand in choices and files. Asked turns the
// records into one string, and Forget empties them so that a test sees only what its own step
// caused. Scripted answers are not touched by Forget, so tests set them again with assign.
class ShortcutTest : public AppTest {
protected:
    // A key press as FLTK delivers it: to the focused pane first, then,
    // when the pane declines it, up to the window.
    int Press(Fl_Widget* focus, int key, int state, const char* text = "") {
        // Widgets read the key, state and text from these statics rather than from arguments, so
        // all of them are set before the event is handled.
        w->show();
        Fl::focus(focus);
        Fl::e_keysym = key;
        Fl::e_state = state;
        Fl::e_text = const_cast<char*>(text);
        Fl::e_length = static_cast<int>(strlen(text));
        int used = Fl::handle(FL_KEYBOARD, w);
        // The text belongs to the caller, so the static goes back to an empty literal and a later
        // event cannot find this key's text.
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
        return used;
    }
    // What the desktop was asked, in one line for comparing.
    std::string Asked() const {
        // The lines are grouped by kind, not by time, so the order of a question and a chooser is
        // not compared. The exit count is there even when nothing happened: "exits: 0" alone means
        // that nothing was asked, opened or reported.
        std::string s;
        for (const auto& q : mDesktop.questions) s += "question: " + q + "\n";
        for (const auto& t : mDesktop.chooserTitles) s += "chooser: " + t + "\n";
        for (const auto& u : mDesktop.openedUris) s += "uri: " + u + "\n";
        for (const auto& a : mDesktop.alerts) s += "alert: " + a + "\n";
        s += "exits: " + std::to_string(mDesktop.exits);
        return s;
    }
    void Forget() {
        mDesktop.questions.clear();
        mDesktop.chooserTitles.clear();
        mDesktop.openedUris.clear();
        mDesktop.alerts.clear();
        mDesktop.exits = 0;
    }
    // Returns the path of a song file with both sections, for tests that need the document to have
    // a file of its own to save to.
    std::string Song() {
        return mFolder.Put("song.txt", "<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy day\n</PARODY>\n");
    }
};

TEST_F(ShortcutTest, CtrlSInALyricPaneSavesInsteadOfStrikingThrough) {
    const std::string song = Song();
    w->OpenFile(song.c_str());
    // The cursor goes after the character at the given position: 8 is the "y" of "soggy day", so
    // the typed text ends the line as "soggy day oh".
    PlaceCursor(w->ParodyEditor(), 8);
    Type(w->ParodyEditor(), " oh");
    ASSERT_TRUE(w->Doc().Changed());
    // Both ends are included, so 0 to 4 is "soggy". Without a selection a strike-through would
    // have nothing to mark and the test could not notice it.
    w->ParodyEditor()->SelectText(0, 4);
    // Taken after the typing, which has records of its own, so only the key press can make a
    // difference.
    const int records = w->ParodyEditor()->mpUndoStack->mCount;
    EXPECT_EQ(1, Press(w->ParodyEditor(), 's', FL_CTRL, "\x13"));
    EXPECT_FALSE(w->Doc().Changed());
    EXPECT_EQ("Quorva 2.0.1 - " + song, Title());
    EXPECT_EQ("<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy day oh\n</PARODY>\n", ReadBytes(song));
    for (Character* c = w->ParodyEditor()->mpFirstChar; c; c = c->mpNext) EXPECT_FALSE(c->mStyle & STYLE_STRIKE);
    EXPECT_EQ(records, w->ParodyEditor()->mpUndoStack->mCount) << "the save recorded no change";
}

// Each key runs its button's callback: the same questions, choosers, pages
// and ends, asked of the same document.
TEST_F(ShortcutTest, EachFileKeyAsksWhatItsButtonAsks) {
    const int ctrlShift = FL_CTRL | FL_SHIFT;
    const struct {
        const char* name;
        int key, state;
        Fl_Callback* button;
    } cases[] = {
        {"Ctrl+N", 'n', FL_CTRL, MainAppWindow::fileNew_cb},
        {"Ctrl+O", 'o', FL_CTRL, MainAppWindow::fileOpen_cb},
        {"Ctrl+S", 's', FL_CTRL, MainAppWindow::fileSave_cb},
        {"Ctrl+Shift+S", 's', ctrlShift, MainAppWindow::fileSaveAs_cb},
        {"Ctrl+W", 'w', FL_CTRL, MainAppWindow::fileClose_cb},
        {"Ctrl+Q", 'q', FL_CTRL, MainAppWindow::fileExit_cb},
        {"F1", FL_F + 1, 0, MainAppWindow::helpHelp_cb},
    };
    for (bool changed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (changed ? " with unsaved changes" : " without changes"));
            std::string asked[2];
            // The first pass calls the button's callback directly and the second presses the key,
            // each from the same fresh state, so the two strings can be compared.
            for (int byKey = 0; byKey < 2; byKey++) {
                // Load on a changed document raises the save question and would use up a scripted
                // answer, so the change left by the previous pass is dropped first.
                w->MarkFileUnchanged();
                Load("happy day\n", "soggy day\n");
                if (changed) Type(w->ParodyEditor(), "x");
                Forget();
                // Assigned rather than appended, because a command that asks nothing leaves its
                // answer behind for the next pass.
                mDesktop.choices.assign({0});  // Cancel
                mDesktop.files.assign({""});   // cancelled chooser
                if (byKey) Press(w->ParodyEditor(), c.key, c.state, "");
                else c.button(nullptr, w);
                asked[byKey] = Asked();
                // Save is left out because a save that succeeds clears the changed flag, while the
                // other commands, once cancelled, must leave it as it was.
                if (c.button != MainAppWindow::fileSave_cb) {
                    EXPECT_EQ(changed, w->Doc().Changed()) << "a cancelled command keeps the document";
                }
            }
            // Only the agreement of key and button is checked here; the wording of the question is
            // pinned by the exit check after the loops.
            EXPECT_EQ(asked[0], asked[1]);
        }
    }
    // Exit with changes asks first, as the Exit button does.
    Forget();
    // The last round ran without changes, so this letter makes the document changed again. The
    // keys then go to the other pane, since both panes share one document.
    Type(w->ParodyEditor(), "y");
    mDesktop.choices.assign({0});
    Press(w->OriginalEditor(), 'q', FL_CTRL, "\x11");
    EXPECT_EQ(std::vector<std::string>{kUnsaved}, mDesktop.questions);
    EXPECT_EQ(0, mDesktop.exits);
    // The cancelled exit kept the change, so the second press asks again, and this time the answer
    // lets it through.
    mDesktop.choices.assign({2});  // Don't Save
    Press(w->OriginalEditor(), 'q', FL_CTRL, "\x11");
    EXPECT_EQ(1, mDesktop.exits);
}

// Escape, which no pane or button takes, reaches the window's callback in
// FLTK; it leaves the window as it is, with or without changes, wherever
// the focus is. The close box still exits, asking first about changes.
TEST_F(ShortcutTest, EscapeNeitherClosesTheWindowNorAsks) {
    for (bool changed : {false, true}) {
        for (Fl_Widget* focus : {static_cast<Fl_Widget*>(w->ParodyEditor()),
                                 static_cast<Fl_Widget*>(w->mpRowSyncButton), static_cast<Fl_Widget*>(nullptr)}) {
            SCOPED_TRACE(std::string(changed ? "with unsaved changes, " : "without changes, ") + "focus on " +
                         (focus && focus->label() ? focus->label()
                          : focus                 ? "the parody"
                                                  : "nothing"));
            // The previous round may have left a change, and Load would then ask about it.
            w->MarkFileUnchanged();
            Load("happy day\n", "soggy day\n");
            if (changed) Type(w->ParodyEditor(), "x");
            Forget();
            Press(focus, FL_Escape, 0, "\x1b");
            // The bare exit line also rules out a chooser, a page or an alert.
            EXPECT_EQ("exits: 0", Asked());
            EXPECT_TRUE(w->shown());
            EXPECT_EQ(changed, w->Doc().Changed());
        }
        if (changed) mDesktop.choices.assign({0});  // Cancel
        // FLTK runs the same window callback for the close box as for an untaken Escape, so the
        // callback itself must tell the two apart.
        Fl::handle(FL_CLOSE, w);                    // the close box
        // An exit is only counted, so the window lives on after the first round. Forget in the
        // inner loop sets the count back to 0 before the round with changes.
        EXPECT_EQ(changed ? "question: " + std::string(kUnsaved) + "\nexits: 0" : "exits: 1", Asked());
    }
}

TEST_F(ShortcutTest, TheKeysReachTheWindowWhateverHasTheFocus) {
    Load("happy day\n", "soggy day\n");
    Type(w->ParodyEditor(), "x");
    // One answer for each of the two commands, as both meet a changed document.
    mDesktop.choices.assign({2, 2});  // Don't Save
    Press(nullptr, 'n', FL_CTRL, "\x0e");
    EXPECT_EQ("", Text(w->ParodyEditor())) << "no widget focused";
    // New left an unchanged document, so a letter is needed for Ctrl+W to have something to ask
    // about.
    Type(w->ParodyEditor(), "x");
    Press(w->mpRowSyncButton, 'w', FL_CTRL, "\x17");
    EXPECT_EQ("", Text(w->ParodyEditor())) << "a check button focused";
    EXPECT_EQ(2u, mDesktop.questions.size());
}

TEST_F(ShortcutTest, TheEditorKeysStayThePanes) {
    Load("happy day\n", "soggy day\n");
    PlaceCursor(w->ParodyEditor(), 8);
    Type(w->ParodyEditor(), "s");
    w->MarkPanesSaved();  // as after a save: the text now is the saved one
    w->Doc().SetChanged(false);
    EXPECT_EQ(1, Press(w->ParodyEditor(), 'z', FL_CTRL, "\x1a"));
    EXPECT_EQ("soggy day\n", Text(w->ParodyEditor()));
    EXPECT_TRUE(w->Doc().Changed()) << "undo marks the document changed";
    // The saved text is now "soggy day", so the redo to "soggy days" moves away from it and has to
    // set the flag again.
    w->MarkPanesSaved();
    w->Doc().SetChanged(false);
    EXPECT_EQ(1, Press(w->ParodyEditor(), 'y', FL_CTRL, "\x19"));
    EXPECT_EQ("soggy days\n", Text(w->ParodyEditor()));
    EXPECT_TRUE(w->Doc().Changed()) << "redo marks the document changed";
    EXPECT_STREQ("soggy days\n", w->mParodyLine.mpText) << "the current line is styled again after a redo";
    Press(w->ParodyEditor(), 'z', FL_CTRL, "\x1a");
    // Ctrl+Shift+Z is a second redo key: it brings back the "s" that the Ctrl+Z before it took
    // away.
    EXPECT_EQ(1, Press(w->ParodyEditor(), 'z', FL_CTRL | FL_SHIFT, "\x1a"));
    EXPECT_EQ("soggy days\n", Text(w->ParodyEditor()));
    // Ctrl+0 and Ctrl+minus carry text, yet are never typed into a pane.
    Press(w->ParodyEditor(), '0', FL_CTRL, "0");
    Press(w->ParodyEditor(), '-', FL_CTRL, "-");
    EXPECT_EQ("soggy days\n", Text(w->ParodyEditor()));
}

TEST_F(ShortcutTest, FileButtonsShowTheirKeysInTheirTooltips) {
    std::map<std::string, std::string> tips;
    // A std::function, because the lambda calls itself for nested groups and a plain auto variable
    // could not be named inside its own initializer.
    std::function<void(Fl_Group*)> walk = [&](Fl_Group* g) {
        for (int i = 0; i < g->children(); i++) {
            Fl_Widget* c = g->child(i);
            if (c->label() && c->tooltip()) tips[c->label()] = c->tooltip();
            if (Fl_Group* sub = c->as_group()) walk(sub);
        }
    };
    walk(w);
    // Looking up a label that was not found gives an empty string, so a missing button fails the
    // comparison instead of crashing.
    EXPECT_EQ("New (Ctrl+N)", tips["New"]);
    EXPECT_EQ("Open (Ctrl+O)", tips["Open"]);
    EXPECT_EQ("Close (Ctrl+W)", tips["Close"]);
    EXPECT_EQ("Save (Ctrl+S)", tips["Save"]);
    EXPECT_EQ("Save As (Ctrl+Shift+S)", tips["Save As"]);
    EXPECT_EQ("Exit (Ctrl+Q)", tips["Exit"]);
    EXPECT_EQ("Help (F1)", tips["Help"]);
}

TEST_F(ShortcutTest, StrikeThroughFromTheContextMenuAndUndoneWithCtrlZ) {
    Load("happy day\nhappy day\n", "");
    Fl_RichTextEditor* e = w->OriginalEditor();
    // As after a drag from the first row into the second: the cursor's row
    // (the second) is the styled one.
    PlaceCursor(e, 0);
    PlaceCursor(e, 12);
    e->SelectText(0, 12);
    // Clears the flag so that only the strike-through can set it again.
    w->MarkFileUnchanged();
    // The menu item's number travels in the callback's data pointer; 4 is the strike-through.
    MainAppWindow::popup_cb(e, reinterpret_cast<void*>(4L));
    EXPECT_TRUE(e->GetChar(0)->mStyle & STYLE_STRIKE) << "a row other than the cursor's keeps the mark";
    EXPECT_TRUE(w->Doc().Changed());
    Press(e, 'z', FL_CTRL, "\x1a");
    EXPECT_FALSE(e->GetChar(0)->mStyle & STYLE_STRIKE);
}

// ---------------------------------------------------------------- text size

int ShownSize(Fl_RichTextDisplay* d) { return Character::kPlainSize + d->mSizeChange; }

TEST_F(ShortcutTest, TextSizeKeysChangeBothPanesAndThePanelsAndKeepRowsLevel) {
    Load("happy day\nto you\nand more\n", "soggy day\nfor two\n");
    Fl_RichTextDisplay* all[] = {w->OriginalEditor(), w->ParodyEditor(), w->TopRhymes(), w->BotRhymes()};
    for (Fl_RichTextDisplay* d : all) EXPECT_EQ(16, ShownSize(d));
    EXPECT_EQ(20, w->ParodyEditor()->mLineHeight);
    const int widthBefore = w->ParodyEditor()->GetChar(0)->mWidth;

    // Each press adds 2, so the main keyboard's plus and the keypad's plus take 16 to 18 and then
    // 20. The line height follows from 20 to 25.
    Press(w->ParodyEditor(), '=', FL_CTRL | FL_SHIFT, "+");  // Ctrl+plus
    Press(w->ParodyEditor(), FL_KP + '+', FL_CTRL, "+");
    for (Fl_RichTextDisplay* d : all) {
        EXPECT_EQ(20, ShownSize(d));
        EXPECT_EQ(25, d->mLineHeight);
    }
    EXPECT_GT(w->ParodyEditor()->GetChar(0)->mWidth, widthBefore);
    EXPECT_EQ(16, w->ParodyEditor()->GetChar(0)->mSize) << "the text keeps its own size";
    for (int row = 0; row < 2; row++) {
        // The first line of each pane is nine letters and a newline, so position 10 starts row 1
        // in both.
        Character* left = w->OriginalEditor()->GetChar(w->OriginalEditor()->GetLineStart(row == 0 ? 0 : 10));
        Character* right = w->ParodyEditor()->GetChar(w->ParodyEditor()->GetLineStart(row == 0 ? 0 : 10));
        EXPECT_EQ(left->mY, right->mY) << "row " << row << " level in both panes";
        EXPECT_EQ(left->mLine, row);
    }
    // The original has one line of text more than the parody, yet the totals must agree.
    EXPECT_EQ(w->OriginalEditor()->mTotalLines, w->ParodyEditor()->mTotalLines);
    EXPECT_EQ("soggy day\nfor two\n", Text(w->ParodyEditor())) << "nothing typed";

    // Pressed in the other pane, yet the parody shrinks too, from 20 to 18: the size is shared by
    // the panes.
    Press(w->OriginalEditor(), '-', FL_CTRL, "-");
    EXPECT_EQ(18, ShownSize(w->ParodyEditor()));
    Press(w->OriginalEditor(), '0', FL_CTRL, "0");
    for (Fl_RichTextDisplay* d : all) {
        EXPECT_EQ(16, ShownSize(d));
        EXPECT_EQ(20, d->mLineHeight);
    }
    EXPECT_EQ(widthBefore, w->ParodyEditor()->GetChar(0)->mWidth);
    EXPECT_FALSE(w->Doc().Changed()) << "the size is no change of the document";
}

TEST_F(ShortcutTest, TextSizeStopsAtItsLimits) {
    // Thirty steps of 2 ask for 60 points, and the second loop has to cross the whole range from
    // the largest size down to the smallest.
    for (int i = 0; i < 30; i++) Press(w->ParodyEditor(), '=', FL_CTRL, "=");
    EXPECT_EQ(TextSize::kLargest, ShownSize(w->ParodyEditor()));
    for (int i = 0; i < 30; i++) Press(w->ParodyEditor(), '-', FL_CTRL, "-");
    EXPECT_EQ(TextSize::kSmallest, ShownSize(w->ParodyEditor()));
}

TEST_F(ShortcutTest, TextSizeIsRememberedAfterARestart) {
    Press(w->ParodyEditor(), '=', FL_CTRL, "=");
    Press(w->ParodyEditor(), '=', FL_CTRL, "=");
    // A second settings object reads the file itself, so a value held only in the window's memory
    // would not pass. The default of 0 shows up if the entry is missing.
    AppSettings saved(w->mSettings.Path());
    std::string error;
    ASSERT_TRUE(saved.Load(error)) << error;
    EXPECT_EQ(20, saved.GetInt("textSize", 0)) << "saved at once";

    w->hide();
    // The new window is built before reset deletes the old one, so the size it finds cannot come
    // from a save made while the old window closes. The raw pointer w must then be set to the new
    // window.
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_EQ(20, w->mTextSize.Size());
    EXPECT_EQ(20, ShownSize(w->OriginalEditor()));
    EXPECT_EQ(25, w->ParodyEditor()->mLineHeight);
    EXPECT_EQ(20, ShownSize(w->BotRhymes()));

    // Typing into the emptied pane at the larger size.
    Type(w->ParodyEditor(), "m");
    EXPECT_EQ(20, w->ParodyEditor()->GetChar(0)->ShownSize());
}

}  // namespace
