// Elastic syllables in the window: the gutter's ranges, the current lines
// styled and numbered as sung against each other, the dotted box of an
// elastic syllable in the band, and the "Elastic syllables" setting.
#include "AppTestSupport.h"
#include "Snapshot.h"
#include "SongMeter.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/fl_draw.H>

#include <fstream>
#include <sstream>

namespace {

using ElasticTest = AppTest;

const Fl_Color kRed = fl_rgb_color(255, 0, 0);
const Fl_Color kSyl1 = fl_rgb_color(245, 255, 205);

// Ticks or clears "Elastic syllables" through its menu, as a user does.
void PickElastic(MainAppWindow* w, bool on) {
    Fl_Menu_Button* menu = w->mpSyllableOptions;
    ASSERT_NE(menu, nullptr);
    const int index = menu->find_index("Elastic syllables");
    ASSERT_GE(index, 0);
    Fl_Menu_Item& item = const_cast<Fl_Menu_Item&>(menu->menu()[index]);
    if (on) item.clear();  // picking toggles it
    else item.set();
    menu->picked(&item);
    ASSERT_EQ(on, item.value() != 0);
}

int RedInGutter(MainAppWindow* w, const Snapshot& shot, SongAnalysis::Pane pane, int row) {
    MeterGutter& gutter = w->Meter()->Gutter(pane);
    Fl_RichTextEditor* e = pane == SongAnalysis::ORIGINAL ? w->OriginalEditor() : w->ParodyEditor();
    const int baseline = gutter.RowBaseline(row);
    return shot.Count(e->x(), baseline - 12, e->x() + gutter.Width(), baseline + 1, kRed);
}

}  // namespace

// "every day" (ev.e.ry day) sings as 3 or 4 against "happy day" (3): they
// fit. Before elastic syllables the counts 4 and 3 were red.
TEST_F(ElasticTest, TheGutterShowsARangeAndIsRedOnlyWhenRangesDoNotMeet) {
    Load("every day\nevery day\n", "happy day\nhappy sunny day\n");
    ShowAndDraw();
    Snapshot shot(w);
    const SongAnalysis& song = w->Meter()->Analysis();
    EXPECT_EQ(3, song.Line(SongAnalysis::ORIGINAL, 0).shortest);
    EXPECT_EQ(4, song.Line(SongAnalysis::ORIGINAL, 0).longest);
    EXPECT_FALSE(song.CountDiffers(0));
    EXPECT_TRUE(song.CountDiffers(1));  // 3-4 against 5
    EXPECT_EQ(0, RedInGutter(w, shot, SongAnalysis::ORIGINAL, 0));
    EXPECT_EQ(0, RedInGutter(w, shot, SongAnalysis::PARODY, 0));
    EXPECT_GT(RedInGutter(w, shot, SongAnalysis::ORIGINAL, 1), 5);
    EXPECT_GT(RedInGutter(w, shot, SongAnalysis::PARODY, 1), 5);
    // The range is wider than a count: the gutter makes room for it.
    fl_font(FL_HELVETICA_BOLD, w->Meter()->Gutter(SongAnalysis::ORIGINAL).FontSize());
    EXPECT_GT(w->Meter()->Gutter(SongAnalysis::ORIGINAL).Width(), static_cast<int>(fl_width("99\xE2\x80\x93"
                                                                                            "99")));
}

// Sung against "day", "hour" drops its second syllable: one colour, one box
// (dotted, as it is elastic), never "hou|r".
TEST_F(ElasticTest, HourSungAsOneSyllableIsOneSyllableInTheStylingAndTheBand) {
    Load("hour\n", "day\n");
    ShowAndDraw();
    const std::vector<SungPair::Syllable>* sung = w->mElasticLines.Line(true, 2);
    ASSERT_NE(sung, nullptr);
    EXPECT_FALSE((*sung)[0].dropped);
    EXPECT_TRUE((*sung)[1].dropped);
    EXPECT_TRUE((*sung)[1].elastic);
    Fl_RichTextEditor* original = w->OriginalEditor();
    for (int pos = 0; pos < 4; pos++) {
        EXPECT_EQ(kSyl1, original->GetChar(pos)->mBackColor) << pos;  // all of "hour" is the first syllable
        EXPECT_NE(FL_RED, original->GetChar(pos)->mColor) << pos;
    }

    w->redraw();
    Fl::flush();
    Snapshot shot(w);
    const int bandTop = original->y() + 20 + 4;
    const int ox = original->x() + w->Meter()->Gutter(SongAnalysis::ORIGINAL).Width();
    const Fl_Color green = Fl::get_color(FL_GREEN);
    // One box only: the current (green) one, no box of a second syllable.
    EXPECT_GT(shot.Count(ox, bandTop, ox + 200, bandTop + 14, green), 100);
    EXPECT_EQ(0, shot.Count(ox, bandTop, ox + 200, bandTop + 14, fl_rgb_color(255, 205, 245)));
    // Its dotted frame: black dots around the box.
    EXPECT_GT(shot.Count(ox, bandTop - 1, ox + 200, bandTop + 16, fl_rgb_color(0, 0, 0)), 8);
}

// The red marks align the count that fits: "every day" sung "ev'ry day"
// against "happy day" compares "ry" with "py" and "day" with "day".
TEST_F(ElasticTest, TheClashColouringAlignsTheCountThatFits) {
    Load("every day\n", "happy day\n");
    ShowAndDraw();
    for (int pos = 0; pos < 9; pos++) EXPECT_NE(FL_RED, w->ParodyEditor()->GetChar(pos)->mColor) << pos;
    for (int pos = 0; pos < 9; pos++) EXPECT_NE(FL_RED, w->OriginalEditor()->GetChar(pos)->mColor) << pos;
}

TEST_F(ElasticTest, TheSettingOffGivesTodaysCountsAndIsRemembered) {
    Load("every day\n", "happy day\n");
    ShowAndDraw();
    const int elasticWidth = w->Meter()->Gutter(SongAnalysis::PARODY).Width();
    PickElastic(w, false);
    const SongAnalysis& song = w->Meter()->Analysis();
    EXPECT_EQ(4, song.Line(SongAnalysis::ORIGINAL, 0).shortest);
    EXPECT_EQ(4, song.Line(SongAnalysis::ORIGINAL, 0).longest);
    EXPECT_TRUE(song.CountDiffers(0));
    EXPECT_LT(w->Meter()->Gutter(SongAnalysis::PARODY).Width(), elasticWidth);
    EXPECT_EQ(nullptr, w->mElasticLines.Line(true, 4));
    // Today's styling: the original's fourth syllable ("day") has no partner.
    EXPECT_EQ(FL_RED, w->OriginalEditor()->GetChar(6)->mColor);
    w->redraw();
    Fl::flush();
    Snapshot shot(w);
    EXPECT_GT(RedInGutter(w, shot, SongAnalysis::ORIGINAL, 0), 5);

    std::ifstream settings(w->mSettings.Path());
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("\"elasticSyllables\": false")) << text.str();
    w->hide();
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    Load("every day\n", "happy day\n");
    EXPECT_TRUE(w->Meter()->Analysis().CountDiffers(0));
    EXPECT_FALSE(w->mElasticLines.On());

    PickElastic(w, true);
    EXPECT_FALSE(w->Meter()->Analysis().CountDiffers(0));
}
