/*
 * Builds and runs the main window: two paired lyric editors, two rhyme panels, a tool bar and an
 * About window. Static FLTK callbacks mostly receive the window as their data and call the method
 * that does the work. New, Open, Close and Exit ask about unsaved text through CheckSave. The
 * cursor's line in each editor is remembered in mOriginalLine and mParodyLine; styling is taken
 * off through those records, so UnstyleCurrentLine must run before StyleCurrentLine fetches them
 * anew. Prompts, choosers and exit go through a replaceable DesktopServices.
 */
#include "MainAppWindow.h"

#include "ConfigFile.h"
#include "FileManip.h"
#include "FltkDesktop.h"
#include "LyricsFile.h"
#include "MenuText.h"
#include "Fl_MouseButton.h"
#include "icon_label.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

// These icons are shared by all windows: LoadIcon fills each pointer once and the destructor
// leaves them alone. Images for a single window belong in mOwnedImages instead.
Fl_PNG_Image* iconCut = nullptr;
Fl_PNG_Image* iconCopy = nullptr;
Fl_PNG_Image* iconPaste = nullptr;
Fl_PNG_Image* iconReplace = nullptr;
Fl_PNG_Image* iconRhyme = nullptr;
Fl_PNG_Image* iconQuorva = nullptr;
Fl_PNG_Image* iconQuorvaHeader = nullptr;
Fl_Color ButtonHighlightColor = fl_rgb_color(60, 175, 235);

static_assert(MainAppWindow::kMaxLineSyllables == SyllableDictionary::MAX_LINE_SYLLABLES,
              "a line record holds every syllable the dictionary reports");

namespace {

const char kTitle[] = "Quorva 2.0.1";
const int kMaxRecentFiles = 10;
const Fl_Color kHeaderColor = 139;
const Fl_Color kWindowColor = 36;
const Fl_Color kSectionColor = 45;
const Fl_Color kAboutGroupColor = 55;

const char kMakerNotice[] = "Quorva is written by the Quorva developers.";
const char kMakerAddress[] = "https://quorva.example.org";
const char kToolkitNotice[] =
    "Quorva's graphical user interface was built using the Fast Light Toolkit (FLTK). "
    "More about FLTK at https://www.fltk.org.";
const char kDictionaryNotice[] =
    "Quorva's rhyme lookup function uses the CMU Pronouncing Dictionary, from "
    "http://www.speech.cs.cmu.edu/cgi-bin/cmudict.";
const char kColorTriadHelp[] =
    "A color triad is a group of three colors that are evenly\n"
    "spaced around the color wheel. This maximizes the ability to\n"
    "distinguish between the three colors. If Use Color Triad is\n"
    "turned on, whenever you change one of the three colors, the\n"
    "other two colors will be automatically recomputed so that the\n"
    "three colors are triads.";

// One desktop serves all windows. sDesktop is borrowed and not deleted here; SetDesktop(nullptr)
// goes back to the FLTK one.
FltkDesktop sFltkDesktop;
DesktopServices* sDesktop = &sFltkDesktop;

// Right only for callbacks registered with the window itself as data, which fileOpenRecent_cb,
// popup_cb and goToWebsite_cb are not.
MainAppWindow* WindowOf(void* data) { return static_cast<MainAppWindow*>(data); }

Fl_PNG_Image* LoadIcon(Fl_PNG_Image*& icon, const std::string& path) {
    if (!icon) icon = new Fl_PNG_Image(path.c_str());
    return icon;
}

// A file path as a file: URI, with everything but the plain characters escaped.
std::string FileUri(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // The bytes are taken as unsigned because isalnum needs a non-negative value and the shifts
    // below index the hex table. A space, 0x20, gives c >> 4 = 2 and c & 15 = 0, so %20.
    for (unsigned char c : path) {
        if (isalnum(c) || strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

void SetRgb(int rgb[3], int r, int g, int b) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

}  // namespace

// ---------------------------------------------------------------- building

MainAppWindow::MainAppWindow()
    : Fl_Double_Window(1300, 800, kTitle), mpFileName(nullptr), mFileChanged(false) {
    // These defaults match the check buttons that setupToolbar creates switched on; change both
    // together.
    mRowHighlighting = true;
    mSyllableHighlighting = true;
    mUseColorTriads = true;
    // ImagePath builds on mAppPath, so it must be set before the first icon is loaded.
    FileManip::GetAppPath(mAppPath);

    LoadIcon(iconCut, ImagePath("/images/cut16x16.png"));
    LoadIcon(iconCopy, ImagePath("/images/copy16x16.png"));
    LoadIcon(iconPaste, ImagePath("/images/paste16x16.png"));
    LoadIcon(iconReplace, ImagePath("/images/replace16x16.png"));
    LoadIcon(iconRhyme, ImagePath("/images/musical_note16x16.png"));
    LoadIcon(iconQuorva, ImagePath("/images/quorva_head_label.png"));
    LoadIcon(iconQuorvaHeader, ImagePath("/images/quorva_logo_v2.png"));

    // ClearLine frees mpText, so the pointers must be null before its first call.
    mOriginalLine.mpText = nullptr;
    mParodyLine.mpText = nullptr;
    ClearLine(mOriginalLine);
    ClearLine(mParodyLine);
    // The three defaults already form a triad: 205, 245, 255 rotated one place gives 245, 255, 205
    // and two places 255, 205, 245, the same rule colorBtn_cb uses.
    SetRgb(mRowColor, 205, 245, 255);
    SetRgb(mSylColor1, 245, 255, 205);
    SetRgb(mSylColor2, 255, 205, 245);
    mpAboutWindow = nullptr;
    mpRowSyncButton = mpSyllableHighlightButton = mpColorTriadButton = nullptr;
    mpRowColorButton = mpSylColor1Button = mpSylColor2Button = nullptr;
    mpRecentMenu = nullptr;
    mpTile = nullptr;
    mpOriginalEditor = mpParodyEditor = mpActiveEditor = nullptr;
    mpTopRhymes = mpBotRhymes = nullptr;

    // Relies on the icons, the colours and the null pointers above. The widgets it makes join this
    // window, which is FLTK's current group from its construction until end().
    setup();
    // FLTK calls a window's callback when the user closes it, so closing takes the same path as
    // Exit, with the save prompt and config.dat.
    callback(fileExit_cb, this);
    mpActiveEditor = mpOriginalEditor;
    end();
    setupAboutWindow();
}

MainAppWindow::~MainAppWindow() {
    ClearLine(mOriginalLine);
    ClearLine(mParodyLine);
    free(mpFileName);
    // The menu items point at the path strings, so the menu is emptied before the strings are
    // freed.
    if (mpRecentMenu) mpRecentMenu->clear();
    for (int i = 0; i < mRecentFiles.mCount; i++) free(mRecentFiles.mpItems[i]);
    mRecentFiles.mCount = 0;
    // The About window goes before the images, one of which its group shows.
    delete mpAboutWindow;
    for (Fl_PNG_Image* image : mOwnedImages) delete image;
}

void MainAppWindow::SetDesktop(DesktopServices* desktop) { sDesktop = desktop ? desktop : &sFltkDesktop; }

DesktopServices& MainAppWindow::Desktop() { return *sDesktop; }

std::string MainAppWindow::ImagePath(const char* relative) const { return std::string(mAppPath) + relative; }

// An image for one widget of this window; it lives as long as the window.
Fl_PNG_Image* MainAppWindow::OwnImage(const char* relative) {
    mOwnedImages.push_back(new Fl_PNG_Image(ImagePath(relative).c_str()));
    return mOwnedImages.back();
}

void MainAppWindow::setup() {
    setupToolbar();

    // The tool bar takes the top 98 of 800 pixels and the tile the other 702. Across, each lyric
    // pane has 500 and the rhyme column 300. The rhyme panes are 351 high, so the second starts at
    // 98 + 351 = 449.
    mpTile = new Fl_Tile(0, 98, 1300, 702);
    buildLyricsPane(0, "Original Lyrics", mpOriginalEditor);
    buildLyricsPane(500, "Parody Lyrics", mpParodyEditor);
    buildRhymePane(98, mpTopRhymes, getRhymesTop_cb, replaceTop_cb, copyTop_cb);
    buildRhymePane(449, mpBotRhymes, getRhymesBot_cb, replaceBot_cb, copyBot_cb);
    mpTile->end();

    size_range(800, 600, 0, 0);
    resizable(mpTile);

    mpOriginalEditor->SetPair(mpParodyEditor);
    mpParodyEditor->SetPair(mpOriginalEditor);
    mpOriginalEditor->SetRowHighlighting(mRowHighlighting);
    mpParodyEditor->SetRowHighlighting(mRowHighlighting);
    SetRowColorOfEditors();
    // Comes last because it may resize the window and fill the recent menu, which needs the
    // finished widgets.
    RestoreConfig();
}

// New widgets join the group opened most recently, so the pane must be closed with end() before
// the next one is made. The editor is the pane's resizable and takes up changes of height, while
// the title keeps its 24 pixels.
Fl_Group* MainAppWindow::buildLyricsPane(int x, const char* header, Fl_RichTextEditor*& editor) {
    Fl_Group* pane = new Fl_Group(x, 98, 500, 702);
    editor = new Fl_RichTextEditor(x, 122, 500, 678);
    configureEditor(editor);
    Fl_Button* title = new Fl_Button(x, 98, 500, 24, header);
    title->box(FL_BORDER_BOX);
    title->down_box(FL_BORDER_BOX);
    title->color(kHeaderColor, kHeaderColor);
    title->labelcolor(FL_BACKGROUND2_COLOR);
    pane->resizable(editor);
    pane->end();
    return pane;
}

void MainAppWindow::configureEditor(Fl_RichTextEditor* editor) {
    editor->box(FL_DOWN_FRAME);
    editor->color(FL_BACKGROUND2_COLOR);
    editor->selection_color(FL_SELECTION_COLOR);
    editor->labeltype(FL_NORMAL_LABEL);
    editor->labelfont(FL_HELVETICA);
    editor->labelsize(14);
    editor->labelcolor(FL_FOREGROUND_COLOR);
    editor->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    editor->when(FL_WHEN_RELEASE);
    // Must stay off: FinishStyling redoes only the text width because a style change cannot move
    // other rows.
    editor->SetWordWrap(false);
    // These callbacks keep the changed mark, the line styling and the syllable overlay in step
    // with the editor; the widget callback below tracks the active editor and opens the context
    // menu.
    editor->AddTextModifiedCallback(textModified_cb, this);
    editor->AddCursorMovedCallback(cursorMoved_cb, this);
    editor->AddDrawCallback(draw_cb, this);
    editor->callback(editorActive_cb, this);
}

// Builds one panel with its row of buttons. The two panes differ only in position and in the
// callbacks, which name the panel they work on.
Fl_Group* MainAppWindow::buildRhymePane(int y, Fl_RichTextDisplay*& panel, Fl_Callback* getRhymes,
                                        Fl_Callback* replace, Fl_Callback* copy) {
    Fl_Group* pane = new Fl_Group(1000, y, 300, 351);
    panel = new Fl_RichTextDisplay(1000, y + 24, 300, 327);
    panel->box(FL_DOWN_FRAME);
    // A display moves its current character on a click only when it has a
    // cursor; the panel needs that so that a click chooses a rhyme.
    panel->mHasCursor = true;

    Fl_Group* row = new Fl_Group(1000, y, 300, 24);
    struct {
        int x, w;
        const char* label;
        Fl_PNG_Image* image;
        const char* tooltip;
        Fl_Callback* callback;
    } buttons[] = {
        {1000, 148, " Get Rhymes", iconRhyme, "Get rhymes for the selected word", getRhymes},
        {1148, 76, " Replace", iconReplace, "Replace current text with selected rhyme", replace},
        {1224, 76, " Copy", iconCopy, "Copy selected rhyme to the clipboard", copy},
    };
    Fl_EntryButton* first = nullptr;
    for (const auto& b : buttons) {
        Fl_EntryButton* button = new Fl_EntryButton(b.x, y, b.w, 24, b.label);
        button->image(b.image);
        button->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
        button->color(FL_BACKGROUND_COLOR, FL_BACKGROUND_COLOR);
        button->labeltype(FL_NORMAL_LABEL);
        button->labelfont(FL_HELVETICA);
        button->labelsize(12);
        button->labelcolor(FL_FOREGROUND_COLOR);
        button->when(FL_WHEN_RELEASE);
        button->setHighlightColor(ButtonHighlightColor);
        button->tooltip(b.tooltip);
        button->callback(b.callback, this);
        if (!first) first = button;
    }
    // The first button takes up changes in width, so Replace and Copy keep their 76 pixels.
    row->resizable(first);
    row->end();
    pane->resizable(panel);
    pane->end();
    return pane;
}

// Sets the fields without redrawing, so after a change of mRowColor call this and then redraw, as
// colorBtn_cb does.
void MainAppWindow::SetRowColorOfEditors() {
    Fl_Color rowColor = ToFlColor(mRowColor);
    mpOriginalEditor->mRowHighlightColor = rowColor;
    mpParodyEditor->mRowHighlightColor = rowColor;
}

Fl_Color MainAppWindow::ToFlColor(const int rgb[3]) {
    return fl_rgb_color(static_cast<uchar>(rgb[0] & 255), static_cast<uchar>(rgb[1] & 255),
                        static_cast<uchar>(rgb[2] & 255));
}

// ---------------------------------------------------------------- tool bar

Fl_EntryButton* MainAppWindow::addMenuButton(int x, int y, int w, int h, const char* label, const char* iconFile,
                                             Fl_Align align) {
    // The button joins the group being built and takes that group's colour, so the group must have
    // its colour already. Without a parent the window's colour is used.
    Fl_EntryButton* button = new Fl_EntryButton(x, y, w, h, label);
    Fl_Color parentColor = button->parent() ? button->parent()->color() : color();
    button->box(FL_FLAT_BOX);
    button->down_box(FL_DOWN_BOX);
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

void MainAppWindow::setupToolbar() {
    color(kWindowColor);
    Fl_Group* toolbar = new Fl_Group(0, 0, 1300, 98);
    toolbar->box(FL_NO_BOX);
    toolbar->color(kWindowColor);

    // The group stays open, so the widgets made next land in it until its end(). Sections are 8
    // apart: File covers 8 to 458 and Settings starts at 466.
    auto section = [](int x, int w, const char* label) {
        Fl_Group* g = new Fl_Group(x, 8, w, 82, label);
        g->box(FL_FLAT_BOX);
        g->color(kSectionColor);
        g->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE);
        return g;
    };
    auto toolButton = [this](int x, const char* label, const char* icon, Fl_Callback* cb) {
        Fl_EntryButton* b = addMenuButton(x, 32, 50, 50, label, icon, 0);
        b->labelfont(FL_HELVETICA);
        b->labelsize(12);
        b->callback(cb, this);
        return b;
    };
    auto separator = [](int x) { (new Fl_Box(x, 32, 4, 50))->box(FL_DOWN_BOX); };

    Fl_Group* file = section(8, 450, "File");
    toolButton(16, "New", "/images/file_new_icon.png", fileNew_cb);
    toolButton(67, "Open", "/images/file_open_icon.png", fileOpen_cb);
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
    // FL_WHEN_NOT_CHANGED lets the same entry be chosen twice in a row, for example to open a file
    // again after closing it.
    mpRecentMenu->when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
    mpRecentMenu->setHighlightColor(ButtonHighlightColor);
    toolButton(209, "Close", "/images/file_close_icon.png", fileClose_cb);
    separator(267);
    toolButton(279, "Save", "/images/file_save_icon.png", fileSave_cb);
    toolButton(330, "Save As", "/images/file_save_as_icon.png", fileSaveAs_cb);
    separator(388);
    toolButton(400, "Exit", "/images/file_exit_icon.png", fileExit_cb);
    file->end();

    Fl_Group* settings = section(466, 324, "Settings");
    mpRowSyncButton = new Fl_Check_Button(474, 39, 150, 20, "Row synchronization");
    mpRowSyncButton->value(1);
    mpRowSyncButton->callback(rowHighlight_cb, this);
    mpSyllableHighlightButton = new Fl_Check_Button(474, 62, 150, 20, "Syllable highlighting");
    mpSyllableHighlightButton->value(1);
    mpSyllableHighlightButton->callback(syllableHighlight_cb, this);
    auto colorButton = [this](int x, const char* label, const char* tip) {
        Fl_Button* b = new Fl_Button(x, 39, 50, 20, label);
        b->callback(colorBtn_cb, this);
        b->tooltip(tip);
        return b;
    };
    mpRowColorButton = colorButton(632, "Row", "Select color to use for row highlighting");
    mpSylColor1Button = colorButton(682, "Syl-1", "Select color to use for alternate syllable highlighting (1)");
    mpSylColor2Button = colorButton(732, "Syl-2", "Select color to use for alternate syllable highlighting (2)");
    updateBtnColors();
    mpColorTriadButton = new Fl_Check_Button(632, 62, 150, 20, "Use color triads");
    mpColorTriadButton->value(1);
    mpColorTriadButton->callback(colorTriad_cb, this);
    Fl_Button* triadHelp = new Fl_Button(760, 64, 16, 16, "?");
    triadHelp->labelfont(FL_HELVETICA_BOLD);
    triadHelp->labelsize(11);
    triadHelp->labelcolor(FL_BLUE);
    triadHelp->align(FL_ALIGN_CENTER);
    triadHelp->callback(colorTriadHelp_cb, this);
    triadHelp->tooltip("What is a color triad?");
    settings->end();

    Fl_Group* help = section(798, 117, "Help");
    toolButton(806, "Help", "/images/help_help_icon.png", helpHelp_cb);
    toolButton(857, "About", "/images/help_about_icon.png", helpAbout_cb);
    help->end();

    int logoW = iconQuorva->w();
    int logoH = iconQuorva->h();
    Fl_Box* logo = new Fl_Box(w() - logoW - 8, 8, logoW, logoH);
    logo->box(FL_FLAT_BOX);
    logo->color(kWindowColor);
    logo->image(iconQuorva);
    // Fills the gap between Help, which ends at 798 + 117 = 915, and the logo at 1300 - logoW - 8
    // = 1292 - logoW, a width of 377 - logoW. As the tool bar's resizable it takes the extra
    // width, so the sections keep their sizes and the logo stays at the right.
    Fl_Box* filler = new Fl_Box(915, 8, 377 - logoW, 82);
    filler->box(FL_NO_BOX);
    toolbar->resizable(filler);
    toolbar->end();
}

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
    // With no current group the About window becomes a top-level window of its own, not a child of
    // the main one. The destructor must therefore delete it.
    Fl_Group::current(nullptr);
    mpAboutWindow = new Fl_Double_Window(556, 420, "About");
    mpAboutWindow->color(FL_BACKGROUND2_COLOR);
    const int h = iconQuorvaHeader->h();

    Fl_Group* group = new Fl_Group(0, 16, 556, 420);
    group->color(kAboutGroupColor);
    group->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    group->image(OwnImage("/images/quorva_logo_v2.png"));

    (new Fl_Box(228, h + 28, 100, 24, "Version 2.0.1"))->align(FL_ALIGN_INSIDE);
    (new Fl_Box(98, h + 56, 360, 24, kMakerNotice))->align(FL_ALIGN_INSIDE);
    Fl_MouseButton* link = new Fl_MouseButton(209, h + 84, 138, 24, kMakerAddress);
    link->align(FL_ALIGN_INSIDE);
    link->box(FL_FLAT_BOX);
    link->down_box(FL_FLAT_BOX);
    link->color(kAboutGroupColor, kAboutGroupColor);
    link->labeltype(FL_NORMAL_LABEL);
    link->labelfont(FL_HELVETICA);
    link->labelsize(14);
    link->labelcolor(4);
    link->when(FL_WHEN_RELEASE);
    // The callback data is the address text, not the window. The cast removes const from a
    // constant, so goToWebsite_cb must only read it.
    link->callback(goToWebsite_cb, const_cast<char*>(kMakerAddress));
    link->setMouseCursor(FL_CURSOR_HAND);
    (new Fl_Box(77, h + 112, 401, 55, kToolkitNotice))->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    (new Fl_Box(77, h + 166, 401, 55, kDictionaryNotice))->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    Fl_Return_Button* close = new Fl_Return_Button(233, h + 230, 90, 30, "Close");
    close->color(kSectionColor);
    close->callback(closeAboutWindow_cb, this);
    group->end();

    mpAboutWindow->end();
    mpAboutWindow->hide();
}

void MainAppWindow::helpAbout_cb(Fl_Widget*, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (self->mpAboutWindow) self->mpAboutWindow->show();
}

void MainAppWindow::closeAboutWindow_cb(Fl_Widget*, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (self->mpAboutWindow) self->mpAboutWindow->hide();
}

void MainAppWindow::helpHelp_cb(Fl_Widget*, void* window) {
    MainAppWindow* self = WindowOf(window);
    std::string path = std::string(self->mAppPath) + "/doc/QUORVA_help.htm";
    // Checked first so that the alert can name the missing file.
    if (access(path.c_str(), R_OK) != 0) {
        Desktop().Alert(("Error: the help file " + path + " could not be found.").c_str());
        return;
    }
    char message[512] = "";
    if (!Desktop().OpenUri(FileUri(path).c_str(), message, sizeof message))
        Desktop().Alert((std::string("Error: ") + message).c_str());
}

void MainAppWindow::goToWebsite_cb(Fl_Widget*, void* url) {
    char message[512] = "";
    if (!Desktop().OpenUri(static_cast<const char*>(url), message, sizeof message))
        Desktop().Alert((std::string("Error: ") + message).c_str());
}

// ---------------------------------------------------------------- title and changed flag

void MainAppWindow::SetWindowTitle(const char* fileName) {
    // A changed document named song.txt gets the program title, a dash, song.txt and a star. The
    // star is decided here, so mFileChanged must be up to date before the call.
    mTitle = std::string(kTitle) + " - " + (fileName ? fileName : "unnamed");
    if (mFileChanged) mTitle += "*";
    copy_label(mTitle.c_str());
}

void MainAppWindow::MarkFileChanged() {
    if (mFileChanged) return;
    mFileChanged = true;
    SetWindowTitle(mpFileName);
}

void MainAppWindow::MarkFileUnchanged() {
    if (!mFileChanged) return;
    mFileChanged = false;
    SetWindowTitle(mpFileName);
}

// ---------------------------------------------------------------- document commands

int MainAppWindow::CheckSave() {
    // Returns 0 when the caller may drop the document and 1 when it must keep it. The answer is
    // the button's position: 0 Cancel, 1 Save, 2 Don't Save; any other value counts as Cancel.
    if (!mFileChanged) return 0;
    int answer = Desktop().Choice("The current file has not been saved.\nWould you like to save it now?", "Cancel",
                                  "Save", "Don't Save");
    switch (answer) {
        case 1:
            // SaveFile gives 1 when no name was settled or the write failed, and the document is
            // then kept. Its 1 for an unchanged named document cannot occur here, since
            // mFileChanged is set.
            if (SaveFile() == 1) return 1;
            mFileChanged = false;
            return 0;
        case 2:
            return 0;
        default:
            return 1;
    }
}

// Empties both panes after the unsaved-changes prompt; 1 when cancelled.
int MainAppWindow::ClearDocument() {
    if (CheckSave() == 1) return 1;
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor}) {
        editor->mSelectStart = editor->mSelectEnd = -1;  // the selected characters go too
        editor->DeleteAllText();
        editor->EmptyUndoStack();
    }
    mpOriginalEditor->ResyncPair();
    free(mpFileName);
    mpFileName = nullptr;
    ClearLine(mOriginalLine);
    ClearLine(mParodyLine);
    // Cleared after the panes are emptied, because deleting the text may itself report a
    // modification and set the mark.
    mFileChanged = false;
    SetWindowTitle(nullptr);
    return 0;
}

void MainAppWindow::NewFile() { ClearDocument(); }

void MainAppWindow::OpenFile(const char* path) {
    std::string chosen = path ? path : "";  // the caller's string may be freed on the way
    // The panes are emptied before the chooser opens, so cancelling it, or failing to read the
    // file, leaves a new, unnamed document.
    if (ClearDocument() == 1) return;
    if (!path) {
        const char* name = Desktop().ChooseFile("Open file?", false);
        if (!name) return;
        chosen = name;
    }
    path = chosen.c_str();
    std::string original, parody, error;
    size_t bytes = 0;
    if (!LyricsFile::Read(path, original, parody, error, &bytes)) {
        Desktop().Alert(("Error -- could not open file.\n" + std::string(path) + "\n" + error).c_str());
        return;
    }
    if (bytes == 0) return;  // an empty file leaves the new, unnamed document

    // mpFileName is a malloc'ed string owned by the window, and the old one must be freed before
    // it is replaced. ClearDocument has already done so here.
    mpFileName = strdup(path);
    LoadPanes(original, parody);
    // Filling the panes may have set the mark through textModified_cb, so it is cleared afterwards
    // and before the title is made.
    mFileChanged = false;
    SetWindowTitle(mpFileName);
    AddRecentFile(mpFileName);
}

// Fills both emptied panes, shows their tops with the cursor there and
// styles the first lines.
void MainAppWindow::LoadPanes(const std::string& original, const std::string& parody) {
    mpOriginalEditor->AddText(original.c_str());
    mpParodyEditor->AddText(parody.c_str());
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor}) {
        editor->MoveTextCursor(static_cast<Character*>(nullptr));
        editor->mCursorPlacement = Fl_RichTextDisplay::CURSOR_NORMAL;
        editor->ScrollToVisible(editor->mpFirstChar);
        editor->redraw();
    }
    mpOriginalEditor->ResyncPair();
    StyleCurrentLine();
}

bool MainAppWindow::WriteFile(const char* path) {
    std::string error;
    // Each editor writes its own text to the open stream and LyricsFile adds the tags around it.
    // The lambdas run inside this call, so they may capture `this`.
    bool written = LyricsFile::Write(
        path, [this](FILE* f) { mpOriginalEditor->WriteToFile(f); },
        [this](FILE* f) { mpParodyEditor->WriteToFile(f); }, error);
    if (!written)
        Desktop().Alert(("Error -- could not save file.\n" + std::string(path) + "\n" + error).c_str());
    return written;
}

static bool MayOverwrite(const char* path) {
    // A path that does not exist needs no question. Otherwise only Yes, the second button, gives 1
    // and allows the write.
    return !FileManip::FileExists(path) ||
           MainAppWindow::Desktop().Choice("That filename already exists. Overwrite?", "No", "Yes", nullptr) == 1;
}

int MainAppWindow::SaveFile() {
    // Returns 0 only after a successful write; a cancelled chooser, a declined overwrite, an
    // unchanged named document and a failed write all give 1.
    if (!mpFileName) {
        const char* name = Desktop().ChooseFile("Save file as?", true);
        if (name) {
            mpFileName = strdup(name);
            AddRecentFile(mpFileName);
        }
        if (!mpFileName) return 1;
        if (!MayOverwrite(mpFileName)) {
            // The name is dropped again so that the next Save asks anew instead of writing over
            // the declined file.
            free(mpFileName);
            mpFileName = nullptr;
            return 1;
        }
    } else if (!mFileChanged) {
        return 1;  // an unchanged named document is not rewritten
    }
    return WriteDocument();
}

int MainAppWindow::SaveAs() {
    // Repeats until the user picks a name that may be used or cancels; a declined overwrite opens
    // the chooser again.
    for (;;) {
        const char* name = Desktop().ChooseFile("Save file as?", true);
        if (!name) return 1;  // the document keeps its name
        std::string chosen = name;
        AddRecentFile(chosen.c_str());
        // The name is taken only once overwriting is agreed, so that a later
        // Save cannot write over a file the user declined to overwrite.
        if (!MayOverwrite(chosen.c_str())) continue;
        free(mpFileName);
        mpFileName = strdup(chosen.c_str());
        break;
    }
    return WriteDocument();
}

// Writes the document under its name; the title shows the name either way,
// and the changed mark stays when the write failed.
int MainAppWindow::WriteDocument() {
    bool written = WriteFile(mpFileName);
    if (written) mFileChanged = false;
    SetWindowTitle(mpFileName);
    return written ? 0 : 1;
}

void MainAppWindow::HandleExit() {
    // Nothing is stored when the user cancels. The config must be written before Exit, after which
    // no further work can be counted on.
    if (CheckSave() == 1) return;
    SaveConfig();
    Desktop().Exit(0);
}

void MainAppWindow::fileNew_cb(Fl_Widget*, void* window) { WindowOf(window)->NewFile(); }
void MainAppWindow::fileClose_cb(Fl_Widget*, void* window) { WindowOf(window)->NewFile(); }
void MainAppWindow::fileOpen_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenFile(nullptr); }
void MainAppWindow::fileSave_cb(Fl_Widget*, void* window) { WindowOf(window)->SaveFile(); }
void MainAppWindow::fileSaveAs_cb(Fl_Widget*, void* window) { WindowOf(window)->SaveAs(); }
void MainAppWindow::fileExit_cb(Fl_Widget*, void* window) { WindowOf(window)->HandleExit(); }

// ---------------------------------------------------------------- recent files and config.dat

void MainAppWindow::AddRecentFile(const char* path) {
    char* copy = strdup(path);  // path may be one of the entries freed below
    // A path already listed is taken out before it goes in at the front, so it occurs once and the
    // newest is first. Reopening one of ten keeps ten; an eleventh path makes the count 11 and the
    // last entry is freed.
    for (int i = 0; i < mRecentFiles.mCount; i++) {
        if (strcmp(mRecentFiles.mpItems[i], copy) == 0) {
            free(mRecentFiles.mpItems[i]);
            mRecentFiles.Remove(i);
            break;
        }
    }
    mRecentFiles.InsertFirst(copy);
    while (mRecentFiles.mCount > kMaxRecentFiles) {
        free(mRecentFiles.mpItems[mRecentFiles.mCount - 1]);
        mRecentFiles.Remove(mRecentFiles.mCount - 1);
    }
    // Menu items hold the entries' own pointers, so the menu must be rebuilt after each change of
    // the list; an item left over would point at freed memory.
    RebuildRecentMenu();
}

// One item per entry, labelled with the whole path. The label is set with
// replace(), which takes it as it is: add() would read "/" as a submenu
// separator and copies the label through a fixed buffer of its own.
void MainAppWindow::RebuildRecentMenu() {
    if (!mpRecentMenu) return;
    mpRecentMenu->clear();
    for (int i = 0; i < mRecentFiles.mCount; i++) {
        char placeholder[16];
        snprintf(placeholder, sizeof placeholder, "%d", i);
        int index = mpRecentMenu->add(placeholder, 0, fileOpenRecent_cb, mRecentFiles.mpItems[i], 0);
        mpRecentMenu->replace(index, MenuText::Label(mRecentFiles.mpItems[i]).c_str());
    }
}

void MainAppWindow::fileOpenRecent_cb(Fl_Widget* w, void* path) {
    // The callback data is the path here, so the window is found through the menu button that was
    // used.
    MainAppWindow* self = dynamic_cast<MainAppWindow*>(w->top_window());
    if (!self || !path) return;
    std::string copy = static_cast<const char*>(path);  // the entry may be freed on the way
    self->OpenFile(copy.c_str());
}

void MainAppWindow::SaveConfig() {
    std::string path = ConfigFile::DefaultPath();
    if (path.empty()) {
        Desktop().Alert("Error - problem finding your local app data folder - cannot save config.dat");
        return;
    }
    ConfigFile::Geometry geometry = {x_root(), y_root(), w(), h()};
    std::vector<std::string> recent;
    // Written oldest first, because RestoreConfig adds each path at the front: a list A, B, C with
    // A newest is saved as C, B, A and comes back as A, B, C.
    for (int i = mRecentFiles.mCount - 1; i >= 0; i--) recent.push_back(mRecentFiles.mpItems[i]);
    std::string error;
    if (!ConfigFile::MakeFolderFor(path, error) || !ConfigFile::Write(path, geometry, recent, error))
        Desktop().Alert(("Could not open config.dat file to resave it\n" + error).c_str());
}

void MainAppWindow::RestoreConfig() {
    std::string path = ConfigFile::DefaultPath();
    if (path.empty()) return;
    ConfigFile::Geometry geometry;
    bool hasGeometry = false;
    std::vector<std::string> recent;
    if (!ConfigFile::Read(path, geometry, hasGeometry, recent)) return;
    if (hasGeometry) resize(geometry.x, geometry.y, geometry.w, geometry.h);
    for (const std::string& file : recent) AddRecentFile(file.c_str());
}

// ---------------------------------------------------------------- editor coordination

void MainAppWindow::editorActive_cb(Fl_Widget* editor, void* window) {
    Fl_RichTextEditor* e = static_cast<Fl_RichTextEditor*>(editor);
    // FLTK reports a mouse button as FL_Button plus its number, and 3 is the right one. Opening
    // the context menu leaves mpActiveEditor as it was.
    if (Fl::event_key() == FL_Button + 3) WindowOf(window)->InvokePopupMenu(e);
    else WindowOf(window)->HandleFocusChange(e);
}

void MainAppWindow::HandleFocusChange(Fl_RichTextEditor* editor) {
    // mpActiveEditor is the target of Get Rhymes and Replace, so it stays set while a panel or
    // button is used. It changes only when the other editor reports activity, and the editor left
    // behind loses its selection.
    if (editor == mpActiveEditor) return;
    if (mpActiveEditor) mpActiveEditor->DeselectText();
    mpActiveEditor = editor;
}

void MainAppWindow::textModified_cb(Fl_RichTextEditor*, void* window) {
    MainAppWindow* self = WindowOf(window);
    self->MarkFileChanged();
    self->UnstyleCurrentLine();
    self->StyleCurrentLine();
}

void MainAppWindow::cursorMoved_cb(Fl_RichTextEditor* editor, void* window) {
    static int sLastLineNum = -1;
    int line = editor->GetCursorLine();
    // Styling goes by line, so cursor moves that stay on the same line number need no work.
    if (line == sLastLineNum) return;
    MainAppWindow* self = WindowOf(window);
    self->UnstyleCurrentLine();
    self->StyleCurrentLine();
    sLastLineNum = line;
}

void MainAppWindow::rowHighlight_cb(Fl_Widget* button, void* window) {
    MainAppWindow* self = WindowOf(window);
    self->mRowHighlighting = static_cast<Fl_Check_Button*>(button)->value() == 1;
    self->mpOriginalEditor->SetRowHighlighting(self->mRowHighlighting);
    self->mpParodyEditor->SetRowHighlighting(self->mRowHighlighting);
    if (self->mpActiveEditor) self->mpActiveEditor->ResyncRowHighlighting();
    self->UnstyleCurrentLine();
    self->StyleCurrentLine();
}

namespace {

// The context menu's labels are made once and kept for the whole run.
Fl_Multi_Label* PopupLabel(int item) {
    // Filled on first use, which must come after the constructor has loaded the three icons.
    static Fl_Multi_Label* labels[3] = {nullptr, nullptr, nullptr};
    if (!labels[0]) {
        labels[0] = make_icon_label("Cut", iconCut);
        labels[1] = make_icon_label("Copy", iconCopy);
        labels[2] = make_icon_label("Paste", iconPaste);
    }
    return labels[item];
}

}  // namespace

void MainAppWindow::InvokePopupMenu(Fl_RichTextEditor* editor) {
    bool selected = editor->IsTextSelected();
    // Three items and a fourth left all zero, which ends the menu for FLTK.
    Fl_Menu_Item items[4];
    memset(items, 0, sizeof items);
    for (int i = 0; i < 3; i++) {
        // The text field carries a pointer to a label object, not characters, so set_icon_label
        // must be applied before the menu is shown.
        items[i].text = reinterpret_cast<const char*>(PopupLabel(i));
        items[i].callback_ = popup_cb;
        // Numbered from 1, so that 0 can mean no item in popup_cb: 1 is Cut, 2 Copy, 3 Paste.
        items[i].user_data_ = reinterpret_cast<void*>(static_cast<long>(i + 1));
        if (i < 2 && !selected) items[i].flags = FL_MENU_INACTIVE;
        set_icon_label(&items[i]);
    }
    cursor(FL_CURSOR_DEFAULT, FL_BLACK, FL_WHITE);
    const Fl_Menu_Item* picked = items->popup(Fl::event_x(), Fl::event_y(), "Edit Options", nullptr, nullptr);
    // The editor is passed as the widget, which is how popup_cb learns where to work; the user
    // data only carries the item number.
    if (picked && picked->callback()) picked->do_callback(editor, picked->user_data());
}

void MainAppWindow::popup_cb(Fl_Widget* widget, void* data) {
    long item = reinterpret_cast<long>(data);
    if (!widget || item == 0) return;
    Fl_RichTextEditor* editor = static_cast<Fl_RichTextEditor*>(widget);
    switch (item) {
        case 1:
            // Copied before it is deleted, since the clipboard text comes from the selection. The
            // callbacks then bring the changed mark and the line styling up to date.
            editor->CopySelectedToClipboard();
            editor->DeleteSelected();
            editor->DoTextModifiedCallbacks();
            break;
        case 2:
            editor->CopySelectedToClipboard();
            break;
        case 3:
            // FLTK delivers the clipboard, source 1, to the editor as a paste event that may
            // arrive later, so the text need not be in place on return.
            Fl::paste(*widget, 1);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- rhyme panels

char* MainAppWindow::GetSelectedText(Fl_RichTextDisplay* display, int& start, int& end) {
    // A selection wins over the word at the cursor. A negative start or end means nothing was
    // found: both become -1 and the result is null. Otherwise the caller must free() the text.
    if (display->IsTextSelected()) display->GetSelectedRange(start, end);
    else display->GetCurrentWord(start, end);
    if (start < 0 || end < 0) {
        start = end = -1;
        return nullptr;
    }
    return display->GetText(start, end);
}

namespace {

// Replaces the panel's text; the old selection goes with it.
void ShowInPanel(Fl_RichTextDisplay* panel, const char* text) {
    panel->mSelectStart = panel->mSelectEnd = -1;
    panel->DeleteAllText();
    panel->AddText(text);
    panel->ScrollToVisible(panel->mpFirstChar);
    panel->redraw();
}

}  // namespace

// Looks up the active editor's selection or current word and lists its rhymes in `panel`. Returns
// 0 when a listing was shown, 1 without a word, 2 when the dictionary does not know it and 3
// without an active editor. Once fetched, the text is freed on each way out.
int MainAppWindow::GetRhymes(Fl_RichTextDisplay* panel) {
    if (!mpActiveEditor) return 3;
    int start, end;
    char* text = GetSelectedText(mpActiveEditor, start, end);
    if (!text || !text[0]) {
        free(text);
        return 1;
    }
    Word* word = mRhymeDictionary.GetWord(text);
    if (!word) {
        ShowInPanel(panel, "no rhymes found\n");
        free(text);
        return 2;
    }
    List<Word*> rhymes;
    mRhymeDictionary.GetRhymes(word, rhymes);
    std::string header = std::string("Rhymes for ") + text + ":";
    char* listing = mRhymeDictionary.GetFormattedRhymesListing(rhymes, header.c_str());
    ShowInPanel(panel, listing);
    free(listing);
    free(text);
    return 0;
}

// Puts the rhyme chosen in `panel` in place of the active editor's selection or current word. The
// target is selected first so that DeleteSelected also works on a word that was only under the
// cursor. Without a rhyme or a target the document is unchanged.
void MainAppWindow::ReplaceWithRhyme(Fl_RichTextDisplay* panel) {
    if (!mpActiveEditor) return;
    int rhymeStart, rhymeEnd;
    char* rhyme = GetSelectedText(panel, rhymeStart, rhymeEnd);
    if (!rhyme) return;
    int targetStart, targetEnd;
    char* target = GetSelectedText(mpActiveEditor, targetStart, targetEnd);
    if (target) {
        mpActiveEditor->SelectText(targetStart, targetEnd);
        mpActiveEditor->DeleteSelected();
        mpActiveEditor->InsertText(rhyme);
        MarkFileChanged();
        UnstyleCurrentLine();
        StyleCurrentLine();
    }
    free(rhyme);
    free(target);
}

void MainAppWindow::getRhymesTop_cb(Fl_Widget*, void* window) { WindowOf(window)->GetRhymes(WindowOf(window)->mpTopRhymes); }
void MainAppWindow::getRhymesBot_cb(Fl_Widget*, void* window) { WindowOf(window)->GetRhymes(WindowOf(window)->mpBotRhymes); }
void MainAppWindow::replaceTop_cb(Fl_Widget*, void* window) { WindowOf(window)->ReplaceWithRhyme(WindowOf(window)->mpTopRhymes); }
void MainAppWindow::replaceBot_cb(Fl_Widget*, void* window) { WindowOf(window)->ReplaceWithRhyme(WindowOf(window)->mpBotRhymes); }
void MainAppWindow::copyTop_cb(Fl_Widget*, void* window) { WindowOf(window)->mpTopRhymes->CopySelectedToClipboard(); }
void MainAppWindow::copyBot_cb(Fl_Widget*, void* window) { WindowOf(window)->mpBotRhymes->CopySelectedToClipboard(); }

// ---------------------------------------------------------------- syllable highlighting

void MainAppWindow::ClearLine(LineData& line) {
    // Leaves a record that means no line: styling, unstyling and the overlay all test mpText and
    // do nothing when it is null.
    free(line.mpText);
    line.mpText = nullptr;
    line.mLineStart = -1;
    line.mNumSyllables = -1;
}

// The old text is freed before the editor supplies a new string. Without text the syllable count
// stays -1, so loops over the syllables do not run.
void MainAppWindow::getCurrentLine(Fl_RichTextEditor* editor, LineData& line) {
    free(line.mpText);
    line.mpText = nullptr;
    line.mNumSyllables = -1;
    line.mLineStart = editor->GetCurrentLine(&line.mpText);
    if (line.mpText)
        mSyllableDictionary.GetSyllableDivisionsInLine(line.mpText, line.mPositions, line.mNumSyllables,
                                                       line.mAccents);
}

// Both records are fetched before either line is styled, because each is checked against the
// other's stresses. They are fetched even with highlighting off, so they still follow the cursor.
void MainAppWindow::StyleCurrentLine() {
    getCurrentLine(mpParodyEditor, mParodyLine);
    getCurrentLine(mpOriginalEditor, mOriginalLine);
    if (!mSyllableHighlighting) return;
    styleSingleLine(mpParodyEditor, mParodyLine, mOriginalLine);
    styleSingleLine(mpOriginalEditor, mOriginalLine, mParodyLine);
}

Fl_Color MainAppWindow::GetColorBySyllableNum(int i) { return ToFlColor(i % 2 == 0 ? mSylColor1 : mSylColor2); }

namespace {

// Only primary against none clashes, in either direction; any other pair agrees.
bool StressClash(AccentType mine, AccentType theirs) {
    return (mine == ACCENT_PRIMARY && theirs == ACCENT_NONE) || (mine == ACCENT_NONE && theirs == ACCENT_PRIMARY);
}

// The characters of a remembered line, found with one walk from the start
// of the text (at most `length`; fewer where the text ends).
std::vector<Character*> LineNodes(Fl_RichTextDisplay* editor, int start, int length) {
    std::vector<Character*> nodes;
    Character* c = start >= 0 ? editor->GetChar(start) : nullptr;
    for (; c && static_cast<int>(nodes.size()) < length; c = c->mpNext) nodes.push_back(c);
    return nodes;
}

// Style changes lay out their own row as they are made (Character::SetStyle);
// with word wrap off no other row moves, so only the text width is redone,
// not the whole text as the display's range operations would.
void FinishStyling(Fl_RichTextEditor* editor, bool stylesChanged) {
    if (stylesChanged) {
        editor->RecalcMaxTextWidth();
        editor->UpdateHorScrollbarValues();
    }
    editor->redraw();
}

}  // namespace

// Paints one line syllable by syllable: alternating backgrounds, bold for primary stress and red
// for a clash with the same syllable of `other`. Places come from the record, which must match the
// editor's current text.
void MainAppWindow::styleSingleLine(Fl_RichTextEditor* editor, LineData& line, LineData& other) {
    if (!mSyllableHighlighting || !line.mpText) return;
    const int length = static_cast<int>(strlen(line.mpText));
    const std::vector<Character*> nodes = LineNodes(editor, line.mLineStart, length);
    const int known = static_cast<int>(nodes.size());
    bool stylesChanged = false;
    for (int i = 0; i < line.mNumSyllables; i++) {
        // A syllable that starts before its line (a start the division could
        // not place) is coloured from the line's start.
        int from = line.mPositions[i] < 0 ? 0 : line.mPositions[i];
        // A syllable runs up to the start of the next, the last one to the end of the line, less
        // one trailing space or line end. For "the cat" and a line end, with starts 0 and 4 and
        // length 8, the first gives 3, a space, so 0 to 2; the second gives 7, the line end, so 4
        // to 6.
        int to = (i == line.mNumSyllables - 1) ? length - 1 : line.mPositions[i + 1] - 1;
        if (to >= 0 && to < length && (line.mpText[to] == '\n' || line.mpText[to] == ' ')) to--;
        // Keeps at least one character when two syllables share a start: with both at 4, `to`
        // falls below 4 and is raised to 4.
        if (to < from) to = from;

        const Fl_Color back = GetColorBySyllableNum(i);
        const bool bold = line.mAccents[i] == ACCENT_PRIMARY;
        // A syllable with no partner in the other line counts as a clash too. The count is tested
        // first so that accents beyond it are not read; a line without text has count -1, which
        // turns this whole line's syllables red.
        const bool clash = i >= other.mNumSyllables || StressClash(line.mAccents[i], other.mAccents[i]);
        // The second bound keeps k within the nodes found, which may be fewer than the length of
        // the remembered text.
        for (int k = from; k <= to && k < known; k++) {
            Character* c = nodes[static_cast<size_t>(k)];
            c->mBackColor = back;
            if (bold) {
                c->SetStyle(STYLE_BOLD);
                stylesChanged = true;
            }
            if (clash) c->mColor = FL_RED;
        }
    }
    FinishStyling(editor, stylesChanged);
}

void MainAppWindow::unstyleSingleLine(Fl_RichTextEditor* editor, LineData& line) {
    if (!line.mpText) return;
    // At least one character is reset, so an empty remembered text still clears the character at
    // its start.
    const int length = std::max(1, static_cast<int>(strlen(line.mpText)));
    bool stylesChanged = false;
    // Undoes what styleSingleLine sets, background, bold and red, over the remembered line. This
    // does not depend on mSyllableHighlighting, which is how switching it off clears the line.
    for (Character* c : LineNodes(editor, line.mLineStart, length)) {
        c->mBackColor = editor->color();
        if (c->mStyle != 0) {
            c->SetStyle(0);
            stylesChanged = true;
        }
        c->mColor = FL_BLACK;
    }
    FinishStyling(editor, stylesChanged);
}

void MainAppWindow::UnstyleCurrentLine() {
    unstyleSingleLine(mpParodyEditor, mParodyLine);
    unstyleSingleLine(mpOriginalEditor, mOriginalLine);
}

void MainAppWindow::RestyleAndRedraw() {
    UnstyleCurrentLine();
    StyleCurrentLine();
    // Unstyling and styling return early when there is no line, so these redraws make sure that a
    // new row colour still shows.
    mpOriginalEditor->redraw();
    mpParodyEditor->redraw();
}

void MainAppWindow::draw_cb(Fl_RichTextDisplay* display, void* window) {
    WindowOf(window)->DrawSyllableOverlay(static_cast<Fl_RichTextEditor*>(display));
}

// Draws a grey strip at the remembered line with a numbered box per syllable, the cursor's
// syllable in green. It only reads the records that StyleCurrentLine fetched.
void MainAppWindow::DrawSyllableOverlay(Fl_RichTextEditor* editor) {
    if (!mSyllableHighlighting) return;
    const bool isOriginal = (editor == mpOriginalEditor);
    LineData& line = isOriginal ? mOriginalLine : mParodyLine;
    if (!line.mpText || line.mNumSyllables <= 0) return;

    // The syllable under the focused editor's cursor is marked in both.
    Fl_RichTextEditor* reference = editor;
    LineData* refLine = &line;
    if (Fl::focus() != editor) {
        reference = isOriginal ? mpParodyEditor : mpOriginalEditor;
        refLine = isOriginal ? &mParodyLine : &mOriginalLine;
    }

    // Left edges of the syllables, one walk along the line.
    const int count = line.mNumSyllables;
    const int lastIndex = static_cast<int>(strlen(line.mpText)) - 1;
    // One more entry than syllables: the last holds the left edge of the line's final character
    // and closes the last syllable.
    std::vector<int> left(static_cast<size_t>(count) + 1, 0);
    int baseline = 0;
    Character* c = editor->GetChar(line.mLineStart);
    int index = 0;  // index within the line of c
    int lineX = c ? c->mX : 0;
    // The walk only goes forward, so edges must be asked for in rising order. An index past the
    // end of the text leaves x and baseline as they were.
    auto edgeAt = [&](int wanted, int& x) {
        if (wanted < 0) {  // a start the division could not place
            x = lineX;
            return;
        }
        while (c && index < wanted) {
            c = c->mpNext;
            index++;
        }
        if (c && index == wanted) {
            x = c->mX;
            baseline = c->mY;
        }
    };
    for (int i = 0; i < count; i++) edgeAt(line.mPositions[i], left[static_cast<size_t>(i)]);
    edgeAt(lastIndex, left[static_cast<size_t>(count)]);

    int current = 0;
    if (reference->mpCurrentChar && refLine->mpText && refLine->mNumSyllables > 0) {
        int pos = reference->GetCharNum(reference->mpCurrentChar);
        // Finds the last syllable that starts at or before the cursor. With the line at 100,
        // starts 0, 4, 9 and the cursor at 106, 104 fits and 109 does not, so syllable 1 is
        // current. A cursor ahead of the first start leaves 0.
        if (pos >= refLine->mLineStart + refLine->mPositions[0]) {
            for (int u = 0; u < refLine->mNumSyllables; u++)
                if (refLine->mLineStart + refLine->mPositions[u] <= pos) current = u;
        }
    }

    // Character positions count from the top left of the whole text, so the scrolling is taken
    // off: pixels across, and top line times line height down.
    const int ox = editor->x() - editor->mHorScrollPos;
    const int top = editor->y() - editor->mTopLine * editor->mLineHeight + baseline + 4;
    fl_color(fl_rgb_color(150, 150, 150));
    fl_rectf(ox, top, editor->w(), 16);
    for (int i = 0; i < count; i++) {
        // The box is 14 wide and centred on the syllable: edges 40 and 70 give a middle of 55, so
        // it runs from 48 to 62, counted from ox.
        int cx = (left[static_cast<size_t>(i)] + left[static_cast<size_t>(i) + 1]) / 2;
        int bx = ox + cx - 7;
        bool isCurrent = (i == current);
        fl_color(isCurrent ? FL_GREEN : GetColorBySyllableNum(i));
        fl_rectf(bx, top, 14, 14);
        fl_color(FL_BLUE);
        fl_font(isCurrent ? FL_HELVETICA_BOLD : FL_HELVETICA, isCurrent ? 11 : 10);
        char number[16];
        snprintf(number, sizeof number, "%d", i + 1);
        fl_draw(number, bx, top, 14, 14, FL_ALIGN_CENTER, nullptr, 1);
    }
}

void MainAppWindow::syllableHighlight_cb(Fl_Widget* w, void* window) {
    MainAppWindow* self = WindowOf(window);
    // The flag must change before the restyling: the old styling is cleared either way, and
    // StyleCurrentLine paints again only when the flag is on.
    self->mSyllableHighlighting = static_cast<Fl_Check_Button*>(w)->value() == 1;
    self->UnstyleCurrentLine();
    self->StyleCurrentLine();
}

void MainAppWindow::colorBtn_cb(Fl_Widget* w, void* window) {
    MainAppWindow* self = WindowOf(window);
    // The three colours form a ring: row, first syllable colour, second syllable colour, then row
    // again.
    int* cycle[3] = {self->mRowColor, self->mSylColor1, self->mSylColor2};
    int number = (w == self->mpRowColorButton) ? 0 : (w == self->mpSylColor1Button) ? 1 : 2;
    int* rgb = cycle[number];
    uchar r = static_cast<uchar>(rgb[0] & 255), g = static_cast<uchar>(rgb[1] & 255),
          b = static_cast<uchar>(rgb[2] & 255);
    if (!Desktop().ChooseColor("Choose color", r, g, b)) return;
    SetRgb(rgb, r, g, b);
    // The other two colours are the chosen one with its parts rotated. Picking 10, 20, 30 for
    // Syl-1 gives Syl-2 20, 30, 10 and, going round the ring, Row 30, 10, 20.
    if (self->mUseColorTriads) {
        SetRgb(cycle[(number + 1) % 3], g, b, r);
        SetRgb(cycle[(number + 2) % 3], b, r, g);
    }
    self->updateBtnColors();
    // With triads on, choosing a syllable colour changes the row colour too, so the editors need
    // it then as well.
    if (number == 0 || self->mUseColorTriads) self->SetRowColorOfEditors();
    self->RestyleAndRedraw();
}

void MainAppWindow::colorTriad_cb(Fl_Widget* w, void* window) {
    MainAppWindow* self = WindowOf(window);
    // Switching off keeps the current colours; switching on recomputes both syllable colours from
    // the row colour at once.
    if (static_cast<Fl_Check_Button*>(w)->value() != 1) {
        self->mUseColorTriads = false;
        return;
    }
    self->mUseColorTriads = true;
    const int* row = self->mRowColor;
    int r = row[0], g = row[1], b = row[2];
    SetRgb(self->mSylColor1, g, b, r);
    SetRgb(self->mSylColor2, b, r, g);
    self->updateBtnColors();
    self->RestyleAndRedraw();
}

void MainAppWindow::colorTriadHelp_cb(Fl_Widget*, void*) { Desktop().Message(kColorTriadHelp); }
