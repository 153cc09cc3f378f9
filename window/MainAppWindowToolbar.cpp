// MainAppWindow: the tool bar, the About window and the help page.
#include "MainAppWindowParts.h"

#include "AboutCredits.h"
#include "Fl_MouseButton.h"
#include "SettingKeys.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Return_Button.H>

#include <cctype>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace window_parts;

namespace {

// Small Fl_Color numbers like these are indexes into FLTK's colour map, not RGB values.
const Fl_Color kWindowColor = 36;
const Fl_Color kSectionColor = 45;
const Fl_Color kAboutGroupColor = 55;

const char kMakerNotice[] = "Quorva is written by the Quorva developers.";
const char kLicenceNotice[] = "Free software under the MIT licence; the word lists keep their own licences.";
// The About window's link leads to the help page installed with the program
// (the Help button's page): the project has no web site of its own.
const char kHelpLink[] = "Quorva help page";
// A file path as a file: URI, with everything but the plain characters escaped.
std::string FileUri(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // The byte is taken as unsigned: a negative char would be out of range for isalnum and would
    // index before the start of hex.
    for (unsigned char c : path) {
        // The slash stays as it is, so the URI keeps the path's folders.
        if (isalnum(c) || strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            // The high half of the byte comes first, then the low half: a blank is 32, and 32 >> 4
            // is 2 while 32 & 15 is 0, which gives "%20".
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

}  // namespace

// ---------------------------------------------------------------- tool bar

Fl_EntryButton* MainAppWindow::addMenuButton(int x, int y, int w, int h, const char* label, const char* iconFile,
                                             Fl_Align align) {
    // The constructor adds the button to the group being filled, so its parent is already known on
    // the next line; with no group open the window's own colour is used.
    Fl_EntryButton* button = new Fl_EntryButton(x, y, w, h, label);
    Fl_Color parentColor = button->parent() ? button->parent()->color() : color();
    button->box(FL_FLAT_BOX);
    button->down_box(FL_DOWN_BOX);
    // The second colour is the one shown while pressed; with both the same, the button blends into
    // its section.
    button->color(parentColor, parentColor);
    if (iconFile) button->image(OwnImage(iconFile));
    button->labeltype(FL_NORMAL_LABEL);
    button->labelfont(FL_HELVETICA);
    button->labelsize(14);
    button->labelcolor(FL_FOREGROUND_COLOR);
    button->align(align);
    button->when(FL_WHEN_RELEASE);
    button->setHighlightColor(ButtonHighlightColor);
    return button;
}

// An FLTK group takes in every widget made after it until its end(), so the order of the calls
// here decides which section a button belongs to. Positions are in window coordinates, not
// relative to the section. iconQuorva must be loaded before this runs, as its size is read for the
// logo.
void MainAppWindow::setupToolbar() {
    color(kWindowColor);
    Fl_Group* toolbar = mpToolbar = new Fl_Group(0, 0, 1300, 98);
    toolbar->box(FL_NO_BOX);
    toolbar->color(kWindowColor);

    // Leaves the new group open for the widgets that follow; the caller must call end() on it, or
    // the next section would be nested inside this one.
    auto section = [this](int x, int w, const char* label) {
        Fl_Group* g = new Fl_Group(x, 8, w, 82, label);
        mToolbarSections.push_back(g);  // placed by LayoutWindow
        g->box(FL_FLAT_BOX);
        g->color(kSectionColor);
        g->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE);
        return g;
    };
    // The window goes along as the callback's data, since the static callbacks have no other way
    // to reach it; they get it back through WindowOf.
    auto toolButton = [this](int x, const char* label, const char* icon, Fl_Callback* cb) {
        Fl_EntryButton* b = addMenuButton(x, 32, 50, 50, label, icon, 0);
        b->labelfont(FL_HELVETICA);
        b->labelsize(12);
        b->callback(cb, this);
        return b;
    };
    // A button whose command has a key shows the key in its tooltip.
    auto keyedButton = [&toolButton](int x, const char* label, const char* icon, Fl_Callback* cb,
                                     WindowShortcuts::Command command) {
        Fl_EntryButton* b = toolButton(x, label, icon, cb);
        b->tooltip(WindowShortcuts::Tooltip(command));
        return b;
    };
    auto separator = [](int x) { (new Fl_Box(x, 32, 4, 50))->box(FL_DOWN_BOX); };

    // Sections are 8 pixels apart: this one ends at 8 + 450 = 458 and Settings starts at 466.
    Fl_Group* file = section(8, 450, "File");
    keyedButton(16, "New", "/images/file_new_icon.png", fileNew_cb, WindowShortcuts::kNew);
    keyedButton(67, "Open", "/images/file_open_icon.png", fileOpen_cb, WindowShortcuts::kOpen);
    mpRecentMenu = new Fl_Entry_Menu_Button(118, 32, 90, 50, "Open Recent");
    mpRecentMenu->box(FL_FLAT_BOX);
    mpRecentMenu->down_box(FL_DOWN_BOX);
    mpRecentMenu->color(file->color(), file->color());
    mpRecentMenu->image(OwnImage("/images/file_open_icon.png"));
    mpRecentMenu->labeltype(FL_NORMAL_LABEL);
    mpRecentMenu->labelfont(FL_HELVETICA);
    mpRecentMenu->labelsize(12);
    mpRecentMenu->labelcolor(FL_FOREGROUND_COLOR);
    mpRecentMenu->align(FL_ALIGN_CENTER);
    // FL_WHEN_NOT_CHANGED makes the menu call back even when the entry picked is the one picked
    // last; without it, choosing the same entry twice running would do nothing the second time.
    mpRecentMenu->when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
    mpRecentMenu->setHighlightColor(ButtonHighlightColor);
    keyedButton(209, "Close", "/images/file_close_icon.png", fileClose_cb, WindowShortcuts::kClose);
    separator(267);
    keyedButton(279, "Save", "/images/file_save_icon.png", fileSave_cb, WindowShortcuts::kSave);
    keyedButton(330, "Save As", "/images/file_save_as_icon.png", fileSaveAs_cb, WindowShortcuts::kSaveAs);
    separator(388);
    keyedButton(400, "Exit", "/images/file_exit_icon.png", fileExit_cb, WindowShortcuts::kExit);
    file->end();

    Fl_Group* settings = section(466, 324, "Settings");
    mpRowSyncButton = new Fl_Check_Button(474, 28, 150, 19, "Row synchronization");  // 19: clear of the next
    // value() sets the check mark without running the callback, so the order of these two lines
    // does not matter.
    mpRowSyncButton->value(1);
    mpRowSyncButton->callback(rowHighlight_cb, this);
    mpSyllableHighlightButton = new Fl_Check_Button(474, 47, 150, 19, "Syllable highlighting");
    mpSyllableHighlightButton->value(1);
    mpSyllableHighlightButton->callback(syllableHighlight_cb, this);
    // The three colour buttons share one callback and the same data; what differs between the
    // calls is the widget passed.
    auto colorButton = [this](int x, const char* label, const char* tip) {
        Fl_Button* b = new Fl_Button(x, 39, 50, 20, label);
        b->callback(colorBtn_cb, this);
        b->tooltip(tip);
        return b;
    };
    mpRowColorButton = colorButton(632, "Row", "Select color to use for row highlighting");
    mpSylColor1Button = colorButton(682, "Syl-1", "Select color to use for alternate syllable highlighting (1)");
    mpSylColor2Button = colorButton(732, "Syl-2", "Select color to use for alternate syllable highlighting (2)");
    // Comes after the three buttons are made, because a button that is still null is skipped and
    // would keep its default colour.
    updateBtnColors();
    mpColorTriadButton = new Fl_Check_Button(632, 62, 126, 20, "Use color triads");  // short of the "?"
    mpColorTriadButton->value(mUseColorTriads ? 1 : 0);
    mpColorTriadButton->callback(colorTriad_cb, this);
    // The check box before it ends at 632 + 126 = 758, which leaves two pixels, so a click on the
    // "?" does not toggle the box.
    Fl_Button* triadHelp = new Fl_Button(760, 64, 16, 16, "?");
    triadHelp->labelfont(FL_HELVETICA_BOLD);
    triadHelp->labelsize(11);
    triadHelp->labelcolor(FL_BLUE);
    triadHelp->align(FL_ALIGN_CENTER);
    triadHelp->callback(colorTriadHelp_cb, this);
    triadHelp->tooltip("What is a color triad?");
    mpSyllableCountsButton = new Fl_Check_Button(474, 66, 130, 20, "Syllable counts");  // short of its menu
    mpSyllableCountsButton->value(mSettings.GetBool(SettingKey::kSyllableCounts, true) ? 1 : 0);
    mpSyllableCountsButton->callback(syllableCounts_cb, this);
    mpSyllableCountsButton->tooltip("Show each line's syllable count and rhyme-scheme letter beside it");
    mpSyllableOptions = buildSyllableOptionsMenu(608, 68);
    // At the tool buttons' size the labels end before the colour buttons and the "?".
    for (Fl_Check_Button* box :
         {mpRowSyncButton, mpSyllableHighlightButton, mpColorTriadButton, mpSyllableCountsButton})
        box->labelsize(12);
    settings->end();

    Fl_Group* help = section(798, 117, "Help");
    keyedButton(806, "Help", "/images/help_help_icon.png", helpHelp_cb, WindowShortcuts::kHelp);
    // Made with toolButton rather than keyedButton, so it has no tooltip naming a key.
    toolButton(857, "About", "/images/help_about_icon.png", helpAbout_cb);
    help->end();
    // Export: a lyric sheet as PDF, printed, or the parody as plain text,
    // in a small menu of its own, styled as the Open Recent button.
    const int kExportRoom = 74;
    // The section is 74 - 8 = 66 wide, so its 54 pixel button has a margin of 6 on either side.
    Fl_Group* share = section(923, kExportRoom - 8, "Share");
    Fl_Entry_Menu_Button* exportMenu = new Fl_Entry_Menu_Button(929, 32, 54, 50, "Export");
    exportMenu->box(FL_FLAT_BOX);
    exportMenu->down_box(FL_DOWN_BOX);
    exportMenu->color(share->color(), share->color());
    exportMenu->image(OwnImage("/images/file_save_as_icon.png"));
    exportMenu->labelfont(FL_HELVETICA);
    exportMenu->labelsize(12);
    exportMenu->align(FL_ALIGN_CENTER);
    exportMenu->setHighlightColor(ButtonHighlightColor);
    setupExportMenu(exportMenu);
    share->end();

    int logoW = iconQuorva->w();
    int logoH = iconQuorva->h();
    // Set 8 pixels in from the window's right edge, at the width the window has now.
    Fl_Box* logo = mpLogo = new Fl_Box(w() - logoW - 8, 8, logoW, logoH);
    logo->box(FL_FLAT_BOX);
    logo->color(kWindowColor);
    logo->image(iconQuorva);
    // With no resizable child, FLTK leaves the children's sizes alone when the bar is resized;
    // otherwise it would scale them and work against LayoutWindow.
    toolbar->resizable(nullptr);  // LayoutWindow places the sections and the logo
    toolbar->end();
}

// Reads the colours from the member arrays at each call, so it has to be called again after one of
// them changes for the buttons to show it.
void MainAppWindow::updateBtnColors() {
    struct {
        Fl_Button* button;
        const int* rgb;
    } buttons[] = {{mpRowColorButton, mRowColor}, {mpSylColor1Button, mSylColor1}, {mpSylColor2Button, mSylColor2}};
    for (const auto& b : buttons) {
        if (!b.button) continue;
        b.button->color(ToFlColor(b.rgb));
        b.button->redraw();
    }
}

void MainAppWindow::setupAboutWindow() {
    // Without this the new window would be added to whatever group is still open and become a
    // subwindow of it instead of a window of its own.
    Fl_Group::current(nullptr);
    mpAboutWindow = new Fl_Double_Window(556, 520, "About");
    mpAboutWindow->color(FL_BACKGROUND2_COLOR);
    // Every row below is placed from this height. The Close button ends at h + 380, so in a window
    // 520 high the rows fit only while h is at most 140; a taller header needs a taller window and
    // group.
    const int h = iconQuorvaHeader->h();

    Fl_Group* group = new Fl_Group(0, 16, 556, 504);
    group->color(kAboutGroupColor);
    group->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    group->image(OwnImage("/images/quorva_logo_v2.png"));

    (new Fl_Box(228, h + 28, 100, 24, "Version " QUORVA_VERSION))->align(FL_ALIGN_INSIDE);
    (new Fl_Box(98, h + 56, 360, 24, kMakerNotice))->align(FL_ALIGN_INSIDE);
    // Centred by hand: (556 - 138) / 2 = 209. A change of the width or of the window needs a new
    // x.
    Fl_MouseButton* link = new Fl_MouseButton(209, h + 84, 138, 24, kHelpLink);
    link->align(FL_ALIGN_INSIDE);
    link->box(FL_FLAT_BOX);
    // Box and colours are the same pressed or not, so it looks like text in the page and not like
    // a button.
    link->down_box(FL_FLAT_BOX);
    link->color(kAboutGroupColor, kAboutGroupColor);
    link->labeltype(FL_NORMAL_LABEL);
    link->labelfont(FL_HELVETICA);
    link->labelsize(14);
    link->labelcolor(4);
    link->when(FL_WHEN_RELEASE);
    link->tooltip("Open the help page in the browser");
    link->callback(helpInBrowser_cb, this);
    link->setMouseCursor(FL_CURSOR_HAND);
    // Every data source and library with its licence, in a list that scrolls.
    Fl_Help_View* credits = new Fl_Help_View(24, h + 112, 508, 190);
    credits->textfont(FL_HELVETICA);
    credits->textsize(12);
    // Fl_Help_View keeps its own copy of the text, so the temporary string may go at the end of
    // this statement.
    credits->value(AboutCredits::Html().c_str());
    (new Fl_Box(77, h + 306, 401, 40, kLicenceNotice))->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    // A return button also answers the Enter key.
    Fl_Return_Button* close = new Fl_Return_Button(233, h + 350, 90, 30, "Close");
    close->color(kSectionColor);
    close->callback(closeAboutWindow_cb, this);
    group->end();

    // Ending a window without a parent leaves no group open, so widgets made after this do not
    // join the main window unless it is opened again with begin().
    mpAboutWindow->end();
    mpAboutWindow->hide();
}

// The window is built once and only shown and hidden after that, so a second click on About brings
// up the same window; if it has not been built, nothing happens.
void MainAppWindow::helpAbout_cb(Fl_Widget*, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (self->mpAboutWindow) self->mpAboutWindow->show();
}

void MainAppWindow::closeAboutWindow_cb(Fl_Widget*, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (self->mpAboutWindow) self->mpAboutWindow->hide();
}

void MainAppWindow::helpHelp_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenHelp(); }

void MainAppWindow::helpInBrowser_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenHelpInBrowser(); }

void MainAppWindow::OpenHelpInBrowser() {
    std::string path = HelpPagePath();
    if (access(path.c_str(), R_OK) != 0) {
        Desktop().Alert(("Error: the help file " + path + " could not be found.").c_str());
        return;
    }
    // Starts as an empty string, so the alert below has valid text to join even if no reason is
    // written into it.
    char message[512] = "";
    if (!Desktop().OpenUri(FileUri(path).c_str(), message, sizeof message))
        Desktop().Alert((std::string("Error: ") + message).c_str());
}

// Unlike the other callbacks here, the data is the address itself as a C string and not the
// window; it must stay valid as long as the widget can be clicked.
void MainAppWindow::goToWebsite_cb(Fl_Widget*, void* url) {
    char message[512] = "";
    if (!Desktop().OpenUri(static_cast<const char*>(url), message, sizeof message))
        Desktop().Alert((std::string("Error: ") + message).c_str());
}
