// MainAppWindow: wiring of the Find and Replace bar and of the status line
// under the panes (the cursor's place and the song counts).
#include "MainAppWindowParts.h"

#include "EditorFind.h"
#include "FindBar.h"
#include "SettingKeys.h"
#include "SongCounts.h"
#include "SongMeter.h"
#include "StatusLine.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <cstring>

using namespace window_parts;

namespace {

// After the cursor's place while the word lists are read.
const char kLoadingWordLists[] = " \xC2\xB7 Loading word lists\xE2\x80\xA6";

// A frame around each row of the selection: a match found while the find
// bar has the focus stays plain to see on a row coloured by its syllables.
void DrawMatchFrame(Fl_RichTextDisplay* display) {
    if (!display->IsTextSelected()) return;
    const int ox = display->x() - display->mHorScrollPos;
    const int oy = display->y() - display->mLineHeight * display->mTopLine;
    const int lastRow = display->mTopLine + display->mNumVisibleLines;
    Character* c = display->GetChar(display->mSelectStart);
    fl_color(FL_RED);
    for (int i = display->mSelectStart; c && i <= display->mSelectEnd;) {
        const int row = c->mLine;
        const int baseline = c->mY;
        const int left = c->mX;
        int right = c->mX + c->mWidth;
        for (; c && c->mLine == row && i <= display->mSelectEnd; c = c->mpNext, i++)
            if (c->mChar != '\n') right = c->mX + c->mWidth;
        if (row < display->mTopLine || row > lastRow) continue;
        const int top = oy + display->RowOffset(row) + baseline - display->mLineHeight + 3;
        fl_rect(ox + left - 1, top, right - left + 2, display->mLineHeight + 1);
    }
}

}  // namespace

void MainAppWindow::findDraw_cb(Fl_RichTextDisplay* display, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (self->mpFindBar && self->mpFindBar->visible() && display == self->mpActiveEditor) DrawMatchFrame(display);
}

// The find bar (hidden) and the status line take the bottom of the window;
// the panes give up the room.
void MainAppWindow::setupBottomBars() {
    mpFindBar = new FindBar(0, h() - StatusLine::kHeight - FindBar::kHeight, w());
    mpFindBar->hide();
    mpFindBar->SetActionHandler([this](FindBar::Action action) {
        switch (action) {
            case FindBar::kNext:
                FindInPane(true);
                break;
            case FindBar::kPrevious:
                FindInPane(false);
                break;
            case FindBar::kReplace:
                ReplaceInPane();
                break;
            case FindBar::kReplaceAll:
                ReplaceAllInPane();
                break;
            case FindBar::kClose:
                CloseFindBar();
                break;
            case FindBar::kUndo:
            case FindBar::kRedo:
                UndoInPane(action == FindBar::kUndo);
                break;
        }
    });
    mpOriginalEditor->AddDrawCallback(findDraw_cb, this);
    mpParodyEditor->AddDrawCallback(findDraw_cb, this);
    mpStatusLine = new StatusLine(0, h() - StatusLine::kHeight, w());
    mpStatusLine->SetCountsHandler([this](bool shown) { SetCountsShown(shown); });
    const bool counts = mSettings.GetBool(SettingKey::kSongCounts, true);
    mpStatusLine->SetCountsShown(counts);
    if (!mSettings.GetBool(SettingKey::kStatusLine, true)) mpStatusLine->hide();
    if (mpSongMeter) mpSongMeter->SetCounting(counts && mpStatusLine->visible());
    LayoutBottomBars();

    using W = WindowShortcuts;
    mShortcuts.Bind(W::kFind, [this] { OpenFindBar(false); });
    mShortcuts.Bind(W::kReplace, [this] { OpenFindBar(true); });
    mShortcuts.Bind(W::kFindNext, [this] { FindInPane(true); });
    mShortcuts.Bind(W::kFindPrevious, [this] { FindInPane(false); });
}

void MainAppWindow::LayoutBottomBars() {
    LayoutWindow();  // the panes give the bars their room
    if (mpActiveEditor) mpActiveEditor->ScrollToCursor();
    redraw();
}

// A selection within one line becomes what to find.
void MainAppWindow::OpenFindBar(bool inReplace) {
    std::string pattern;
    if (mpActiveEditor && mpActiveEditor->IsTextSelected()) {
        char* selected = mpActiveEditor->GetText(mpActiveEditor->mSelectStart, mpActiveEditor->mSelectEnd);
        if (selected && !strchr(selected, '\n')) pattern = selected;
        free(selected);
    }
    const bool wasShown = mpFindBar->visible();
    mpFindBar->Open(inReplace, pattern);
    if (!wasShown) LayoutBottomBars();
}

void MainAppWindow::CloseFindBar() {
    mpFindBar->hide();
    LayoutBottomBars();
    if (mpActiveEditor) mpActiveEditor->take_focus();
}

void MainAppWindow::FindInPane(bool forward) {
    if (!mpActiveEditor) return;
    if (mpFindBar->Pattern().empty()) {
        OpenFindBar(false);  // nothing to find yet: ask for it
        return;
    }
    if (!mpFindBar->visible()) {  // F3 after the bar was closed: the same search, with its notices
        mpFindBar->show();
        LayoutBottomBars();
    }
    const TextSearch search(mpFindBar->Pattern(), mpFindBar->Options());
    switch (EditorFind::Find(mpActiveEditor, search, forward)) {
        case EditorFind::kNotFound:
            mpFindBar->Say("Not found", true);
            return;
        case EditorFind::kWrapped:
            mpFindBar->Say(forward ? "Wrapped to the top" : "Wrapped to the bottom");
            break;
        case EditorFind::kFound:
            mpFindBar->Say("");
            break;
    }
    mpOriginalEditor->ResyncPair();
    mpActiveEditor->DoCursorMovedCallbacks();
}

// Replaces the selected match, then goes on to the next; a selection that
// is no match is only moved on from.
void MainAppWindow::ReplaceInPane() {
    if (!mpActiveEditor || mpFindBar->Pattern().empty()) return;
    const TextSearch search(mpFindBar->Pattern(), mpFindBar->Options());
    bool replaced = false;
    {
        Fl_RichTextEditor::Action replace(mpActiveEditor);
        replaced = EditorFind::ReplaceSelected(mpActiveEditor, search, mpFindBar->Replacement());
    }
    if (replaced) {
        mpActiveEditor->DoCursorMovedCallbacks();
        mpFindBar->PaneChanged();
    }
    FindInPane(true);
}

void MainAppWindow::ReplaceAllInPane() {
    if (!mpActiveEditor || mpFindBar->Pattern().empty()) return;
    const TextSearch search(mpFindBar->Pattern(), mpFindBar->Options());
    int replaced = 0;
    {
        Fl_RichTextEditor::Action replaceAll(mpActiveEditor);  // one notice for every replacement
        replaced = EditorFind::ReplaceAll(mpActiveEditor, search, mpFindBar->Replacement());
    }
    if (replaced == 0) {
        mpFindBar->Say("Not found", true);
        return;
    }
    mpFindBar->Say(std::to_string(replaced) + (replaced == 1 ? " replaced" : " replaced (one undo)"));
    mpActiveEditor->DoCursorMovedCallbacks();
    mpOriginalEditor->ResyncPair();
    mpFindBar->PaneChanged();
}

// Ctrl+Z or Ctrl+Y in the find bar right after a replacement: the pane's
// undo or redo, as its own keys do it (the editor notifies).
void MainAppWindow::UndoInPane(bool undo) {
    if (!mpActiveEditor) return;
    bool done = false;
    {
        Fl_RichTextEditor::Action undoing(mpActiveEditor);  // its one notice, as the pane's keys send
        done = undo ? mpActiveEditor->UndoLast() : mpActiveEditor->RedoLast();
    }
    if (!done) {
        mpFindBar->Say(undo ? "Nothing to undo" : "Nothing to redo", true);
        return;
    }
    mpActiveEditor->ScrollToCursor();
    mpActiveEditor->redraw();
    mpFindBar->Say(undo ? "Undone in the pane" : "Redone in the pane");
}

// The counts come from the analysis the gutters use, kept line by line:
// a sum over the lines, no division of any text.
void MainAppWindow::UpdateStatusLine() {
    if (!mpStatusLine || !mpStatusLine->visible() || !mpActiveEditor) return;
    int line = 1, column = 1;
    StatusLine::CursorPlace(mpActiveEditor, line, column);
    if (!mWordListsReady) {
        mpStatusLine->SetText(StatusLine::Text(line, column, nullptr, nullptr) + kLoadingWordLists);
        return;
    }
    if (!mpStatusLine->CountsShown() || !mpSongMeter) {
        mpStatusLine->SetText(StatusLine::Text(line, column, nullptr, nullptr));
        return;
    }
    const SongAnalysis& song = mpSongMeter->Analysis();
    const PaneCounts original = SongCounts::Of(song, SongAnalysis::ORIGINAL);
    const PaneCounts parody = SongCounts::Of(song, SongAnalysis::PARODY);
    mpStatusLine->SetText(StatusLine::Text(line, column, &original, &parody));
}

void MainAppWindow::SetCountsShown(bool shown) {
    mpStatusLine->SetCountsShown(shown);
    mpSongMeter->SetCounting(shown);
    mSettings.SetBool(SettingKey::kSongCounts, shown);
    SaveSettings();
    UpdateStatusLine();
}
