// Typing, deletion, clipboards, drag-and-drop, styling and undo, through
// handle(FL_KEYBOARD) and FLTK's own clipboard in this process.
#include "EditorFixture.h"

#include "UndoDelete.h"
#include "UndoInsert.h"

namespace {

// Cursor() is the index of the character the cursor stands after, and -1 means the start. Index 0
// in "ac" is therefore between a and c, and two typed bytes move it to 2. The log gets one T for
// each text notification.
TEST_F(EditorTest, TypedBytesGoInAtTheCursorOneUndoRecordEach) {
    Load("ac", 0);
    Type("bb");
    EXPECT_EQ("abbc", Text());
    EXPECT_EQ(2, Cursor());
    EXPECT_EQ("TT", mLog);
    EXPECT_EQ(2, UndoCount());
    EXPECT_TRUE(mEditor->mShowCursor);
}

TEST_F(EditorTest, TypedCharacterTakesTheStylingBeforeTheCursor) {
    Load("ab", 0);
    // The qualified call goes to the display's SetColor and past the editor's own, which records
    // an undo step.
    mEditor->Fl_RichTextDisplay::SetColor(0, 0, FL_RED);
    mEditor->Fl_RichTextDisplay::SetSingleStyle(0, 0, STYLE_BOLD, true);
    Type("x");
    Character* x = mEditor->GetChar(1);
    EXPECT_EQ('x', x->mChar);
    EXPECT_EQ(FL_RED, x->mColor);
    EXPECT_EQ(STYLE_BOLD, x->mStyle);
    // The font follows from the style bits, so a typed character needs both the bold bit and the
    // bold face to look like its neighbour.
    EXPECT_EQ(FL_HELVETICA_BOLD, x->mFont);
}

// A result of 0 tells FLTK that the key was not used, so it can be offered elsewhere; Tab needs
// this for moving the focus. Neither the text nor the log may change on the way.
TEST_F(EditorTest, ControlBytesAndAltLettersAreNotTyped) {
    Load("ab", 1);
    EXPECT_EQ(0, Key('q', FL_ALT, "q"));
    EXPECT_EQ(0, Key(FL_Tab, 0, "\t"));
    EXPECT_EQ(0, Key(FL_Page_Down, 0, ""));
    EXPECT_EQ("ab", Text());
    EXPECT_EQ("", mLog);
}

TEST_F(EditorTest, KeyTableQuirks) {
    Load("ab", 1);
    EXPECT_EQ(1, Key(FL_Escape)) << "Escape is swallowed";
    EXPECT_EQ(1, Key(FL_Escape, FL_CTRL | FL_SHIFT));
    EXPECT_EQ(0, Key(FL_Up, FL_CTRL | FL_SHIFT)) << "offered elsewhere";
    EXPECT_EQ(0, Key(FL_Down, FL_CTRL | FL_SHIFT));
    EXPECT_EQ(0, Key('c', FL_CTRL | FL_SHIFT, "\x03")) << "state must be exactly Ctrl";
    // Adding or removing a key binding means changing this count too.
    EXPECT_EQ(38, Fl_RichTextEditor::kNumKeyBindings);
    EXPECT_EQ(nullptr, Fl_RichTextEditor::GetKeyHandler(FL_Page_Up, 0));
    // Escape matches whatever the modifier state is, while Ctrl+C below matches one exact state.
    EXPECT_EQ(&Fl_RichTextEditor::HandleKeyIgnore, Fl_RichTextEditor::GetKeyHandler(FL_Escape, 12345));
    EXPECT_EQ(&Fl_RichTextEditor::HandleKeyCtrlC, Fl_RichTextEditor::GetKeyHandler('c', FL_CTRL));
    // The table lookup compares the state as given. Lock keys and mouse buttons are taken out
    // before the lookup, which is why the same Caps Lock state works when it comes through Key()
    // in the next test.
    EXPECT_EQ(nullptr, Fl_RichTextEditor::GetKeyHandler('c', FL_CTRL | FL_CAPS_LOCK)) << "no masking here";
}

TEST_F(EditorTest, LockKeysAndMouseButtonsDoNotSpoilABinding) {
    Load("abc", -1);
    // Both ends of a range are inclusive, so 0 to 1 selects "ab".
    mEditor->SelectText(0, 1);
    EXPECT_EQ(1, Key('c', FL_CTRL | FL_CAPS_LOCK | FL_NUM_LOCK | FL_BUTTON1, "\x03"));
    ASSERT_NE(nullptr, mEditor->mClipboardText);
    EXPECT_STREQ("ab", mEditor->mClipboardText);
}

// The removal of the selection and the insertion of the typed character share one record. With two
// records, the first Ctrl+Z would leave "one " with neither the old word nor the new one.
TEST_F(EditorTest, TypingOverSelectionIsOneUndoStep) {
    Load("one two", 6);
    mEditor->SelectText(4, 6);
    mLog.clear();
    Type("X");
    EXPECT_EQ("one X", Text());
    EXPECT_EQ(1, UndoCount());
    Ctrl('z');
    EXPECT_EQ("one two", Text());
    EXPECT_EQ(4, mEditor->mSelectStart);
    EXPECT_EQ(6, mEditor->mSelectEnd);
    // The restored block is selected again, and the cursor is not shown while text is selected.
    EXPECT_FALSE(mEditor->mShowCursor);
    EXPECT_EQ(3, Cursor()) << "the hidden cursor stands just before the restored block";
}

// With the cursor at -1 there is nothing before it for Backspace, and after the last character
// there is nothing for Delete. Neither key records or notifies in that case.
TEST_F(EditorTest, BackspaceAndDeleteAtTheEdgesDoNothing) {
    Load("ab", -1);
    Key(FL_BackSpace);
    mEditor->mpCurrentChar = mEditor->GetChar(1);
    Key(FL_Delete);
    EXPECT_EQ("ab", Text());
    EXPECT_EQ(0, UndoCount());
    EXPECT_EQ("", mLog);
}

TEST_F(EditorTest, BackspaceUndoPutsTheSameNodeBackWithCursorAfterIt) {
    Load("abc", 1);
    // The pointer is kept to show that undo links the removed node itself back in, not a copy. Its
    // colour returns with it, and other records that point at the node stay valid.
    Character* b = mEditor->GetChar(1);
    mEditor->Fl_RichTextDisplay::SetColor(1, 1, FL_BLUE);
    Key(FL_BackSpace);
    EXPECT_EQ("ac", Text());
    EXPECT_EQ(0, Cursor());
    // The text notification comes before the cursor one.
    EXPECT_EQ("TC", mLog);
    Ctrl('z');
    EXPECT_EQ("abc", Text());
    EXPECT_EQ(b, mEditor->GetChar(1));
    EXPECT_EQ(FL_BLUE, b->mColor);
    EXPECT_EQ(1, Cursor());
    EXPECT_FALSE(mEditor->IsTextSelected());
}

// Delete takes the character after the cursor, so its undo leaves the cursor at 0, before the
// restored b. The undo of a Backspace leaves it after the restored character.
TEST_F(EditorTest, DeleteUndoLeavesCursorBeforeTheCharacter) {
    Load("abc", 0);
    Key(FL_Delete);
    EXPECT_EQ("ac", Text());
    EXPECT_EQ(0, Cursor());
    Ctrl('z');
    EXPECT_EQ("abc", Text());
    EXPECT_EQ(0, Cursor());
}

// The text changes, so the application must hear of it; otherwise the
// document would stay marked unchanged.
TEST_F(EditorTest, BackspaceWithSelectionRemovesItRecordsItAndNotifies) {
    // Characters 2 to 7 are "llo wo", which leaves "he" and "rld". The cursor ends at 1, on the
    // last character before the gap.
    Load("hello world", 10);
    mEditor->SelectText(2, 7);
    mLog.clear();
    Key(FL_BackSpace);
    EXPECT_EQ("herld", Text());
    EXPECT_EQ(1, Cursor());
    EXPECT_FALSE(mEditor->IsTextSelected());
    EXPECT_NE(std::string::npos, mLog.find('T'));
    Ctrl('z');
    EXPECT_EQ("hello world", Text());
    EXPECT_EQ(2, mEditor->mSelectStart);
    EXPECT_EQ(7, mEditor->mSelectEnd);
}

// With "ab cd ef" and the cursor at 0, only the b is left of the word, so the deletion runs on
// through " cd" and gives "a ef". With "abcd ef" several letters are left, so it stops at the end
// of that word.
TEST_F(EditorTest, CtrlDeleteRemovesToTheEndOfTheNextWord) {
    struct {
        const char* text;
        int cursor;
        const char* want;
    } cases[] = {
        {"ab cd ef", 1, "ab ef"},  // before a space: the space and the next word
        {"ab cd ef", 0, "a ef"},   // before the last letter: it, the space, the next word
        {"abcd ef", 0, "a ef"},    // inside a word: the rest of it
        {"ab", 0, "a"},            // the last character alone
        {"ab", 1, "ab"},           // at the end: nothing
    };
    for (auto& k : cases) {
        Load(k.text, k.cursor);
        Key(FL_Delete, FL_CTRL);
        EXPECT_EQ(k.want, Text()) << k.text << " @" << k.cursor;
        EXPECT_EQ(k.cursor, Cursor()) << "the cursor stays";
        // The last log entry has to be T even for the case at the end of the text, where nothing
        // is removed.
        EXPECT_EQ('T', mLog.back());
    }
}

// A copy is held twice: mClipboardText has the plain text and mpClipboard the chain of styled
// characters. Without a selection neither may be set.
TEST_F(EditorTest, CtrlCWithoutSelectionLeavesClipboardsAlone) {
    Load("abc", 1);
    Ctrl('c');
    EXPECT_EQ(nullptr, mEditor->mClipboardText);
    EXPECT_EQ(nullptr, mEditor->mpClipboard);
    EXPECT_EQ("", mLog);
}

// A T in the log does not prove that the text changed: Ctrl+X notifies here although it cut
// nothing and recorded nothing.
TEST_F(EditorTest, CtrlXWithoutSelectionStillNotifies) {
    Load("abc", 1);
    Ctrl('x');
    EXPECT_EQ("abc", Text());
    EXPECT_EQ("T", mLog);
    EXPECT_EQ(0, UndoCount());
}

// Ctrl+A ran the text-modified notification, which marked the document
// changed although selecting changes no text.
TEST_F(EditorTest, CtrlASelectsAllAndRunsOnlySelectionModified) {
    Load("abc", 1);
    Ctrl('a');
    EXPECT_EQ(0, mEditor->mSelectStart);
    EXPECT_EQ(2, mEditor->mSelectEnd);
    // The cursor stays where it was; only the selection pair is set.
    EXPECT_EQ(1, Cursor());
    EXPECT_EQ("S", mLog);
    EXPECT_EQ(0, UndoCount());
}

TEST_F(EditorTest, CutAndPasteRoundTripThroughTheSystemClipboard) {
    Load("hello world", 4);
    mEditor->SelectText(0, 4);
    Ctrl('x');
    EXPECT_EQ(" world", Text());
    EXPECT_STREQ("hello", mEditor->mClipboardText);
    // The cut left the cursor at the start, so it is moved to the end to make the paste land
    // somewhere else. The two undos below then have different places to restore, the paste first
    // and the cut after it.
    Key(FL_End, FL_CTRL);
    mLog.clear();
    Ctrl('v');
    EXPECT_EQ(" worldhello", Text());
    EXPECT_EQ("T", mLog);
    Ctrl('z');
    EXPECT_EQ(" world", Text());
    Ctrl('z');
    EXPECT_EQ("hello world", Text());
}

// The styled chain belongs to the editor that made the copy. The other editor gets only the text
// from the system clipboard and has to style it itself.
TEST_F(EditorTest, StyledCopyPastesStyledInTheSameEditorAndPlainInTheOther) {
    Load("red plain", 8);
    mEditor->Fl_RichTextDisplay::SetColor(0, 2, FL_RED);
    mEditor->Fl_RichTextDisplay::SetSingleStyle(0, 2, STYLE_BOLD, true);
    mEditor->SelectText(0, 2);
    Ctrl('c');
    mEditor->DeselectText();
    // The cursor stands after the l, so the text splits into "red pl" and "ain", and the pasted
    // characters are 6 to 8.
    mEditor->mpCurrentChar = mEditor->GetChar(5);  // inside "plain"
    Ctrl('v');
    EXPECT_EQ("red plredain", Text());
    EXPECT_EQ(5, Cursor()) << "a styled paste leaves the cursor before the pasted text";
    for (int i = 6; i <= 8; i++) {
        EXPECT_EQ(FL_RED, mEditor->GetChar(i)->mColor);
        EXPECT_EQ(STYLE_BOLD, mEditor->GetChar(i)->mStyle);
    }

    Load(mOther, "xy", 1);
    mOther->Fl_RichTextDisplay::SetColor(1, 1, FL_GREEN);
    Ctrl(mOther, 'v');
    EXPECT_EQ("xyred", Text(mOther));
    for (int i = 2; i <= 4; i++) {
        EXPECT_EQ(FL_GREEN, mOther->GetChar(i)->mColor) << "plain text takes the style before the cursor";
        EXPECT_EQ(0, mOther->GetChar(i)->mStyle);
    }
    EXPECT_EQ(4, Cursor(mOther)) << "a plain paste leaves the cursor after the text";
}

// At the start there is no character before the pasted text for the cursor to stay on, so this is
// the exception to the rule above: it ends on the last pasted character, index 1.
TEST_F(EditorTest, StyledPasteAtTheStartLeavesTheCursorAfterIt) {
    Load("ab", 1);
    mEditor->SelectText(0, 1);
    Ctrl('c');
    mEditor->DeselectText();
    mEditor->mpCurrentChar = nullptr;
    Ctrl('v');
    EXPECT_EQ("abab", Text());
    EXPECT_EQ(1, Cursor());
}

// A styled paste is chosen by comparing text, not by who copied last. The clipboard holds the
// plain "red" of mEditor, but it equals the text mOther copied, so mOther uses its own red chain.
TEST_F(EditorTest, OtherEditorPastesItsOwnStyledCopyOfTheSameText) {
    Load(mOther, "red", 2);
    mOther->Fl_RichTextDisplay::SetColor(0, 2, FL_RED);
    mOther->SelectText(0, 2);
    Ctrl(mOther, 'c');
    Load("red", 2);
    mEditor->SelectText(0, 2);
    Ctrl('c');  // same text, now plain, on the system clipboard
    mOther->DeselectText();
    Ctrl(mOther, 'v');
    EXPECT_EQ("redred", Text(mOther));
    // The pasted characters are 3 to 5, so index 4 is one of them.
    EXPECT_EQ(FL_RED, mOther->GetChar(4)->mColor);
}

// A drag start replaces the styled chain without touching the remembered
// clipboard text; a later paste must still paste the text being pasted.
TEST_F(EditorTest, PasteNeverInsertsAStyledChainThatIsNotThePastedText) {
    // Characters 0 to 5 are "copied" and 7 to 13 are "dragged".
    Load("copied dragged", 13);
    mEditor->SelectText(0, 5);
    Ctrl('c');
    mEditor->FreeClipboard();  // as a drag start does
    // Now mpClipboard holds "dragged" while mClipboardText still says "copied". Comparing the
    // remembered text alone would let the wrong chain through, so the chain has to match as well.
    Fl_RichTextDisplay::CopyCharacters(mEditor->GetChar(7), mEditor->GetChar(13), &mEditor->mpClipboard);
    mEditor->DeselectText();
    Key(FL_End, FL_CTRL);
    Ctrl('v');
    EXPECT_EQ("copied draggedcopied", Text());

    // Never copied, dragged before, text from elsewhere on the clipboard.
    Load(mOther, "elsewhere", 8);
    mOther->SelectText(0, 8);
    Ctrl(mOther, 'c');
    free(mEditor->mClipboardText);
    // The editor still owns this pointer, so it must not be left pointing at the freed text.
    mEditor->mClipboardText = nullptr;
    Ctrl('v');
    EXPECT_EQ("copied draggedcopiedelsewhere", Text());
}

// This plays the steps of a drag within one editor by hand: the state after the start, the
// release, the cursor under the mouse, then the paste with the dropped text.
TEST_F(EditorTest, DropOntoItsOwnSourceInsertsAStyledCopyAndKeepsTheSource) {
    Load("drag me here", 11);
    mEditor->Fl_RichTextDisplay::SetColor(0, 3, FL_RED);
    mEditor->SelectText(0, 3);
    // What a drag start leaves behind.
    mEditor->mDragging = true;
    Fl_RichTextDisplay::CopyCharacters(mEditor->GetChar(0), mEditor->GetChar(3), &mEditor->mpClipboard);
    mLog.clear();
    // The release drops the selection before the text arrives. If the source were still selected,
    // the paste would replace it and the drop would become a move.
    EXPECT_EQ(1, mEditor->handle(FL_DND_RELEASE));
    EXPECT_FALSE(mEditor->IsTextSelected());
    EXPECT_EQ("S", mLog);
    mEditor->mpCurrentChar = mEditor->GetChar(11);
    // Fl::e_text is a pointer to non-const char, so the text needs a writable array.
    static char dropped[] = "drag";
    Fl::e_text = dropped;
    Fl::e_length = 4;
    mEditor->handle(FL_PASTE);
    EXPECT_EQ("drag me heredrag", Text());
    EXPECT_EQ(FL_RED, mEditor->GetChar(12)->mColor);
    // The flag lasts for one drop; left set, it would mark the next paste as the editor's own drag
    // too.
    EXPECT_FALSE(mEditor->mDragging);
    EXPECT_EQ("ST", mLog);
    Ctrl('z');
    EXPECT_EQ("drag me here", Text());
}

// mDragging marks a drop as coming from this editor. It has to be cleared when the drag leaves, or
// a later drop would be treated as the editor's own text.
TEST_F(EditorTest, DndLeaveMakesAReturningDragAForeignDrop) {
    Load("abc", 2);
    mEditor->mDragging = true;
    mEditor->handle(FL_DND_LEAVE);
    EXPECT_FALSE(mEditor->mDragging);
}

TEST_F(EditorTest, DndDragMovesTheCursorUnderTheMouse) {
    Load("abcdef", -1);
    Monospace(mEditor);
    // The mouse in the right half of d: the drop goes between d and e.
    Character* d = mEditor->GetChar(3);
    // Node positions are relative to the widget, so x() is added to get window coordinates. One
    // pixel past the middle of d counts as after d, which gives cursor 3.
    Fl::e_x = mEditor->x() + d->mX + d->mWidth / 2 + 1;
    Fl::e_y = mEditor->y() + 10;
    // Hidden first, so that the check after FL_DND_ENTER proves that the event shows the cursor.
    mEditor->mShowCursor = false;
    EXPECT_EQ(1, mEditor->handle(FL_DND_ENTER));
    EXPECT_TRUE(mEditor->mShowCursor);
    EXPECT_EQ(3, Cursor());
    // Left of the first character: the start; right of the text: the end.
    Fl::e_x = mEditor->x() + 2;
    mEditor->handle(FL_DND_DRAG);
    EXPECT_EQ(-1, Cursor());
    Fl::e_x = mEditor->x() + 400;
    mEditor->handle(FL_DND_DRAG);
    EXPECT_EQ(5, Cursor());
}

// The first character decides for the whole range. Here a is bold and the rest is not, so bold is
// taken off all four instead of being put on b to d.
TEST_F(EditorTest, CtrlBTogglesByTheFirstSelectedCharacter) {
    Load("abcd", 3);
    mEditor->Fl_RichTextDisplay::SetSingleStyle(0, 0, STYLE_BOLD, true);
    mEditor->SelectText(0, 3);
    mLog.clear();
    Ctrl('b');
    for (int i = 0; i < 4; i++) EXPECT_EQ(0, mEditor->GetChar(i)->mStyle & STYLE_BOLD);
    EXPECT_EQ("T", mLog);
    EXPECT_TRUE(mEditor->IsTextSelected()) << "the selection stays";
    // The range now starts at b, which is plain, so the same key turns bold on, and a stays
    // outside it.
    mEditor->SelectText(1, 3);
    Ctrl('b');
    for (int i = 1; i < 4; i++) {
        EXPECT_EQ(STYLE_BOLD, mEditor->GetChar(i)->mStyle & STYLE_BOLD);
        EXPECT_EQ(FL_HELVETICA_BOLD, mEditor->GetChar(i)->mFont);
    }
    EXPECT_EQ(0, mEditor->GetChar(0)->mStyle);

    const struct {
        char key;
        int bit;
    } keys[] = {{'i', STYLE_ITALIC}, {'u', STYLE_UNDERLINE}, {'s', STYLE_STRIKE}};
    // The range 1 to 3 is still selected, so each key works on it in turn. Styles are bits that
    // add up, which is why each one is masked out for its check.
    for (auto k : keys) {
        Ctrl(k.key);
        EXPECT_EQ(k.bit, mEditor->GetChar(2)->mStyle & k.bit) << k.key;
    }
}

// As with Ctrl+X, the key notifies without a selection, but it leaves no empty record that a later
// Ctrl+Z would use up.
TEST_F(EditorTest, CtrlBWithoutSelectionStillNotifiesAndRecordsNothing) {
    Load("ab", 1);
    Ctrl('b');
    EXPECT_EQ("T", mLog);
    EXPECT_EQ(0, UndoCount());
}

TEST_F(EditorTest, StyleUndoGoesBackOneChangeAtATimeAndReselects) {
    Load("abcdef", 5);
    mEditor->SelectText(1, 3);
    Ctrl('b');
    // The editor's own SetColor is called here, so this change gets a second record after the one
    // for bold.
    mEditor->SetColor(1, 3, FL_RED);
    // Deselecting first shows that the undo itself selects the changed range again.
    mEditor->DeselectText();
    Ctrl('z');
    EXPECT_EQ(FL_BLACK, mEditor->GetChar(2)->mColor);
    EXPECT_EQ(STYLE_BOLD, mEditor->GetChar(2)->mStyle);
    EXPECT_EQ(1, mEditor->mSelectStart);
    EXPECT_EQ(3, mEditor->mSelectEnd);
    Ctrl('z');
    EXPECT_EQ(0, mEditor->GetChar(2)->mStyle);
    EXPECT_EQ(FL_HELVETICA, mEditor->GetChar(2)->mFont);
}

// Found by the editor fuzzer: undoing a style change gave the characters
// their old widths, which moved the wrapped rows, but the row count stayed
// that of the undone style, so the scroll range missed the last rows.
TEST_F(EditorTest, StyleUndoCountsTheRowsItsWidthsWrap) {
    mEditor->SetWordWrap(true);
    // Rows are counted from the last node, independently of mTotalLines, so that the two can be
    // compared.
    auto rows = [&] { return mEditor->mpFirstChar->GetLastChar()->mLine + 1; };
    for (bool startBold : {true, false}) {
        SCOPED_TRACE(startBold ? "bold text made plain, then undone" : "plain text made bold, then undone");
        std::string words;
        for (int i = 0; i < 40; i++) words += "mmm www ";
        Load(words.c_str());
        // Forty times eight characters make 320, so the last index is 319.
        int n = static_cast<int>(words.size());
        mEditor->SetStyle(0, n - 1, startBold ? STYLE_BOLD : 0);
        const int rowsBefore = rows();
        ASSERT_EQ(mEditor->mTotalLines, rowsBefore);
        mEditor->SelectText(0, n - 1);
        Ctrl('b');
        // If both styles wrapped into the same number of rows, a stale count would go unnoticed
        // and the test would prove nothing.
        ASSERT_NE(rows(), rowsBefore) << "bold must wrap this text differently";
        EXPECT_EQ(mEditor->mTotalLines, rows());
        Ctrl('z');
        EXPECT_EQ(rows(), rowsBefore);
        EXPECT_EQ(mEditor->mTotalLines, rowsBefore);
    }
}

TEST_F(EditorTest, RangeOperationsRecordUndo) {
    Load("abcdef", 5);
    mEditor->SetFont(0, 5, FL_COURIER);
    mEditor->SetSize(0, 5, 24);
    mEditor->ToggleHighlighting(0, 2, FL_YELLOW);
    EXPECT_EQ(FL_YELLOW, mEditor->GetChar(1)->mBackColor);
    mEditor->ToggleSingleStyle(2, 4, STYLE_ITALIC);
    // The family set earlier is kept: Courier with the italic bit gives the italic Courier face,
    // not a Helvetica one.
    EXPECT_EQ(FL_COURIER_ITALIC, mEditor->GetChar(3)->mFont);
    mEditor->ToggleHighlighting(0, 2, FL_YELLOW);
    // Highlighting again with the same colour takes it off, which means going back to the widget's
    // own background colour.
    EXPECT_EQ(mEditor->color(), mEditor->GetChar(1)->mBackColor);
    EXPECT_EQ(5, UndoCount());
    EXPECT_EQ("", mLog) << "range operations leave notifying to the caller";
    // Five operations were recorded, so five undos must bring back the font, size, style and
    // background from before the first one.
    for (int i = 0; i < 5; i++) mEditor->PerformUndo();
    for (int i = 0; i < 6; i++) {
        Character* c = mEditor->GetChar(i);
        EXPECT_EQ(FL_HELVETICA, c->mFont);
        EXPECT_EQ(16, c->mSize);
        EXPECT_EQ(0, c->mStyle);
        EXPECT_EQ(mEditor->color(), c->mBackColor);
    }
    mEditor->SetColor(-1, 3, FL_RED);
    EXPECT_EQ(0, UndoCount()) << "nothing is recorded for a range that names no character";
}

TEST_F(EditorTest, HyperlinkChangeIsUndoneWithItsReferences) {
    Load("abcdef", 5);
    // The link list is shared by the displays and may already hold entries, so the test compares
    // with a count taken beforehand.
    int links = Fl_RichTextDisplay::mHyperlinkList.mCount;
    mEditor->SetHyperlink(1, 3, "http://example.org/", false);
    Hyperlink* link = mEditor->GetChar(2)->mpHyperlink;
    ASSERT_NE(nullptr, link);
    // One reference for each linked character, 1 to 3. Undo has to give these back, or the link
    // would never be released.
    EXPECT_EQ(3, link->mRefCount);
    mEditor->PerformUndo();
    for (int i = 0; i < 6; i++) EXPECT_EQ(nullptr, mEditor->GetChar(i)->mpHyperlink);
    EXPECT_EQ(links, Fl_RichTextDisplay::mHyperlinkList.mCount) << "the unreferenced record is released";
    EXPECT_EQ(FL_BLACK, mEditor->GetChar(2)->mColor);
}

TEST_F(EditorTest, UndoStackKeepsTheNewestHundred) {
    Load("", -1);
    // The 101st record pushes out the oldest one, so the first x can no longer be undone.
    for (int i = 0; i < 101; i++) Type("x");
    EXPECT_EQ(100, UndoCount());
    for (int i = 0; i < 100; i++) Ctrl('z');
    EXPECT_EQ("x", Text());
    Ctrl('z');
    EXPECT_EQ("x", Text());
}

// The stack is filled with records that hold removed nodes, then pushed over its limit. Five
// Backspaces, one replaced selection and 120 typed characters make 126 records, so the oldest 26
// are dropped, including the six that own nodes.
TEST_F(EditorTest, DroppedRecordsFreeWhatTheyOwn) {
    // Under the sanitizer build a leak here fails the run.
    Load("abcdefghij", 9);
    for (int i = 0; i < 5; i++) Key(FL_BackSpace);
    mEditor->SelectText(0, 2);
    Type("Z");
    for (int i = 0; i < 120; i++) Type("y");
    EXPECT_EQ(100, UndoCount());
}

TEST_F(EditorTest, UndoNotifiesTextModified) {
    Load("ab", 1);
    Type("c");
    mLog.clear();
    Ctrl('z');
    EXPECT_EQ("T", mLog);
    mLog.clear();
    // With an empty stack Ctrl+Z stays silent, unlike Ctrl+X and Ctrl+B without a selection.
    Ctrl('z');  // nothing left
    EXPECT_EQ("", mLog);
}

// Calls made by the application add undo records just as keys do, but telling listeners about the
// change is left to the caller.
TEST_F(EditorTest, ApplicationEditsRecordButDoNotNotify) {
    Load("sing along", 3);
    mEditor->SelectText(0, 3);
    mLog.clear();
    mEditor->DeleteSelected();
    mEditor->InsertText("ring");
    EXPECT_EQ("ring along", Text());
    EXPECT_EQ("", mLog);
    // The deletion and the insertion are separate records here, so it takes two undos, where
    // typing over a selection needs one.
    mEditor->PerformUndo();
    mEditor->PerformUndo();
    EXPECT_EQ("sing along", Text());

    UndoDelete* record = nullptr;
    mEditor->SelectText(5, 9);
    // When a pointer is passed, the record goes to the caller, who has to run and delete it.
    mEditor->CutSelected(&record);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ("sing ", Text());
    EXPECT_EQ(UndoDelete::DEL_SELECTION, record->mDelType);
    record->PerformUndo();
    // The undo has given the nodes back to the text, so deleting the record must not free them;
    // the text is read once more to check this.
    delete record;
    EXPECT_EQ("sing along", Text());
}

// Both records refer to nodes that clearing the text frees, so they have to go with it, and the
// Ctrl+Z afterwards finds nothing to do.
TEST_F(EditorTest, ClearingTheTextEmptiesTheUndoStack) {
    Load("abc", 2);
    Type("d");
    Key(FL_BackSpace);
    ASSERT_EQ(2, UndoCount());
    mEditor->DeleteAllText();
    EXPECT_EQ(0, UndoCount());
    Ctrl('z');
    EXPECT_EQ("", Text());
}

// Undo records point at the text's nodes: any removal that is not recorded
// must forget them, or a later Ctrl+Z would reach freed nodes.
TEST_F(EditorTest, UnrecordedRemovalsEmptyTheUndoStack) {
    Load("abcdef", 2);
    Type("x");
    mEditor->DeleteText(0, 1);
    EXPECT_EQ(0, UndoCount());
    Type("y");
    mEditor->DeleteText(mEditor->GetChar(0), mEditor->GetChar(0));
    EXPECT_EQ(0, UndoCount());
    Type("z");
    Character* first = nullptr;
    Character* last = nullptr;
    // The cut node is handed out through first and last and then belongs to the caller, who
    // deletes it below.
    mEditor->CutText(0, 0, &first, &last);
    EXPECT_EQ(0, UndoCount());
    delete first;
    Ctrl('z');
    // The steps give "abcxdef", "cxdef", "cxydef", "xydef", "xyzdef" and at last "yzdef", which
    // the Ctrl+Z leaves alone.
    EXPECT_EQ("yzdef", Text());
}

// A selection of 0 to 5 that outlived its text would cover the new x, and typing y would then
// replace it instead of following it.
TEST_F(EditorTest, ClearingTheTextDropsTheSelection) {
    Load("abcdef", 5);
    Ctrl('a');
    mEditor->DeleteAllText();
    mEditor->AddText("x");
    Type("y");
    EXPECT_EQ("xy", Text());
    Ctrl('z');
    EXPECT_EQ("x", Text());
}

// The pair is set directly to positions the text does not have. Typing must then insert as usual,
// and Backspace, Ctrl+X and Ctrl+B must leave the text as it is, though the pair looks like a
// selection.
TEST_F(EditorTest, SelectionPastTheTextCutsNothing) {
    Load("abc", 2);
    mEditor->mSelectStart = 5;
    mEditor->mSelectEnd = 8;
    Type("d");
    EXPECT_EQ("abcd", Text());
    mEditor->mSelectStart = 7;
    mEditor->mSelectEnd = 9;
    Key(FL_BackSpace);
    Ctrl('x');
    Ctrl('b');
    EXPECT_EQ("abcd", Text());
}

TEST_F(EditorTest, EditorContentSwapsDocumentsWithTheirHistory) {
    Load("first", 4);
    Type("!");
    EditorContent a;
    mEditor->SaveEditorContent(&a);
    // Saving hands over the pointer to the same nodes; nothing is copied. The text must therefore
    // not be freed while the content still refers to it.
    EXPECT_EQ(mEditor->mpFirstChar, a.mpFirstChar);

    EditorContent b;
    // A new document starts with no characters but needs an undo stack of its own before it goes
    // into the editor, or its edits would have no history to go to.
    b.mpUndoStack = new UndoStack(100);
    mEditor->RestoreEditorContent(&b);
    mEditor->RecalcCharPositions();
    EXPECT_EQ("", Text());
    Type("2nd");
    // Typing gave the document its first node after b was restored, so b has to be saved again to
    // know about it.
    mEditor->SaveEditorContent(&b);

    mEditor->RestoreEditorContent(&a);
    // Positions are worked out again after each swap, before the text is used.
    mEditor->RecalcCharPositions();
    EXPECT_EQ("first!", Text());
    Ctrl('z');
    EXPECT_EQ("first", Text());

    // Put the second document back to free it with its own history.
    mEditor->SaveEditorContent(&a);
    mEditor->RestoreEditorContent(&b);
    // The text is cleared while its own stack is still in place, since clearing also empties that
    // stack. Only then is the stack deleted, and the first document has to go back in before the
    // editor is used again.
    mEditor->DeleteAllText();
    delete b.mpUndoStack;
    mEditor->RestoreEditorContent(&a);
}

// Callbacks run in the order they were added, and the same function may be in the list twice.
// Removal goes by function and takes the earliest entry, so "121" becomes "21".
TEST_F(EditorTest, NotificationListsKeepOrderAndRemoveFirstMatchOnly) {
    std::string order;
    auto first = [](Fl_RichTextEditor*, void* d) { *static_cast<std::string*>(d) += '1'; };
    auto second = [](Fl_RichTextEditor*, void* d) { *static_cast<std::string*>(d) += '2'; };
    mEditor->AddCursorMovedCallback(first, &order);
    mEditor->AddCursorMovedCallback(second, &order);
    mEditor->AddCursorMovedCallback(first, &order);
    mEditor->DoCursorMovedCallbacks();
    EXPECT_EQ("121", order);
    order.clear();
    mEditor->RemoveCursorMovedCallback(first);
    mEditor->RemoveCursorMovedCallback(LogText);  // not in this list: nothing happens
    mEditor->DoCursorMovedCallbacks();
    EXPECT_EQ("21", order);
}

TEST_F(EditorTest, FocusShowsCursorUnlessSelectedAndUnfocusKeepsSelection) {
    Load("abc", 1);
    int called = 0;
    // Counts calls of the widget's ordinary callback, which gaining the focus runs once.
    mEditor->callback([](Fl_Widget*, void* d) { ++*static_cast<int*>(d); }, &called);
    mEditor->handle(FL_FOCUS);
    EXPECT_TRUE(mEditor->mShowCursor);
    EXPECT_EQ(mEditor, Fl::focus());
    EXPECT_EQ(1, called);
    mEditor->SelectText(0, 1);
    mEditor->handle(FL_UNFOCUS);
    EXPECT_FALSE(mEditor->mShowCursor);
    // Losing the focus hides the cursor but keeps the range, so the selection is still there when
    // the focus returns.
    EXPECT_TRUE(mEditor->IsTextSelected());
    mEditor->handle(FL_FOCUS);
    EXPECT_FALSE(mEditor->mShowCursor) << "text is selected";
}

TEST_F(EditorTest, LeftClickNotifiesCursorOnReleaseAndSelectionOnlyWhenItChanged) {
    Load("abcdef", 5);
    // Fills in FLTK's event fields by hand for a single left click without a drag, then sends the
    // press and the release. The x is relative to the editor.
    auto click = [&](int x) {
        Fl::e_keysym = FL_Button + 1;
        Fl::e_state = 0;
        Fl::e_clicks = 0;
        Fl::e_is_click = 1;
        Fl::e_x = mEditor->x() + x;
        Fl::e_y = mEditor->y() + 10;
        mEditor->handle(FL_PUSH);
        mEditor->handle(FL_RELEASE);
    };
    mLog.clear();
    click(12);
    EXPECT_EQ("C", mLog);
    // The click falls on the left half of the first character, so the cursor goes before it.
    // Nothing was selected, so no S is logged.
    EXPECT_EQ(-1, Cursor());
    mEditor->SelectText(1, 3);
    mLog.clear();
    click(200);
    // The selection notification comes before the cursor one.
    EXPECT_EQ("SC", mLog) << "the click cleared the selection";
    EXPECT_FALSE(mEditor->IsTextSelected());
}

TEST_F(EditorTest, RightButtonPressChangesNothingAndReleaseCallsTheCallback) {
    Load("abcdef", 2);
    mEditor->SelectText(1, 3);
    int called = 0;
    mEditor->callback([](Fl_Widget*, void* d) { ++*static_cast<int*>(d); }, &called);
    mLog.clear();
    Fl::e_keysym = FL_Button + 3;
    Fl::e_x = mEditor->x() + 15;
    Fl::e_y = mEditor->y() + 10;
    EXPECT_EQ(1, mEditor->handle(FL_PUSH));
    EXPECT_EQ(1, mEditor->mSelectStart);
    // SelectText had moved the cursor from 2 to the end of the range. The press lies near the left
    // edge, so a press that placed the cursor would show here as a smaller index.
    EXPECT_EQ(3, Cursor());
    EXPECT_EQ(1, mEditor->handle(FL_RELEASE));
    // The callback runs on the release, when the selection is still as the user left it, and no
    // notification list is run.
    EXPECT_EQ(1, called);
    EXPECT_EQ(mEditor, Fl::focus());
    EXPECT_EQ("", mLog);
}

}  // namespace
