// What must stay readable: every box of the syllable band, where syllables
// are narrower than their boxes (a numeral); the find bar's notices, whole,
// on a narrow window.
#include "AppTestSupport.h"

#include "FindBar.h"
#include "Snapshot.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

#include <string>
#include <vector>

namespace {

using ReadabilityTest = AppTest;

// The boxes along a row of pixels of the band: runs of one colour that is
// not the band's grey, with their widths.
std::vector<int> BoxWidths(const Snapshot& shot, int x0, int x1, int y) {
    const Fl_Color grey = fl_rgb_color(150, 150, 150);
    std::vector<int> widths;
    Fl_Color last = grey;
    for (int x = x0; x < x1; x++) {
        const Fl_Color c = shot.At(x, y);
        if (c != grey && c == last) widths.back()++;
        else if (c != grey) widths.push_back(1);
        last = c;
    }
    return widths;
}

// "1999" is sung in five syllables over four narrow digits: each box was
// centred under its own letters and hid the ones next to it.
TEST_F(ReadabilityTest, EveryBoxOfTheBandShowsUnderANumeral) {
    Load("in 1999 we\n", "x\n");
    ShowAndDraw();
    PlaceCursor(w->OriginalEditor(), 0);
    w->redraw();
    Fl_RichTextEditor* e = w->OriginalEditor();
    Fl::flush();
    Snapshot shot(w);
    const int syllables = w->mOriginalLine.mNumSyllables;
    ASSERT_GT(syllables, 6) << "more syllables than letters";
    const int bandTop = e->y() + 20 + 4;              // 4 pixels under the first row's baseline
    const int textLeft = e->x() + e->GetChar(0)->mX;  // the gutter lies left of it
    const std::vector<int> boxes = BoxWidths(shot, textLeft - 4, e->x() + e->w() - 22, bandTop + 1);
    ASSERT_EQ(static_cast<size_t>(syllables), boxes.size());
    for (size_t i = 0; i < boxes.size(); i++) EXPECT_EQ(14, boxes[i]) << "box " << i + 1 << " is partly hidden";
}

// At 800 pixels "Not found" was cut to "Not founc".
TEST_F(ReadabilityTest, TheFindBarSaysItsNoticesWholeOnANarrowWindow) {
    ShowAndDraw();
    const char* notices[] = {
        "Not found",          "Wrapped to the top", "Wrapped to the bottom", "12 replaced (one undo)",
        "Undone in the pane", "Nothing to redo"};
    for (int width : {800, 1024, 1300}) {
        w->size(width, 700);
        w->OpenFindBar(false);
        Fl::check();
        FindBar* bar = w->FindBarWidget();
        for (const char* notice : notices) {
            bar->Say(notice);
            Fl_Widget* box = nullptr;
            for (int i = 0; i < bar->children(); i++)
                if (bar->child(i)->label() && std::string(bar->child(i)->label()) == notice) box = bar->child(i);
            ASSERT_NE(nullptr, box) << notice;
            fl_font(box->labelfont(), box->labelsize());
            EXPECT_LE(static_cast<int>(fl_width(notice)) + 6, box->w()) << notice << " at " << width;
            for (int i = 0; i < bar->children(); i++) {
                Fl_Widget* other = bar->child(i);
                if (other == box || other->w() == 0) continue;
                EXPECT_TRUE(other->x() + other->w() <= box->x() || box->x() + box->w() <= other->x())
                    << notice << " at " << width << " is covered by child " << i;
            }
        }
    }
}

}  // namespace
