// The two rhyme panels: Get Rhymes, Replace and Copy.
#include "AppTestSupport.h"

#include <FL/Fl.H>

namespace {

using RhymePanelTest = AppTest;

TEST_F(RhymePanelTest, GetRhymesListsTheCurrentWordsRhymesInItsOwnPanel) {
    Load("", "I Love you\n");
    w->HandleFocusChange(w->mpParodyEditor);
    // Counting from 0, position 3 is the "o" of "Love". The listing's heading gives the word in
    // lower case whatever its case in the song.
    PlaceCursor(w->mpParodyEditor, 3);  // inside "Love"
    MainAppWindow::getRhymesTop_cb(nullptr, w);
    EXPECT_EQ("rhymes for love:\n\n1 syllable:\ndove, glove, love, of\n\n2 syllables:\nabove\n\n",
              Text(w->mpTopRhymes));
    EXPECT_EQ("", Text(w->mpBotRhymes));
    EXPECT_EQ(0, w->mpTopRhymes->mTopLine);
}

TEST_F(RhymePanelTest, NothingChosenLeavesThePanelAlone) {
    Load("happy day\n", "");
    PlaceCursor(w->mpOriginalEditor, 5);  // after the blank
    w->mpTopRhymes->AddText("earlier listing\n");
    // GetRhymes tells its outcome by number in these tests: 0 when a listing was written, 1 when
    // no word is chosen and the panel stays as it was, 2 when the panel says that nothing was
    // found.
    EXPECT_EQ(1, w->GetRhymes(w->mpTopRhymes));
    EXPECT_EQ("earlier listing\n", Text(w->mpTopRhymes));
}

TEST_F(RhymePanelTest, UnknownWordsAndSeveralWordsFindNothing) {
    Load("zebra day\n", "");
    PlaceCursor(w->mpOriginalEditor, 2);
    EXPECT_EQ(2, w->GetRhymes(w->mpBotRhymes));
    EXPECT_EQ("no rhymes found\n", Text(w->mpBotRhymes));

    // The end position is included, so 0 to 8 takes all nine characters. The other panel is used,
    // so the message cannot be left over from the first call.
    w->mpOriginalEditor->SelectText(0, 8);  // "zebra day"
    EXPECT_EQ(2, w->GetRhymes(w->mpTopRhymes));
    EXPECT_EQ("no rhymes found\n", Text(w->mpTopRhymes));
}

TEST_F(RhymePanelTest, ReplacePutsTheChosenRhymeInPlaceOfTheWord) {
    Load("", "my love is sad\n");
    w->HandleFocusChange(w->mpParodyEditor);
    PlaceCursor(w->mpParodyEditor, 4);
    ASSERT_EQ(0, w->GetRhymes(w->mpTopRhymes));

    // Click inside "dove" in the listing: it becomes the panel's current word.
    std::string listing = Text(w->mpTopRhymes);
    // find gives the place of the "d", so one further is the "o", a letter inside the word.
    Character* o = w->mpTopRhymes->GetChar(static_cast<int>(listing.find("dove")) + 1);
    // The character's position counts from the panel's corner, so the panel's own x and y are
    // added. The point lies one pixel inside the letter's right edge.
    Fl::e_x = w->mpTopRhymes->x() + o->mX + o->mWidth - 1;
    Fl::e_y = w->mpTopRhymes->y() + o->mY - 5;
    // handle() is called directly, so the event fields that FLTK normally fills must be set first:
    // left button, no modifier keys, a single click.
    Fl::e_keysym = FL_Button + 1;
    Fl::e_state = 0;
    Fl::e_clicks = 0;
    Fl::e_is_click = 1;
    w->mpTopRhymes->handle(FL_PUSH);
    w->mpTopRhymes->handle(FL_RELEASE);
    EXPECT_EQ(o, w->mpTopRhymes->mpCurrentChar);
    MainAppWindow::replaceTop_cb(nullptr, w);
    EXPECT_EQ("my dove is sad\n", Text(w->mpParodyEditor));
    EXPECT_TRUE(w->mFileChanged);
    EXPECT_EQ("Quorva 2.0.1 - " + (mFolder / "loaded.txt") + "*", Title());
    // The line is styled anew: my|dove|is|sad, four syllables.
    EXPECT_EQ(4, w->mParodyLine.mNumSyllables);
}

TEST_F(RhymePanelTest, ReplaceWithoutAChosenRhymeOrWordDoesNothing) {
    Load("", "my love\n");
    w->HandleFocusChange(w->mpParodyEditor);
    PlaceCursor(w->mpParodyEditor, 4);
    MainAppWindow::replaceBot_cb(nullptr, w);  // empty panel
    EXPECT_EQ("my love\n", Text(w->mpParodyEditor));
    // A Replace that inserts nothing must not mark the song as changed.
    EXPECT_FALSE(w->mFileChanged);

    // A refilled panel has no old selection left to insert.
    w->mpBotRhymes->AddText("dove\n");
    w->mpBotRhymes->SelectText(0, 3);
    ASSERT_EQ(0, w->GetRhymes(w->mpBotRhymes));
    EXPECT_FALSE(w->mpBotRhymes->IsTextSelected());
}

TEST_F(RhymePanelTest, CopyTakesOnlyTheSelection) {
    Load("", "love\n");
    w->HandleFocusChange(w->mpParodyEditor);
    PlaceCursor(w->mpParodyEditor, 1);
    ASSERT_EQ(0, w->GetRhymes(w->mpTopRhymes));
    Fl::copy("before", 6, 1);
    MainAppWindow::copyTop_cb(nullptr, w);  // no selection: clipboard unchanged
    std::string listing = Text(w->mpTopRhymes);
    int glove = static_cast<int>(listing.find("glove"));
    // "glove" has five letters and the end is included, hence + 4.
    w->mpTopRhymes->SelectText(glove, glove + 4);
    MainAppWindow::copyTop_cb(nullptr, w);
    // The clipboard is read back through a paste into the original pane.
    Fl::focus(w->mpOriginalEditor);
    // The 1 names the clipboard, as in Fl::copy above. The original pane was loaded empty, so its
    // whole text is what the paste brought.
    Fl::paste(*w->mpOriginalEditor, 1);
    EXPECT_EQ("glove", Text(w->mpOriginalEditor));
}

}  // namespace
