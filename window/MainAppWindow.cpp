// MainAppWindow: building the window, its panes and the shared icons.
#include "MainAppWindowParts.h"

#include "DataFolder.h"
#include "ExportDialog.h"
#include "SettingKeys.h"
#include "SpellingLoader.h"
#include "SpellingMarks.h"
#include "FltkDesktop.h"
#include "HelpWindow.h"
#include "LyricsEditor.h"
#include "SongMeter.h"
#include "UserWordList.h"
#include "WordSyllablesDialog.h"
#include "RecoveryStore.h"
#include "WordListLoader.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include <cstdlib>
#include <string>
#include <vector>

using namespace window_parts;

// Null until the first window is built. The window's destructor leaves these icons alone, since
// another window may still be showing them.
Fl_PNG_Image* iconCut = nullptr;
Fl_PNG_Image* iconCopy = nullptr;
Fl_PNG_Image* iconPaste = nullptr;
Fl_PNG_Image* iconReplace = nullptr;
Fl_PNG_Image* iconRhyme = nullptr;
Fl_PNG_Image* iconQuorva = nullptr;
Fl_PNG_Image* iconQuorvaHeader = nullptr;
Fl_Color ButtonHighlightColor = fl_rgb_color(60, 175, 235);

namespace {

const Fl_Color kHeaderColor = 139;

FltkDesktop sFltkDesktop;
// Never null: SetDesktop puts the FLTK instance back when given null, so Desktop can dereference
// it unchecked.
DesktopServices* sDesktop = &sFltkDesktop;

// Takes the pointer by reference so that the shared global itself is filled. When a second window
// calls it, the icon is already set and the path is ignored.
Fl_PNG_Image* LoadIcon(Fl_PNG_Image*& icon, const std::string& path) {
    if (!icon) icon = new Fl_PNG_Image(path.c_str());
    return icon;
}

}  // namespace

// ---------------------------------------------------------------- building

MainAppWindow::MainAppWindow(bool listsInBackground) : Fl_Double_Window(1300, 800, kTitle) {
    StartWordLists();  // first: the lists are read while the window is built
    mRowHighlighting = true;
    mSyllableHighlighting = true;
    mUseColorTriads = true;
    // Must be set before the icons are loaded, because ImagePath puts this folder in front of each
    // relative path.
    mAppPath = DataFolder::ForThisProgram();

    LoadIcon(iconCut, ImagePath("/images/cut16x16.png"));
    LoadIcon(iconCopy, ImagePath("/images/copy16x16.png"));
    LoadIcon(iconPaste, ImagePath("/images/paste16x16.png"));
    LoadIcon(iconReplace, ImagePath("/images/replace16x16.png"));
    LoadIcon(iconRhyme, ImagePath("/images/musical_note16x16.png"));
    LoadIcon(iconQuorva, ImagePath("/images/quorva_head_label.png"));
    LoadIcon(iconQuorvaHeader, ImagePath("/images/quorva_logo_v2.png"));
    setupDesktopIdentity();

    // LineData gives mpText no initial value, so it is set to null before ClearLine first sees the
    // line; otherwise an indeterminate pointer would pass for owned text.
    mOriginalLine.mpText = nullptr;
    mParodyLine.mpText = nullptr;
    ClearLine(mOriginalLine);
    ClearLine(mParodyLine);
    SetRgb(mRowColor, 205, 245, 255);
    SetRgb(mSylColor1, 245, 255, 205);
    SetRgb(mSylColor2, 255, 205, 245);
    mpAboutWindow = nullptr;
    mpRowSyncButton = mpSyllableHighlightButton = mpColorTriadButton = mpSyllableCountsButton = nullptr;
    mpRowColorButton = mpSylColor1Button = mpSylColor2Button = nullptr;
    mpRecentMenu = nullptr;
    mpTile = nullptr;
    mpOriginalEditor = mpParodyEditor = mpActiveEditor = nullptr;
    mpRecovery = std::make_unique<RecoveryStore>();

    mSyllableDictionary.SetTrace(false);  // the division's trace is for those who ask (--trace)
    // Settings and colours come before setup, which copies the row colour into the editors and
    // reads the text size from mSettings.
    LoadSettings();
    RestoreHighlightColors();
    setupShortcuts();
    setup();
    callback(windowClose_cb, this);
    mpActiveEditor = mpOriginalEditor;
    // Ends the group that the Fl_Double_Window constructor opened. The About window is built after
    // this so that it does not become a child of this window, which is why the destructor deletes
    // it separately.
    end();
    setupAboutWindow();
    if (!listsInBackground) AwaitWordLists();
    else UpdateStatusLine();  // "Loading word lists…"
}

MainAppWindow::~MainAppWindow() {
    // Each timeout holds a bare pointer to this window, so one left pending would run its callback
    // on a destroyed object.
    Fl::remove_timeout(recoveryTimer_cb, this);  // the recovery copy stays, as after a crash
    Fl::remove_timeout(configTimer_cb, this);
    Fl::remove_timeout(diskCheck_cb, this);
    Fl::remove_timeout(wordListsCheck_cb, this);
    Fl::remove_timeout(spellingCheck_cb, this);
    ClearLine(mOriginalLine);
    ClearLine(mParodyLine);
    // The menu is emptied before the path strings are freed, so that no item is left referring to
    // a freed path. The strings are released with free, so they must come from malloc or strdup,
    // not new.
    if (mpRecentMenu) mpRecentMenu->clear();
    for (int i = 0; i < mRecentFiles.mCount; i++) free(mRecentFiles.mpItems[i]);
    mRecentFiles.mCount = 0;
    delete mpAboutWindow;
    for (Fl_PNG_Image* image : mOwnedImages) delete image;
}

// The setting is static and so applies to every window at once. The caller keeps ownership and
// must keep the object alive until another is set.
void MainAppWindow::SetDesktop(DesktopServices* desktop) { sDesktop = desktop ? desktop : &sFltkDesktop; }

DesktopServices& MainAppWindow::Desktop() { return *sDesktop; }

std::string MainAppWindow::ImagePath(const char* relative) const { return mAppPath + relative; }

// An image for one widget of this window; it lives as long as the window.
Fl_PNG_Image* MainAppWindow::OwnImage(const char* relative) {
    mOwnedImages.push_back(new Fl_PNG_Image(ImagePath(relative).c_str()));
    return mOwnedImages.back();
}

// The desktop matches the window to quorva.desktop by its class ("quorva",
// "Quorva") and shows the program icon for it in task bars and switchers.
void MainAppWindow::setupDesktopIdentity() {
    xclass("quorva");
    std::vector<const Fl_RGB_Image*> loaded;
    for (const char* file : {"/images/quorva_icon_48.png", "/images/quorva_icon_256.png"}) {
        Fl_PNG_Image* image = OwnImage(file);
        // An image that could not be read is left out of the icon list but stays in mOwnedImages,
        // so it is still freed with the window.
        if (!image->fail() && image->w() > 0) loaded.push_back(image);
    }
    if (!loaded.empty()) icons(loaded.data(), static_cast<int>(loaded.size()));  // the window keeps copies
}

void MainAppWindow::setup() {
    setupToolbar();

    // The tile fills the window below the tool bar: 98 + 702 = 800. Two panes of 500 leave 300 of
    // the 1300 pixels for the rhyme column, whose panels start at 98 and 449, 351 pixels apart.
    mpTile = new Fl_Tile(0, 98, 1300, 702);
    mpOriginalPane = buildLyricsPane(0, "Original Lyrics", mpOriginalEditor);
    mpParodyPane = buildLyricsPane(500, "Parody Lyrics", mpParodyEditor);
    mpRhymePanels[0] = std::make_unique<RhymePanel>(*this, 98);
    mpRhymePanels[1] = std::make_unique<RhymePanel>(*this, 449);
    SyncRhymeOptionsMenus();
    mpTile->end();
    mpTile->callback(tile_cb, this);
    setupThemeField();
    setupMenuBar();

    size_range(kMinWidth, kMinHeight, 0, 0);
    resizable(mpTile);

    // Pairing needs both editors, so it waits until the two panes are built.
    mpOriginalEditor->SetPair(mpParodyEditor);
    mpParodyEditor->SetPair(mpOriginalEditor);
    mpOriginalEditor->SetRowHighlighting(mRowHighlighting);
    mpParodyEditor->SetRowHighlighting(mRowHighlighting);
    SetRowColorOfEditors();
    setupSongMeter();
    setupRhymeColours();
    setupBottomBars();
    setupLayout();
    setupSpelling();
    RestoreConfig();
    mTextSize.Set(mSettings.GetInt(SettingKey::kTextSize, TextSize::kDefault));
    ApplyTextSize();
}

// Returns the pane and hands its editor back through the reference. The 24-pixel title and the
// 678-pixel editor fill the pane's 702 pixels, and the editor alone takes up any change in height.
Fl_Group* MainAppWindow::buildLyricsPane(int x, const char* header, Fl_RichTextEditor*& editor) {
    Fl_Group* pane = new Fl_Group(x, 98, 500, 702);
    editor = new LyricsEditor(x, 122, 500, 678);
    configureEditor(editor);
    Fl_Button* title = new Fl_Button(x, 98, 500, 24, header);
    title->box(FL_BORDER_BOX);
    // Same box and colour pressed or not, so the title button looks like a plain heading even when
    // clicked.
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
    editor->SetWordWrap(false);
    // The callbacks are static functions, so each registration passes this window as the data they
    // get back.
    editor->AddTextModifiedCallback(textModified_cb, this);
    editor->AddCursorMovedCallback(cursorMoved_cb, this);
    editor->AddDrawCallback(draw_cb, this);
    editor->callback(editorActive_cb, this);
}

void MainAppWindow::SetRowColorOfEditors() {
    Fl_Color rowColor = ToFlColor(mRowColor);
    mpOriginalEditor->mRowHighlightColor = rowColor;
    mpParodyEditor->mRowHighlightColor = rowColor;
}

// Only the low byte of each component is kept, so values outside 0 to 255 wrap instead of being
// clamped: 300 becomes 44 and -1 becomes 255.
Fl_Color MainAppWindow::ToFlColor(const int rgb[3]) {
    return fl_rgb_color(static_cast<uchar>(rgb[0] & 255), static_cast<uchar>(rgb[1] & 255),
                        static_cast<uchar>(rgb[2] & 255));
}
