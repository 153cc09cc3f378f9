// Small faults a new user meets: the highlighting colours forgotten at every
// start, the Save As chooser opening far from the song, labels running into
// the next control, the About window crediting only two of its sources.
#include "AppTestSupport.h"

#include "AboutCredits.h"
#include "ColorSetting.h"
#include "Version.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Help_View.H>
#include <FL/fl_draw.H>

#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {

using PolishTest = AppTest;

// Chosen colours (and the triads setting) come back in the next window.
TEST_F(PolishTest, HighlightColoursAreKeptForTheNextRun) {
    mDesktop.colors.assign({0x102030});
    w->mpColorTriadButton->value(0);
    w->mpColorTriadButton->do_callback();
    w->mpSylColor1Button->do_callback();  // Syl-1 alone, triads off
    mDesktop.colors.assign({0xA0B0C0});
    w->mpRowColorButton->do_callback();
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    const int row[3] = {0xA0, 0xB0, 0xC0}, syl1[3] = {0x10, 0x20, 0x30}, syl2[3] = {255, 205, 245};
    EXPECT_EQ(MainAppWindow::ToFlColor(row), w->mpRowColorButton->color());
    EXPECT_EQ(MainAppWindow::ToFlColor(syl1), w->mpSylColor1Button->color());
    EXPECT_EQ(MainAppWindow::ToFlColor(syl2), w->mpSylColor2Button->color()) << "the default, never changed";
    EXPECT_EQ(MainAppWindow::ToFlColor(row), w->ParodyEditor()->mRowHighlightColor);
    EXPECT_FALSE(w->mUseColorTriads);
    EXPECT_FALSE(w->mpColorTriadButton->value());
}

TEST(ColorSetting, ReadsOnlyWellFormedColours) {
    const struct {
        const char* text;
        bool read;
        int rgb[3];
    } cases[] = {
        {"#cdf5ff", true, {205, 245, 255}}, {"#000000", true, {0, 0, 0}}, {"#FFFFFF", true, {255, 255, 255}},
        {"cdf5ff", false, {1, 2, 3}},       {"#cdf5f", false, {1, 2, 3}}, {"#cdf5ffa", false, {1, 2, 3}},
        {"#cdg5ff", false, {1, 2, 3}},      {"", false, {1, 2, 3}},       {"# df5ff", false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int rgb[3] = {1, 2, 3};
        EXPECT_EQ(c.read, ColorSetting::FromText(c.text, rgb));
        EXPECT_EQ(c.rgb[0], rgb[0]);
        EXPECT_EQ(c.rgb[1], rgb[1]);
        EXPECT_EQ(c.rgb[2], rgb[2]);
        int again[3] = {-1, -1, -1};
        if (c.read) {
            ASSERT_TRUE(ColorSetting::FromText(ColorSetting::ToText(rgb), again));
            EXPECT_EQ(rgb[0] * 65536 + rgb[1] * 256 + rgb[2], again[0] * 65536 + again[1] * 256 + again[2]);
        }
    }
    const int rgb[3] = {205, 245, 255};
    EXPECT_EQ("#cdf5ff", ColorSetting::ToText(rgb));
}

// Save As opens in the song's folder with its name filled in; a new song
// leaves both to the chooser.
TEST_F(PolishTest, SaveAsOpensBesideTheSongWithItsName) {
    mkdir((mFolder / "songs").c_str(), 0755);
    const std::string song = mFolder.Put("songs/twinkle.txt", "<ORIGINAL>\na\n</ORIGINAL>\n<PARODY>\nb\n</PARODY>\n");
    mDesktop.files.assign({"", "", ""});
    w->SaveAs();
    w->OpenFile(song.c_str());
    w->SaveAs();
    MainAppWindow::fileOpen_cb(nullptr, w);
    EXPECT_EQ((std::vector<std::string>{"|", mFolder / "songs" + "|twinkle.txt", mFolder / "songs" + "|"}),
              mDesktop.chooserStarts);
}

// Open starts in the folder of the song used last, not the toolkit's empty
// "Recently Used"; Save As adds ".txt" to a bare name (a song saved without
// it vanished from Open's filter of lyrics files) and keeps a name that has
// an extension.
TEST_F(PolishTest, ChoosersStartBesideTheLastSongAndSaveAsAddsTxt) {
    mkdir((mFolder / "songs").c_str(), 0755);
    const std::string song = mFolder.Put("songs/twinkle.txt", "<ORIGINAL>\na\n</ORIGINAL>\n<PARODY>\nb\n</PARODY>\n");
    w->OpenFile(song.c_str());
    w->NewFile();
    mDesktop.files = {""};
    MainAppWindow::fileOpen_cb(nullptr, w);
    EXPECT_EQ(mFolder / "songs" + "|", mDesktop.chooserStarts.back());
    EXPECT_EQ(std::string(FileChooserStart::kFilter), mDesktop.chooserFilters.back());

    Type(w->OriginalEditor(), "new song");
    mDesktop.files = {mFolder / "songs/new"};
    EXPECT_EQ(0, w->SaveFile());
    EXPECT_EQ(mFolder / "songs" + "|", mDesktop.chooserStarts.back()) << "a new song is saved beside the last";
    EXPECT_EQ(mFolder / "songs/new.txt", w->Doc().FileName());
    EXPECT_NE(std::string::npos, ReadBytes(mFolder / "songs/new.txt").find("new song"));

    mFolder.Put("songs/README", "an existing file picked in the chooser is meant as it is\n");
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"songs/bare", "songs/bare.txt"},
                 {"songs/notes.lyr", "songs/notes.lyr"},
                 {"v1.0/song", "v1.0/song.txt"},
                 {"songs/README", "songs/README"}};
    mkdir((mFolder / "v1.0").c_str(), 0755);
    for (const auto& c : cases) {
        mDesktop.files = {mFolder / c.typed};
        if (std::string(c.typed) == "songs/README") mDesktop.choices = {1};  // overwrite it
        EXPECT_EQ(0, w->SaveAs()) << c.typed;
        EXPECT_EQ(mFolder / c.saved, w->Doc().FileName());
        EXPECT_TRUE(DiskFileStamp::Of(mFolder / c.saved).Exists()) << c.saved;
    }
    EXPECT_EQ(1u, mDesktop.questions.size()) << "only the existing file was asked about";
}

TEST(FileChooserStart, SplitsTheSongsPath) {
    const struct {
        const char* path;
        bool withName;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/me/songs/a b.txt", true, "/home/me/songs", "a b.txt"},
        {"/home/me/songs/a b.txt", false, "/home/me/songs", ""},
        {"/song.txt", true, "/", "song.txt"},
        {"song.txt", true, "", "song.txt"},
        {"", true, "", ""},
        {nullptr, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path ? c.path : "(null)");
        const FileChooserStart start = FileChooserStart::For(c.path, c.withName);
        EXPECT_EQ(c.folder, start.folder);
        EXPECT_EQ(c.name, start.name);
    }
    // Lyrics files first, and all files once: GTK's chooser adds them of its
    // own when opening ("All files(*)" and "All Files (*)" both showed).
    const FileChooserStart start;
    EXPECT_EQ("Lyrics files\t*.txt", start.Filters(false));
    EXPECT_EQ("Lyrics files\t*.txt\nAll files\t*", start.Filters(true));
}

// A check box's label runs right of its box; it must end before the next
// control of its section ("Syllable highlighting" ran under "Row", "Use
// color triads" into the "?").
TEST_F(PolishTest, CheckBoxLabelsEndBeforeTheNextControl) {
    w->show();
    Fl::check();
    for (Fl_Check_Button* box :
         {w->mpRowSyncButton, w->mpSyllableHighlightButton, w->mpColorTriadButton, w->mpSyllableCountsButton}) {
        SCOPED_TRACE(box->label());
        fl_font(box->labelfont(), box->labelsize());
        int width = 0, height = 0;
        fl_measure(box->label(), width, height, 0);
        // Fl_Light_Button draws the check square (labelsize wide) and the label after it.
        const int left = box->x() + Fl::box_dx(box->box()) + box->labelsize() + 6;
        const int right = left + width, top = box->y(), bottom = box->y() + box->h();
        Fl_Group* section = box->parent();
        for (int i = 0; i < section->children(); i++) {
            Fl_Widget* other = section->child(i);
            if (other == box || !other->visible()) continue;
            const bool overlaps = other->x() < right && other->x() + other->w() > left && other->y() < bottom - 4 &&
                                  other->y() + other->h() > top + 4;
            EXPECT_FALSE(overlaps) << "runs into " << (other->label() ? other->label() : "a control") << " at x "
                                   << other->x() << "; the label ends at " << right;
        }
    }
}

// The About window names every data source with its licence, and the version.
TEST_F(PolishTest, AboutNamesEveryDataSourceAndTheVersion) {
    std::string shown;
    bool version = false;
    std::function<void(Fl_Group*)> visit = [&](Fl_Group* group) {
        for (int i = 0; i < group->children(); i++) {
            Fl_Widget* child = group->child(i);
            if (child->label() && std::string(child->label()) == "Version " QUORVA_VERSION) version = true;
            if (Fl_Help_View* view = dynamic_cast<Fl_Help_View*>(child)) shown += view->value() ? view->value() : "";
            else if (Fl_Group* inner = child->as_group()) visit(inner);
        }
    };
    visit(w->mpAboutWindow);
    EXPECT_TRUE(version);
    for (const char* source :
         {"FLTK", "CMU Pronouncing Dictionary", "Moby", "SUBTLEXus", "SCOWL", "WordNet", "Hunspell"})
        EXPECT_NE(std::string::npos, shown.find(source)) << source;
    for (const AboutCredits::Credit& credit : AboutCredits::List())
        EXPECT_NE(std::string::npos, shown.find(credit.mLicence)) << credit.mName;
}

// The triad help names the check box as it is labelled.
TEST_F(PolishTest, TriadHelpNamesTheCheckBoxAsLabelled) {
    MainAppWindow::colorTriadHelp_cb(nullptr, w);
    ASSERT_EQ(1u, mDesktop.messages.size());
    EXPECT_NE(std::string::npos, mDesktop.messages[0].find(w->mpColorTriadButton->label()));
}

}  // namespace

namespace {

using ScrollTest = AppTest;

// Wrapped text (the rhyme panels) has no sideways scroll bar; the lyric
// panes, which do not wrap, keep theirs, whose arrows move a row's height.
TEST_F(ScrollTest, SidewaysScrollBarsOnlyWhereTextDoesNotWrap) {
    EXPECT_FALSE(w->TopRhymes()->mHorScrollbar.visible());
    EXPECT_FALSE(w->BotRhymes()->mHorScrollbar.visible());
    EXPECT_TRUE(w->OriginalEditor()->mHorScrollbar.visible());
    EXPECT_TRUE(w->ParodyEditor()->mHorScrollbar.visible());
    EXPECT_EQ(w->OriginalEditor()->mLineHeight, w->OriginalEditor()->mHorScrollbar.linesize());
    EXPECT_GT(w->OriginalEditor()->mHorScrollbar.linesize(), 1);
}

// A notch of the wheel scrolls three rows, in the panels and in the panes
// (which keep level).
TEST_F(ScrollTest, WheelNotchScrollsThreeRows) {
    std::string lines;
    for (int i = 0; i < 80; i++) lines += "line " + std::to_string(i) + "\n";
    Load(lines, lines);
    w->TopRhymes()->AddText(lines.c_str());
    ShowAndDraw();
    for (Fl_RichTextDisplay* display :
         {static_cast<Fl_RichTextDisplay*>(w->TopRhymes()), static_cast<Fl_RichTextDisplay*>(w->OriginalEditor())}) {
        display->mTopLine = 0;
        display->ResyncPair();
        Fl::e_x = display->x() + 40;  // over the text
        Fl::e_y = display->y() + 40;
        Fl::e_dy = 1;
        Fl::e_dx = 0;
        EXPECT_EQ(1, display->handle(FL_MOUSEWHEEL));
        EXPECT_EQ(3, display->mTopLine);
        Fl::e_dy = -1;
        display->handle(FL_MOUSEWHEEL);
        EXPECT_EQ(0, display->mTopLine);
    }
    Fl::e_x = w->OriginalEditor()->x() + 40;
    Fl::e_y = w->OriginalEditor()->y() + 40;
    Fl::e_dy = 1;
    w->OriginalEditor()->handle(FL_MOUSEWHEEL);
    EXPECT_EQ(3, w->ParodyEditor()->mTopLine) << "the other pane follows";
    Fl::e_dy = 0;
}

}  // namespace
