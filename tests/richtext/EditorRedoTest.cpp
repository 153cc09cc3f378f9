// Redo: Ctrl+Y and Ctrl+Shift+Z make again what Ctrl+Z undid. Sequences of
// edits, undos and redos are checked after every step against a model that
// remembers the editor's states: an undo returns to the state before the
// change, a redo to the state after it, and a new change forgets the states
// that could have been redone.
#include "EditorFixture.h"

#include <vector>

namespace {

// The text with every node's styling and link: what undo and redo restore.
std::string Snapshot(Fl_RichTextEditor* e) {
    std::string s;
    for (Character* c = e->mpFirstChar; c; c = c->mpNext) {
        s += c->mChar;
        s += "[" + std::to_string(c->mFont) + "," + std::to_string(c->mSize) + "," + std::to_string(c->mStyle) + "," +
             std::to_string(c->mColor) + "," + std::to_string(c->mBackColor) + "," +
             (c->mpHyperlink ? c->mpHyperlink->mUrl : "") + "]";
    }
    return s;
}

class RedoTest : public EditorTest {
protected:
    std::vector<std::string> mStates;  // the model: every state that undo or redo can reach
    size_t mNow = 0;                   // index of the present state

    void Start(const char* text, int cursor) {
        Load(text, cursor);
        mStates = {Snapshot(mEditor)};
        mNow = 0;
    }

    // One step of a sequence. Lower-case letters and digits are typed; the
    // others are commands: < Backspace, > Delete, [ select 1..3, * select
    // all, B Ctrl+B, S Ctrl+S, C colour 1..3 red, L link 1..3, X Ctrl+X,
    // V Ctrl+V, Z Ctrl+Z, Y Ctrl+Y, R Ctrl+Shift+Z.
    void Step(char op) {
        std::string before = Snapshot(mEditor);
        switch (op) {
            case '<':
                Key(FL_BackSpace);
                break;
            case '>':
                Key(FL_Delete);
                break;
            case '[':
                mEditor->SelectText(1, 3);
                return;
            case '*':
                Ctrl('a');
                return;
            case 'B':
                Ctrl('b');
                break;
            case 'S':
                Ctrl('s');
                break;
            case 'C':
                mEditor->SetColor(1, 3, FL_RED);
                break;
            case 'L':
                mEditor->SetHyperlink(1, 3, "http://example.org/redo", false);
                break;
            case 'X':
                Ctrl('x');
                break;
            case 'V':
                Ctrl('v');
                Fl::check();
                break;
            case 'Z':
                Ctrl('z');
                Expect(mNow > 0 ? mStates[--mNow] : before, "undo");
                return;
            case 'Y':
                Ctrl('y');
                Redone(before);
                return;
            case 'R':
                Key('z', FL_CTRL | FL_SHIFT, "\x1a");
                Redone(before);
                return;
            default:
                Type(std::string(1, op).c_str());
                break;
        }
        std::string after = Snapshot(mEditor);
        if (after == before) return;  // nothing changed, nothing recorded
        mStates.resize(mNow + 1);     // a change forgets what could be redone
        mStates.push_back(after);
        mNow++;
    }

    void Redone(const std::string& before) { Expect(mNow + 1 < mStates.size() ? mStates[++mNow] : before, "redo"); }

    void Expect(const std::string& state, const char* what) { EXPECT_EQ(state, Snapshot(mEditor)) << what; }
};

TEST_F(RedoTest, SequencesOfEditsUndosAndRedosFollowTheModel) {
    struct Case {
        const char* name;
        const char* start;
        int cursor;
        const char* steps;
        const char* text;  // the text at the end
    } cases[] = {
        {"typing undone and redone", "", -1, "abcZZYY", "abc"},
        {"Ctrl+Shift+Z redoes as Ctrl+Y does", "", -1, "abZZRR", "ab"},
        {"redo past the newest change does nothing", "", -1, "abZYYY", "ab"},
        {"undo and redo back and forth", "x", 0, "abcZZYZYZZZYYY", "xabc"},
        {"a new change forgets the redo list", "", -1, "abZZcYY", "c"},
        {"backspace", "abcdef", 5, "<<<ZZZYYY", "abc"},
        {"delete", "abcdef", 0, ">>ZZYY", "adef"},
        {"a deleted selection", "abcdef", 5, "[<ZY", "aef"},
        {"typing over a selection", "abcdef", 5, "[xyZZZYYY", "axyef"},
        {"bold", "abcdef", 5, "[BZY", "abcdef"},
        {"strike-through", "abcdef", 5, "[SZYZ", "abcdef"},
        {"colour", "abcdef", 5, "CZYZY", "abcdef"},
        {"bold, colour and link undone and redone in turn", "abcdef", 5, "[BCLZZZYYYZZY", "abcdef"},
        {"link", "abcdef", 5, "LZYZY", "abcdef"},
        {"cut", "abcdef", 5, "[XZYZ", "abcdef"},
        {"cut and paste", "abcdef", 5, "[XVZZYY", "abcdef"},
        {"paste over a selection", "abcdef", 5, "[X*VZYZ", "aef"},
        {"all kinds mixed", "sing along", 3, "[B<qq>ZZZZYYYZZYxYY", "sqx along"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.start, c.cursor);
        for (const char* p = c.steps; *p; p++) {
            SCOPED_TRACE(std::string("after ") + std::string(c.steps, p - c.steps + 1));
            Step(*p);
        }
        EXPECT_EQ(c.text, Text());
    }
}

TEST_F(RedoTest, RedoPutsTheCursorWhereTheChangeLeftIt) {
    struct Case {
        const char* name;
        const char* start;
        int cursor;
        const char* steps;
        int cursorAfterRedo;
    } cases[] = {
        {"typing", "abc", 0, "xyZY", 2},
        {"backspace", "abcdef", 3, "<ZY", 2},
        {"delete", "abcdef", 3, ">ZY", 3},
        {"a deleted selection", "abcdef", 5, "[<ZY", 0},
        {"typing over a selection", "abcdef", 5, "[xZZY", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.start, c.cursor);
        for (const char* p = c.steps; *p; p++) Step(*p);
        EXPECT_EQ(c.cursorAfterRedo, Cursor());
        EXPECT_FALSE(mEditor->IsTextSelected());
    }
}

TEST_F(RedoTest, RedoTakesTheVeryNodesBackAndForth) {
    Start("abc", 2);
    Type("d");
    Character* typed = mEditor->GetChar(3);
    Ctrl('z');
    Ctrl('y');
    EXPECT_EQ(typed, mEditor->GetChar(3)) << "the typed node itself comes back";
    Key(FL_BackSpace);
    Key(FL_BackSpace);
    Character* c = nullptr;
    Ctrl('z');
    Ctrl('z');
    c = mEditor->GetChar(2);
    Ctrl('y');
    Ctrl('y');
    Ctrl('z');
    Ctrl('z');
    EXPECT_EQ(c, mEditor->GetChar(2));
    EXPECT_EQ("abcd", Text());
}

TEST_F(RedoTest, RedoNotifiesTextModifiedOnlyWhenItRedoesSomething) {
    Start("ab", 1);
    Type("c");
    Ctrl('z');
    mLog.clear();
    Ctrl('y');
    EXPECT_NE(std::string::npos, mLog.find('T'));
    mLog.clear();
    Ctrl('y');
    EXPECT_EQ("", mLog);
}

TEST_F(RedoTest, RedoReachesTheWholeUndoDepth) {
    Start("", -1);
    for (int i = 0; i < 101; i++) Type("x");
    for (int i = 0; i < 101; i++) Ctrl('z');
    EXPECT_EQ("x", Text());
    for (int i = 0; i < 100; i++) Ctrl('y');
    EXPECT_EQ(std::string(101, 'x'), Text());
    EXPECT_EQ(100, UndoCount());
    EXPECT_EQ(0, mEditor->mpRedoStack->mCount);
}

TEST_F(RedoTest, ClearingOrUndoingForGoodEmptiesTheRedoList) {
    Start("abc", 2);
    Type("de");
    Ctrl('z');
    ASSERT_EQ(1, mEditor->mpRedoStack->mCount);
    mEditor->PerformUndo();
    EXPECT_EQ(0, mEditor->mpRedoStack->mCount) << "the redo list no longer fits the text";
    Ctrl('y');
    EXPECT_EQ("abc", Text());

    Type("f");
    Ctrl('z');
    mEditor->DeleteAllText();
    EXPECT_EQ(0, mEditor->mpRedoStack->mCount);
    Ctrl('y');
    EXPECT_EQ("", Text());
}

TEST_F(RedoTest, UndoneRecordsFreeWhatTheyHoldWhenForgotten) {
    // Under the sanitizer build a leak or a double free here fails the run.
    Start("abcdefghij", 9);
    mEditor->SelectText(2, 4);
    Type("Z");
    Key(FL_BackSpace);
    mEditor->SetHyperlink(0, 2, "http://example.org/forgotten", false);
    Ctrl('z');
    Ctrl('z');
    Ctrl('z');
    Type("q");  // the three undone records are forgotten
    EXPECT_EQ(0, mEditor->mpRedoStack->mCount);
    Ctrl('z');
    Ctrl('z');  // the q is taken back; nothing older is left
    EXPECT_EQ("abcdefghij", Text());
}

TEST_F(RedoTest, KeysOfTheRedo) {
    EXPECT_EQ(&Fl_RichTextEditor::HandleKeyRedo, Fl_RichTextEditor::GetKeyHandler('y', FL_CTRL));
    EXPECT_EQ(&Fl_RichTextEditor::HandleKeyRedo, Fl_RichTextEditor::GetKeyHandler('z', FL_CTRL | FL_SHIFT));
    EXPECT_EQ(&Fl_RichTextEditor::HandleKeyUndo, Fl_RichTextEditor::GetKeyHandler('z', FL_CTRL));
    EXPECT_EQ(&Fl_RichTextEditor::HandleKeyStyle, Fl_RichTextEditor::GetKeyHandler('s', FL_CTRL))
        << "the widget keeps Ctrl+S for strike-through";
}

}  // namespace
