// The two rhyme panels: Get Rhymes, Replace and Copy.
#include "AppTestSupport.h"

#include "AppSettings.h"
#include "SongMeter.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>

#include <cstring>

namespace {

using RhymePanelTest = AppTest;

TEST_F(RhymePanelTest, GetRhymesListsTheCurrentWordsRhymesInItsOwnPanel) {
    // With ranking and near rhymes off the panel shows the plain listing.
    w->SetRhymeOption("commonWordsFirst", false);
    w->SetRhymeOption("nearRhymes", false);
    Load("", "I Love you\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 3);  // inside "Love"
    w->TopPanel().Row().getRhymes->do_callback();
    EXPECT_EQ("rhymes for love:\n\n1 syllable:\ndove, glove, love, of\n\n2 syllables:\nabove\n\n",
              Text(w->TopRhymes()));
    EXPECT_EQ("", Text(w->BotRhymes()));
    EXPECT_EQ(0, w->TopRhymes()->mTopLine);
}

// The rhymes of the last song's words answer nothing in the next one: New
// and Open empty both panels and forget the word they listed.
TEST_F(RhymePanelTest, NewAndOpenClearThePanels) {
    for (bool byOpen : {false, true}) {
        SCOPED_TRACE(byOpen ? "Open" : "New");
        Load("", "I Love you\n");
        w->HandleFocusChange(w->ParodyEditor());
        PlaceCursor(w->ParodyEditor(), 3);
        ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
        ASSERT_EQ(0, w->GetRhymes(w->BotRhymes()));
        ASSERT_NE("", Text(w->TopRhymes()));
        if (byOpen) Load("happy day", "soggy day");
        else w->NewFile();
        EXPECT_EQ("", Text(w->TopRhymes()));
        EXPECT_EQ("", Text(w->BotRhymes()));
        EXPECT_EQ("", w->TopPanel().Listed().word) << "a change of option lists nothing anew";
        EXPECT_EQ("", w->BotPanel().Listed().word);
    }
}

// A click on the left half of the character at pos.
void ClickLeftHalf(Fl_RichTextDisplay* panel, int pos) {
    Character* c = panel->GetChar(pos);
    Fl::e_x = panel->x() + c->mX + 1;
    Fl::e_y = panel->y() + c->mY - 5;
    Fl::e_keysym = FL_Button + 1;
    Fl::e_state = 0;
    Fl::e_clicks = 0;
    Fl::e_is_click = 1;
    panel->handle(FL_PUSH);
    panel->handle(FL_RELEASE);
}

// Without a word at the cursor the panel said nothing and kept an older
// word's rhymes, as if they answered.
TEST_F(RhymePanelTest, NoWordAtTheCursorIsSaidInThePanel) {
    Load("happy day \n", "");
    PlaceCursor(w->OriginalEditor(), 9);  // after the blank at the end
    w->TopRhymes()->AddText("earlier listing\n");
    EXPECT_EQ(1, w->GetRhymes(w->TopRhymes()));
    EXPECT_EQ(0u, Text(w->TopRhymes()).find("No word at the cursor")) << Text(w->TopRhymes());
}

// A click on the left half of a word's first letter puts the cursor just
// before the word: Get Rhymes and Replace did nothing there.
TEST_F(RhymePanelTest, TheWordJustAfterTheCursorIsTaken) {
    w->SetRhymeOption("commonWordsFirst", false);
    w->SetRhymeOption("nearRhymes", false);
    const struct {
        int cursor;
        const char* header;
    } cases[] = {{-1, "rhymes for love:"}, {1, "rhymes for love:"}, {4, "rhymes for up:"}};
    for (const auto& k : cases) {
        Load("", "love up\n");
        w->HandleFocusChange(w->ParodyEditor());
        PlaceCursor(w->ParodyEditor(), k.cursor);
        EXPECT_EQ(0, w->GetRhymes(w->BotRhymes())) << k.cursor;
        EXPECT_EQ(0u, Text(w->BotRhymes()).find(k.header)) << k.cursor << " " << Text(w->BotRhymes());
    }

    // Replace: the cursor just before "love", and in the listing just before "dove".
    Load("", "my love is sad\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 2);
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    ClickLeftHalf(w->TopRhymes(), static_cast<int>(Text(w->TopRhymes()).find("dove")));
    ASSERT_EQ('\n', w->TopRhymes()->mpCurrentChar->mChar) << "the panel's cursor just before dove";
    PlaceCursor(w->ParodyEditor(), 2);
    w->TopPanel().Row().replace->do_callback();
    EXPECT_EQ("my dove is sad\n", Text(w->ParodyEditor()));
}

TEST_F(RhymePanelTest, UnknownWordsAndSeveralWordsFindNothing) {
    Load("zebra day\n", "");
    PlaceCursor(w->OriginalEditor(), 2);
    EXPECT_EQ(2, w->GetRhymes(w->BotRhymes()));
    EXPECT_EQ("no rhymes found\n", Text(w->BotRhymes()));

    w->OriginalEditor()->SelectText(0, 8);  // "zebra day"
    EXPECT_EQ(2, w->GetRhymes(w->TopRhymes()));
    EXPECT_EQ("no rhymes found\n", Text(w->TopRhymes()));
}

TEST_F(RhymePanelTest, ReplacePutsTheChosenRhymeInPlaceOfTheWord) {
    Load("", "my love is sad\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 4);
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));

    // Click inside "dove" in the listing: it becomes the panel's current word.
    std::string listing = Text(w->TopRhymes());
    Character* o = w->TopRhymes()->GetChar(static_cast<int>(listing.find("dove")) + 1);
    Fl::e_x = w->TopRhymes()->x() + o->mX + o->mWidth - 1;
    Fl::e_y = w->TopRhymes()->y() + o->mY - 5;
    Fl::e_keysym = FL_Button + 1;
    Fl::e_state = 0;
    Fl::e_clicks = 0;
    Fl::e_is_click = 1;
    w->TopRhymes()->handle(FL_PUSH);
    w->TopRhymes()->handle(FL_RELEASE);
    EXPECT_EQ(o, w->TopRhymes()->mpCurrentChar);
    w->TopPanel().Row().replace->do_callback();
    EXPECT_EQ("my dove is sad\n", Text(w->ParodyEditor()));
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ("Quorva 2.0.1 - " + (mFolder / "loaded.txt") + "*", Title());
    // The line is styled anew: my|dove|is|sad, four syllables.
    EXPECT_EQ(4, w->mParodyLine.mNumSyllables);
}

// The replaced word changes the line's rhyme: the gutter's letter was red
// until the next key.
TEST_F(RhymePanelTest, ReplaceBringsTheGutterUpToDateAtOnce) {
    w->SetRhymeOption("commonWordsFirst", false);
    w->SetRhymeOption("nearRhymes", false);
    Load("the cup\nis up\n", "the love\nis day\n");
    const SongAnalysis& song = w->Meter()->Analysis();
    ASSERT_TRUE(song.Mark(SongAnalysis::PARODY, 1).broken);
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 5);  // in "love"
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    const int glove = static_cast<int>(Text(w->TopRhymes()).find("glove"));
    ClickLeftHalf(w->TopRhymes(), glove + 2);
    PlaceCursor(w->ParodyEditor(), 13);  // in "day"
    w->TopPanel().Row().replace->do_callback();
    ASSERT_EQ("the love\nis glove\n", Text(w->ParodyEditor()));
    EXPECT_EQ("is glove", song.Line(SongAnalysis::PARODY, 1).text);
    EXPECT_FALSE(song.Mark(SongAnalysis::PARODY, 1).broken);
}

// The options changed nothing on show until the next Get Rhymes.
TEST_F(RhymePanelTest, ChangingAnOptionListsTheShownRhymesAnew) {
    Load("", "I love you\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 3);
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    for (const char* label : {"Common words first", "Near rhymes"}) {
        const std::string before = Text(w->TopRhymes());
        Fl_Menu_Button* menu = w->BotPanel().Options();  // either panel's menu changes both
        Fl_Menu_Item* item = const_cast<Fl_Menu_Item*>(menu->find_item(label));
        item->clear();
        menu->value(item);
        MainAppWindow::rhymeOption_cb(menu, w);
        const std::string shown = Text(w->TopRhymes());
        EXPECT_NE(before, shown) << label;
        EXPECT_EQ("", Text(w->BotRhymes())) << "an empty panel stays empty";
        ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
        EXPECT_EQ(Text(w->TopRhymes()), shown) << label << ": as Get Rhymes lists it now";
    }
}

// Without a rhyme or a word Replace changes nothing, and says why.
TEST_F(RhymePanelTest, ReplaceWithoutAChosenRhymeOrWordDoesNothing) {
    Load("", "my love\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 4);
    w->BotPanel().Row().replace->do_callback();  // empty panel
    EXPECT_EQ("my love\n", Text(w->ParodyEditor()));
    EXPECT_FALSE(w->Doc().Changed());
    ASSERT_EQ(1u, mDesktop.messages.size()) << "not silently";
    EXPECT_EQ(0u, mDesktop.messages[0].find("Choose a rhyme first")) << mDesktop.messages[0];

    // A refilled panel has no old selection left to insert.
    w->BotRhymes()->AddText("dove\n");
    w->BotRhymes()->SelectText(0, 3);
    ASSERT_EQ(0, w->GetRhymes(w->BotRhymes()));
    EXPECT_FALSE(w->BotRhymes()->IsTextSelected());

    // A rhyme chosen, but no word at the cursor (after the line's end).
    Load("", "my love \n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 4);
    ASSERT_EQ(0, w->GetRhymes(w->BotRhymes()));
    w->BotRhymes()->SelectText(0, 5);  // "rhymes"
    PlaceCursor(w->ParodyEditor(), 7);
    w->BotPanel().Row().replace->do_callback();
    EXPECT_EQ("my love \n", Text(w->ParodyEditor()));
    ASSERT_EQ(2u, mDesktop.messages.size()) << "not silently";
    EXPECT_EQ(0u, mDesktop.messages[1].find("No word at the cursor")) << mDesktop.messages[1];
}

TEST_F(RhymePanelTest, CopyTakesOnlyTheSelection) {
    Load("", "love\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 1);
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    Fl::copy("before", 6, 1);
    w->TopPanel().Row().copy->do_callback();  // no selection: clipboard unchanged
    std::string listing = Text(w->TopRhymes());
    int glove = static_cast<int>(listing.find("glove"));
    w->TopRhymes()->SelectText(glove, glove + 4);
    w->TopPanel().Row().copy->do_callback();
    // The clipboard is read back through a paste into the original pane.
    Fl::focus(w->OriginalEditor());
    Fl::paste(*w->OriginalEditor(), 1);
    EXPECT_EQ("glove", Text(w->OriginalEditor()));
}

// Whether every character of `word` at `at` in the panel is bold.
bool IsBold(Fl_RichTextDisplay* panel, size_t at, size_t length) {
    for (size_t i = 0; i < length; i++)
        if (!(panel->GetChar(static_cast<int>(at + i))->mStyle & STYLE_BOLD)) return false;
    return true;
}

TEST_F(RhymePanelTest, RankedByDefaultWithOrdinaryWordsFirstAndTheWordItselfLeftOut) {
    Load("", "I Love you\n");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), 3);
    ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
    EXPECT_EQ("rhymes for love:\n\n== perfect rhymes ==\n1 syllable:\nof, glove, dove\n\n2 syllables:\nabove\n\n",
              Text(w->TopRhymes()));
}

TEST_F(RhymePanelTest, RhymesThatFitTheOtherPanesWordAreBold) {
    struct {
        const char* original;
        const char* boldWord;   // fits the slot
        const char* plainWord;  // does not
    } cases[] = {
        {"we combat\n", "above", "glove"},  // combat: 0 1, as above
        {"we\n", "glove", "above"},         // no word in that place: love itself, 1
        {"we zebra\n", "glove", "above"},   // not in the dictionary: love itself
    };
    for (const auto& c : cases) {
        Load(c.original, "a love\n");
        w->HandleFocusChange(w->ParodyEditor());
        PlaceCursor(w->ParodyEditor(), 3);
        ASSERT_EQ(0, w->GetRhymes(w->TopRhymes()));
        std::string listing = Text(w->TopRhymes());
        size_t bold = listing.find(c.boldWord), plain = listing.find(c.plainWord);
        ASSERT_NE(std::string::npos, bold) << listing;
        EXPECT_TRUE(IsBold(w->TopRhymes(), bold, strlen(c.boldWord))) << c.original;
        EXPECT_FALSE(IsBold(w->TopRhymes(), plain, 1)) << c.original;
        EXPECT_FALSE(IsBold(w->TopRhymes(), 0, 1)) << "the header stays plain";
    }
}

TEST_F(RhymePanelTest, OptionsAreRememberedAcrossARestartAndShownInBothMenus) {
    EXPECT_TRUE(w->GetRhymeOptions().commonWordsFirst);
    EXPECT_TRUE(w->GetRhymeOptions().nearRhymes);
    const Fl_Menu_Item* item = w->BotPanel().Options()->find_item("Near rhymes");
    ASSERT_NE(nullptr, item);
    EXPECT_TRUE(item->value());

    // Unticking the item in the upper menu saves at once and ticks off the lower one.
    Fl_Menu_Button* top = w->TopPanel().Options();
    Fl_Menu_Item* topItem = const_cast<Fl_Menu_Item*>(top->find_item("Near rhymes"));
    topItem->clear();
    top->value(topItem);
    MainAppWindow::rhymeOption_cb(top, w);
    EXPECT_FALSE(w->BotPanel().Options()->find_item("Near rhymes")->value());
    AppSettings saved;
    std::string error;
    ASSERT_TRUE(saved.Load(error)) << error;
    EXPECT_FALSE(saved.GetBool("nearRhymes", true));
    EXPECT_TRUE(saved.GetBool("commonWordsFirst", true));

    w->SetRhymeOption("commonWordsFirst", false);
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_FALSE(w->GetRhymeOptions().commonWordsFirst);
    EXPECT_FALSE(w->GetRhymeOptions().nearRhymes);
    EXPECT_FALSE(w->TopPanel().Options()->find_item("Common words first")->value());
    EXPECT_FALSE(w->BotPanel().Options()->find_item("Near rhymes")->value());
}

}  // namespace
