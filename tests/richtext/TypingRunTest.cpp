// Which typed characters undo together: TypingRun's rule on its own, then
// the editor's undo and redo of typed runs, and the save point.
#include "EditorFixture.h"

#include "TypingRun.h"
#include "Undo.h"

namespace {

struct Keystroke {
    const char* text;
    double seconds;
    bool joins;
};

TEST(TypingRunRule, WhichKeystrokesJoinTheRunBeforeThem) {
    const struct {
        const char* name;
        std::vector<Keystroke> keys;
    } cases[] = {
        {"letters in quick succession", {{"l", 0, false}, {"a", 0.2, true}, {"a", 0.4, true}}},
        {"a pause ends the run", {{"l", 0, false}, {"a", 1.5, false}, {"a", 1.7, true}}},
        {"a blank after a word starts the next run",
         {{"l", 0, false}, {"a", 0.1, true}, {" ", 0.2, false}, {" ", 0.3, true}, {"d", 0.4, true}}},
        {"a blank at the start opens a run", {{" ", 0, false}, {"x", 0.1, true}}},
        {"a multi-byte character is one character", {{"caf", 0, false}, {"\xC3\xA9", 0.1, false}, {"s", 0.2, true}}},
        {"a line break stands alone", {{"a", 0, false}, {"\n", 0.1, false}, {"b", 0.2, false}}},
        {"several characters at once stand alone", {{"a", 0, false}, {"bc", 0.1, false}, {"d", 0.2, false}}},
        {"a clock that goes back ends the run", {{"a", 5, false}, {"b", 4, false}}},
    };
    for (const auto& k : cases) {
        TypingRun run;
        for (size_t i = 0; i < k.keys.size(); i++)
            EXPECT_EQ(k.keys[i].joins, run.Joins(k.keys[i].text, k.keys[i].seconds)) << k.name << ", key " << i;
    }
    TypingRun run;
    run.Joins("a", 0);
    run.End();
    EXPECT_FALSE(run.Joins("b", 0.1)) << "End: the next keystroke starts a run";
}

class TypingUndoTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        mEditor->mUndoTypingRuns = true;
    }
};

// Every keystroke was its own undo step, so the hundred steps of the undo
// list reached back only a hundred characters.
TEST_F(TypingUndoTest, AWordTypedUndoesAsOneStepAndItsBlankStartsTheNext) {
    Load("");
    Type("hello world");
    EXPECT_EQ(2, UndoCount());
    Ctrl('z');
    EXPECT_EQ("hello", Text());
    Ctrl('z');
    EXPECT_EQ("", Text());
    Ctrl('y');
    EXPECT_EQ("hello", Text());
    EXPECT_EQ(4, Cursor());
    Ctrl('y');
    EXPECT_EQ("hello world", Text());
    EXPECT_EQ(10, Cursor());
}

TEST_F(TypingUndoTest, AHundredUndoStepsReachBackOverMoreThanAHundredCharacters) {
    Load("");
    std::string song;
    for (int i = 0; i < 60; i++) song += "la ";  // 180 characters, 60 runs
    Type(song.c_str());
    for (int i = 0; i < 100; i++) Ctrl('z');
    EXPECT_EQ("", Text());
    for (int i = 0; i < 100; i++) Ctrl('y');
    EXPECT_EQ(song, Text());
}

TEST_F(TypingUndoTest, ACursorMoveAClickOrAnotherEditEndsTheRun) {
    enum Between { kLeftRight, kClick, kBackspace, kStyleKey };
    const struct {
        const char* name;
        Between between;
        const char* afterOneUndo;
    } cases[] = {
        {"Left and Right", kLeftRight, "ab"},
        {"a click", kClick, "ab"},
        {"Backspace", kBackspace, "a"},
        {"Ctrl+B on nothing selected", kStyleKey, "ab"},
    };
    for (const auto& k : cases) {
        Load("");
        Type("ab");
        switch (k.between) {
            case kLeftRight:
                Key(FL_Left);
                Key(FL_Right);
                break;
            case kClick:  // right of the row's end: the cursor stays after b
                Fl::e_x = mEditor->x() + 300;
                Fl::e_y = mEditor->y() + 5;
                Fl::e_keysym = FL_Button + 1;
                Fl::event_clicks(0);
                mEditor->handle(FL_PUSH);
                mEditor->handle(FL_RELEASE);
                break;
            case kBackspace:
                Key(FL_BackSpace);
                break;
            case kStyleKey:
                Ctrl('b');
                break;
        }
        Type("c");
        Ctrl('z');
        EXPECT_EQ(k.afterOneUndo, Text()) << k.name;
    }
}

TEST_F(TypingUndoTest, TypingOverASelectionUndoesToTheSelection) {
    Load("abcdef", 5);
    mEditor->SelectText(1, 3);
    Type("xy");
    EXPECT_EQ("axyef", Text());
    EXPECT_EQ(1, UndoCount());
    Ctrl('z');
    EXPECT_EQ("abcdef", Text());
    EXPECT_EQ(1, mEditor->mSelectStart);
    EXPECT_EQ(3, mEditor->mSelectEnd);
    Ctrl('y');
    EXPECT_EQ("axyef", Text());
}

// Undoing back to the saved text left the document marked changed: the
// editor kept no save point to compare with.
TEST_F(TypingUndoTest, UndoAndRedoFindTheSavePoint) {
    EXPECT_TRUE(mOther->IsAtSavePoint()) << "a fresh editor holds the saved (empty) text";
    Load("");
    EXPECT_FALSE(mEditor->IsAtSavePoint()) << "text loaded without records is not the saved text";
    mEditor->MarkSavePoint();
    Type("ab");
    EXPECT_FALSE(mEditor->IsAtSavePoint());
    mEditor->MarkSavePoint();
    EXPECT_TRUE(mEditor->IsAtSavePoint());
    Type("c");  // saving ended the run: c is a new step
    EXPECT_FALSE(mEditor->IsAtSavePoint());
    Ctrl('z');
    EXPECT_EQ("ab", Text());
    EXPECT_TRUE(mEditor->IsAtSavePoint());
    Ctrl('z');
    EXPECT_FALSE(mEditor->IsAtSavePoint());
    Ctrl('y');
    EXPECT_TRUE(mEditor->IsAtSavePoint());
    Ctrl('y');
    EXPECT_FALSE(mEditor->IsAtSavePoint());
    Ctrl('z');
    Type("d");  // the redo list (c) is forgotten; undoing d still finds "ab"
    EXPECT_FALSE(mEditor->IsAtSavePoint());
    Ctrl('z');
    EXPECT_TRUE(mEditor->IsAtSavePoint());
    Ctrl('b');  // no selection: nothing recorded, nothing changed
    EXPECT_TRUE(mEditor->IsAtSavePoint());

    // A change made without a record puts the save point out of reach.
    mEditor->DeleteText(0, 0);
    EXPECT_FALSE(mEditor->IsAtSavePoint());
    Type("x");
    Ctrl('z');
    EXPECT_FALSE(mEditor->IsAtSavePoint());
}

TEST_F(TypingUndoTest, TheSavePointOutlivesTheChangesDroppedBelowIt) {
    mEditor->mUndoTypingRuns = false;  // one record a keystroke
    const int capacity = mEditor->mpUndoStack->mCapacity;
    // Saved after the first change: dropping that change leaves the saved
    // text as the oldest reachable one.
    Load("");
    Type("s");
    mEditor->MarkSavePoint();
    for (int i = 0; i < capacity; i++) Type("x");
    while (UndoCount() > 0) Ctrl('z');
    EXPECT_EQ("s", Text());
    EXPECT_TRUE(mEditor->IsAtSavePoint());
    // Saved before the first change: once it is dropped, no undo reaches it.
    Load("");
    mEditor->MarkSavePoint();
    for (int i = 0; i <= capacity; i++) Type("x");
    while (UndoCount() > 0) Ctrl('z');
    EXPECT_EQ("x", Text());
    EXPECT_FALSE(mEditor->IsAtSavePoint());
}

}  // namespace
