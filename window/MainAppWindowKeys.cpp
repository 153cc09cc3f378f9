// MainAppWindow: the shortcut keys of the window and the text size they change.
#include "MainAppWindowParts.h"

#include "SettingKeys.h"
#include "SongMeter.h"

#include <FL/Fl.H>

using namespace window_parts;

static_assert(TextSize::kDefault == Character::kPlainSize, "the default text size is the size text is stored at");

// ---------------------------------------------------------------- shortcut keys

// Each file key runs its tool-bar button's own callback, prompts and all.
void MainAppWindow::setupShortcuts() {
    using W = WindowShortcuts;
    const struct {
        W::Command command;
        Fl_Callback* callback;
    } buttons[] = {
        {W::kNew, fileNew_cb},       {W::kOpen, fileOpen_cb},       {W::kSave, fileSave_cb},
        {W::kSaveAs, fileSaveAs_cb}, {W::kClose, fileClose_cb},     {W::kExit, fileExit_cb},
        {W::kHelp, helpHelp_cb},     {W::kExportPdf, exportPdf_cb}, {W::kPrint, print_cb},
    };
    for (const auto& b : buttons) mShortcuts.Bind(b.command, [this, cb = b.callback] { cb(nullptr, this); });
    mShortcuts.Bind(W::kTextLarger, [this] { ChangeTextSize(&TextSize::Larger); });
    mShortcuts.Bind(W::kTextSmaller, [this] { ChangeTextSize(&TextSize::Smaller); });
    mShortcuts.Bind(W::kTextDefault, [this] { ChangeTextSize(&TextSize::Reset); });
}

// The lyric editors decline these keys (LyricsEditor), so FLTK offers them
// here; so does every other widget of the window, which has no use for them.
int MainAppWindow::handle(int event) {
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && mShortcuts.Run(Fl::event_key(), Fl::event_state())) return 1;
    const int result = Fl_Double_Window::handle(event);
    if (event == FL_MOVE) ShowGutterTooltip(Fl::event_x(), Fl::event_y());  // over a meter gutter
    // The window getting the focus back: a look at the file, once the
    // focus has settled (a question cannot open inside the focus change).
    if (event == FL_FOCUS) Fl::add_timeout(0.0, diskCheck_cb, this);
    return result;
}

// ---------------------------------------------------------------- text size

// Both lyric panes take the same row height, so their rows stay level; the
// active pane keeps its cursor in view and the other follows its top row.
void MainAppWindow::ApplyTextSize() {
    for (Fl_RichTextDisplay* display : {static_cast<Fl_RichTextDisplay*>(mpOriginalEditor),
                                        static_cast<Fl_RichTextDisplay*>(mpParodyEditor), TopRhymes(), BotRhymes()}) {
        if (!display) continue;
        display->SetTextScale(mTextSize.Change(), mTextSize.LineHeight(), mTextSize.TopMargin());
        display->redraw();
    }
    if (mpSongMeter) mpSongMeter->SetShown(mpSongMeter->Shown());  // the gutters measure the new size
    ReserveBandRoom();
    if (mpActiveEditor) mpActiveEditor->ScrollToCursor();
    if (mpOriginalEditor) mpOriginalEditor->ResyncPair();
}

// Remembered at once, as every setting the user changes.
void MainAppWindow::ChangeTextSize(bool (TextSize::*change)()) {
    if (!(mTextSize.*change)()) return;
    ApplyTextSize();
    mSettings.SetInt(SettingKey::kTextSize, mTextSize.Size());
    SaveSettings();
}
