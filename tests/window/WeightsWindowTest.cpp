// Every syllable weighed in the window: the red of a one-syllable word on
// the wrong beat, the band's filled and hollow boxes, and the setting
// "Weigh one-syllable words" in its menus, off giving the older colours.
#include "AppTestSupport.h"
#include "Snapshot.h"
#include "SongMeter.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>

#include <fstream>
#include <sstream>

namespace {

using WeightsWindowTest = AppTest;

const char kItem[] = "&View/&Weigh one-syllable words";

// The grey of the band round the original's current line: between the
// boxes, and inside the hollow box of a weak syllable.
int BandGrey(MainAppWindow* w) {
    w->redraw();
    Fl::flush();
    Snapshot shot(w);
    Fl_RichTextEditor* original = w->OriginalEditor();
    const int bandTop = original->y() + 20 + 4;
    const int ox = original->x() + w->Meter()->Gutter(SongAnalysis::ORIGINAL).Width();
    return shot.Count(ox, bandTop + 2, ox + 150, bandTop + 12, fl_rgb_color(150, 150, 150));
}

void Pick(MainAppWindow* w, const char* path) {
    w->SyncMenuBar();
    const Fl_Menu_Item* item = w->mpMenuBar->find_item(path);
    ASSERT_NE(nullptr, item) << path;
    w->mpMenuBar->picked(item);
}

}  // namespace

// "a" falls on the strong beat of "hap-": red only when one-syllable words
// are weighed; the weak syllables' boxes are hollow, the band's grey shows
// through them.
TEST_F(WeightsWindowTest, AWeakWordOnAStrongBeatIsRedAndTheBandShowsTheWeights) {
    Load("happy happy day\n", "a banana day\n");
    ShowAndDraw();
    EXPECT_EQ("SwSwS", w->mElasticLines.Weights(true));
    EXPECT_EQ("wwSwS", w->mElasticLines.Weights(false));
    Fl_RichTextEditor* parody = w->ParodyEditor();
    EXPECT_EQ(FL_RED, parody->GetChar(0)->mColor);  // "a"
    for (int pos = 2; pos < 13; pos++) EXPECT_NE(FL_RED, parody->GetChar(pos)->mColor) << pos;
    const int weighed = BandGrey(w);
    w->SyncMenuBar();
    EXPECT_NE(0, w->mpMenuBar->find_item(kItem)->value());

    Pick(w, kItem);  // off: the older colours and a band of filled boxes
    EXPECT_FALSE(w->mElasticLines.Weighing());
    EXPECT_TRUE(w->mElasticLines.Weights(true).empty());
    EXPECT_NE(FL_RED, parody->GetChar(0)->mColor);
    EXPECT_GT(weighed, BandGrey(w) + 60);  // two hollow boxes
    w->SyncMenuBar();
    EXPECT_EQ(0, w->mpMenuBar->find_item(kItem)->value());
}

TEST_F(WeightsWindowTest, TheSettingIsRememberedAndTheSmallMenuSwitchesItToo) {
    Load("happy happy day\n", "a banana day\n");
    ShowAndDraw();
    Fl_Menu_Button* menu = w->mpSyllableOptions;
    ASSERT_NE(nullptr, menu);
    const int index = menu->find_index("Weigh one-syllable words");
    ASSERT_GE(index, 0);
    EXPECT_NE(0, menu->menu()[index].value());
    menu->picked(&menu->menu()[index]);
    EXPECT_FALSE(w->mElasticLines.Weighing());
    std::ifstream settings(w->mSettings.Path());
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("\"weighOneSyllableWords\": false")) << text.str();

    w->hide();
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    Load("happy happy day\n", "a banana day\n");
    ShowAndDraw();
    EXPECT_FALSE(w->mElasticLines.Weighing());
    EXPECT_NE(FL_RED, w->ParodyEditor()->GetChar(0)->mColor);
}
