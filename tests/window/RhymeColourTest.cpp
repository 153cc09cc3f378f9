// Rhyme colours: the rhyming syllables of the other lines in their group's
// colour, underlines on the current line, and the setting that switches them.
#include "AppTestSupport.h"
#include "ReadableColour.h"
#include "Snapshot.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>

#include <vector>

namespace {

using RhymeColourTest = AppTest;

struct Look {
    Fl_Color color, back;
    int style;
    bool operator==(const Look& o) const { return color == o.color && back == o.back && style == o.style; }
};

std::vector<Look> Looks(Fl_RichTextDisplay* d) {
    std::vector<Look> looks;
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) looks.push_back({c->mColor, c->mBackColor, ShownStyle(c)});
    return looks;
}

Fl_Color ColorAt(Fl_RichTextDisplay* d, int pos) { return d->GetChar(pos)->mColor; }

// "the night" 0-8, "the light" 10-18, "up a star" 20-28.
const char kSong[] = "the night\nthe light\nup a star";

TEST_F(RhymeColourTest, TheOtherLinesRhymingSyllablesTakeTheirGroupsColour) {
    Load(kSong, kSong);
    w->SetRhymeColours(true);
    Fl_RichTextEditor* e = w->OriginalEditor();
    const Fl_Color background = e->color();
    // The cursor is on line 1: its rhymes are underlined, its letters keep their colour.
    for (int pos = 4; pos < 9; pos++) EXPECT_FALSE(RhymeColours::IsSlotColour(ColorAt(e, pos), background)) << pos;
    const Fl_Color light = ColorAt(e, 14);
    EXPECT_TRUE(RhymeColours::IsSlotColour(light, background));
    for (int pos = 14; pos < 19; pos++) EXPECT_EQ(light, ColorAt(e, pos)) << pos;
    EXPECT_EQ(FL_BLACK, ColorAt(e, 10)) << "\"the\" rhymes with nothing";
    EXPECT_GE(ReadableColour::Contrast(light, background), 4.5);
    for (int pos = 20; pos < 29; pos++) EXPECT_EQ(FL_BLACK, ColorAt(e, pos)) << pos;  // no rhyme in its stanza

    // On the current line, a line of the colour under "night".
    ShowAndDraw();
    {
        Snapshot shot(w);
        const int x0 = e->x(), y0 = e->y();
        EXPECT_GT(shot.Count(x0, y0, x0 + e->w(), y0 + e->mLineHeight + 6, light), 20);
    }

    // The cursor moves to line 2: "night" takes the colour, "light" gives it up.
    PlaceCursor(e, 12);
    EXPECT_EQ(light, ColorAt(e, 4));
    EXPECT_FALSE(RhymeColours::IsSlotColour(ColorAt(e, 14), background));

    // A rhyme typed on the last line joins the group in the same colour.
    PlaceCursor(e, 28);
    Type(e, " night");
    PlaceCursor(e, 12);
    EXPECT_EQ(light, ColorAt(e, 4)) << "the group kept its colour";
    EXPECT_EQ(light, ColorAt(e, 30));
    EXPECT_EQ(FL_BLACK, ColorAt(e, 25)) << "star";
}

// Only the lines an edit touched are read again; after edits that add,
// join and split lines the colours are those of the whole text read afresh.
TEST_F(RhymeColourTest, EditsThatAddAndJoinLinesColourAsTheWholeTextReadAgain) {
    Load(kSong, kSong);
    w->SetRhymeColours(true);
    Fl_RichTextEditor* e = w->ParodyEditor();
    PlaceCursor(e, 28);  // end of "up a star"
    Type(e, "\nand far\n\nin the car\nthe bright");
    PlaceCursor(e, 9);  // end of "the night"
    Key(e, FL_Delete);  // joins "the light" to it
    Type(e, " so");
    Key(e, FL_Enter);
    Key(e, FL_BackSpace);
    Key(e, FL_Enter);  // and parts them again
    PlaceCursor(e, 0);
    const std::vector<Look> edited = Looks(e);
    w->SetRhymeColours(false);
    w->SetRhymeColours(true);  // reads every line
    EXPECT_TRUE(edited == Looks(e)) << Text(e);
    bool coloured = false;
    for (const Look& look : edited) coloured = coloured || RhymeColours::IsSlotColour(look.color, e->color());
    EXPECT_TRUE(coloured) << "the edited song has rhymes";
}

// Off (the default) the panes look as they always did, and switching the
// colours on and off again leaves exactly that look.
TEST_F(RhymeColourTest, OffLeavesTheLookExactlyAsItWas) {
    Load(kSong, kSong);
    EXPECT_FALSE(w->mpRhymeColours->On());
    PlaceCursor(w->ParodyEditor(), 12);
    ShowAndDraw();
    const std::vector<Look> original = Looks(w->OriginalEditor()), parody = Looks(w->ParodyEditor());
    std::vector<Fl_Color> before;
    {
        Snapshot shot(w);
        for (int y = 0; y < w->h(); y++)
            for (int x = 0; x < w->w(); x++) before.push_back(shot.At(x, y));
    }
    w->SetRhymeColours(true);
    EXPECT_NE(parody, Looks(w->ParodyEditor()));
    w->SetRhymeColours(false);
    EXPECT_EQ(original, Looks(w->OriginalEditor()));
    EXPECT_EQ(parody, Looks(w->ParodyEditor()));
    w->redraw();
    Fl::flush();
    std::vector<Fl_Color> after;
    {
        Snapshot shot(w);
        for (int y = 0; y < w->h(); y++)
            for (int x = 0; x < w->w(); x++) after.push_back(shot.At(x, y));
    }
    EXPECT_TRUE(before == after);
}

// The toggle in a rhyme panel's options menu keeps the setting in settings.json.
TEST_F(RhymeColourTest, TheOptionsMenuSwitchesAndKeepsTheSetting) {
    Fl_Menu_Button* menu = w->TopPanel().Options();
    const int index = menu->find_index("Rhyme colours");
    ASSERT_GE(index, 0);
    Fl_Menu_Item& item = const_cast<Fl_Menu_Item&>(menu->menu()[index]);
    EXPECT_FALSE(item.value());
    menu->picked(&item);  // as a click on the item: it toggles and runs its callback
    EXPECT_TRUE(w->mpRhymeColours->On());
    EXPECT_TRUE(w->mSettings.GetBool("rhymeColours", false));
    const int other = w->BotPanel().Options()->find_index("Rhyme colours");
    EXPECT_TRUE(w->BotPanel().Options()->menu()[other].value()) << "both menus show the setting";
    AppSettings saved(w->mSettings.Path());
    std::string error;
    ASSERT_TRUE(saved.Load(error)) << error;
    EXPECT_TRUE(saved.GetBool("rhymeColours", false));

    mWindow.reset(new MainAppWindow());  // the next start keeps it
    w = mWindow.get();
    EXPECT_TRUE(w->mpRhymeColours->On());
    EXPECT_TRUE(w->TopPanel().Options()->find_item("Rhyme colours")->value());
}

}  // namespace
