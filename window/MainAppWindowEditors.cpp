// MainAppWindow: coordination of the two lyric editors and their context menu.
#include "MainAppWindowParts.h"

#include "SongMeter.h"
#include "icon_label.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>

#include <cstring>

using namespace window_parts;

// ---------------------------------------------------------------- editor coordination

void MainAppWindow::editorActive_cb(Fl_Widget* editor, void* window) {
    Fl_RichTextEditor* e = static_cast<Fl_RichTextEditor*>(editor);
    if (Fl::event_key() == FL_Button + 3) WindowOf(window)->InvokePopupMenu(e);
    else WindowOf(window)->HandleFocusChange(e);
}

void MainAppWindow::HandleFocusChange(Fl_RichTextEditor* editor) {
    if (editor == mpActiveEditor) return;
    if (mpActiveEditor) mpActiveEditor->DeselectText();
    mpActiveEditor = editor;
    UpdateStatusLine();
}

void MainAppWindow::textModified_cb(Fl_RichTextEditor* editor, void* window) {
    MainAppWindow* self = WindowOf(window);
    // Undoing or redoing back to the saved text leaves nothing unsaved.
    if (self->PanesAsSaved()) {
        self->DiscardRecoveryCopy();
        self->MarkFileUnchanged();
    } else {
        self->MarkFileChanged();
    }
    if (self->mpSongMeter) self->mpSongMeter->TextChanged(editor);
    self->FollowCursorOf(editor);  // an undo, a drop or a replacement moves the cursor too
    self->UnstyleAfterChange(editor);
    self->StyleCurrentLine();
    self->UpdateStatusLine();
}

// Each pane's cursor line is compared with the line styled in that pane: a
// row number shared by both panes missed a move to the row the other pane
// was on, and left that pane's styling on its old line.
void MainAppWindow::cursorMoved_cb(Fl_RichTextEditor* editor, void* window) {
    MainAppWindow* self = WindowOf(window);
    self->FollowCursorOf(editor);
    self->UpdateStatusLine();
    auto movedIn = [self](Fl_RichTextEditor* pane, const LineData& line) {
        return pane->GetCurrentLine(nullptr) != line.mLineStart || self->OffSharedRow(pane) != line.mOffRow;
    };
    if (!movedIn(self->mpOriginalEditor, self->mOriginalLine) && !movedIn(self->mpParodyEditor, self->mParodyLine))
        return;
    self->UnstyleAfterChange(nullptr);
    self->StyleCurrentLine();
}

namespace {

// The cursor after the text's last newline is on a row that has no node.
bool EndsBeforeRow(Fl_RichTextEditor* editor, int row) {
    Character* last = editor->LastChar();
    return last && last->mChar == '\n' && last->mLine + 1 == row;
}

}  // namespace

// Every cursor move and every edit ends here, whatever made it: a key, the
// menu bar, Find and Replace, a drop, a rhyme or spelling replacement. With
// the rows kept in step the other pane's cursor goes to the row of the pane
// that moved; a pane without that row (a parody shorter than the original)
// keeps its cursor but shows no current line there (no row colour, no
// syllables, no band), so that nothing marks an older line as level.
void MainAppWindow::FollowCursorOf(Fl_RichTextEditor* moved) {
    if (moved != mpOriginalEditor && moved != mpParodyEditor) return;
    mpLeadEditor = moved;
    Fl_RichTextEditor* other = moved == mpOriginalEditor ? mpParodyEditor : mpOriginalEditor;
    auto highlight = [](Fl_RichTextEditor* editor, bool on) {
        if (editor->mRowHighlighting != on) editor->SetRowHighlighting(on);
    };
    highlight(moved, mRowHighlighting);
    if (!mRowHighlighting) {
        highlight(other, false);
        return;
    }
    const int row = moved->GetCursorLine();
    if (other->GetCursorLine() != row) moved->ResyncRowHighlighting();
    if (other->GetCursorLine() != row && EndsBeforeRow(other, row)) {
        other->mCursorPlacement = Fl_RichTextDisplay::CURSOR_NORMAL;
        other->MoveTextCursor(other->LastChar());
        other->redraw();
    }
    highlight(other, other->GetCursorLine() == row);
}

// With the rows kept in step, a pane whose cursor could not follow the
// other's to its row.
bool MainAppWindow::OffSharedRow(Fl_RichTextEditor* editor) {
    Fl_RichTextEditor* lead = mpLeadEditor ? mpLeadEditor : mpActiveEditor;
    return mRowHighlighting && lead && editor != lead && editor->GetCursorLine() != lead->GetCursorLine();
}

void MainAppWindow::rowHighlight_cb(Fl_Widget* button, void* window) {
    MainAppWindow* self = WindowOf(window);
    self->mRowHighlighting = static_cast<Fl_Check_Button*>(button)->value() == 1;
    self->mpOriginalEditor->SetRowHighlighting(self->mRowHighlighting);
    self->mpParodyEditor->SetRowHighlighting(self->mRowHighlighting);
    if (self->mpActiveEditor) self->FollowCursorOf(self->mpActiveEditor);
    self->UnstyleCurrentLine();
    self->StyleCurrentLine();
}

namespace {

// The context menu's labels are made once and kept for the whole run.
Fl_Multi_Label* PopupLabel(int item) {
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
    Fl_Menu_Item items[6];  // five items and the end mark
    memset(items, 0, sizeof items);
    for (int i = 0; i < 3; i++) {
        items[i].text = reinterpret_cast<const char*>(PopupLabel(i));
        items[i].callback_ = popup_cb;
        items[i].user_data_ = reinterpret_cast<void*>(static_cast<long>(i + 1));
        if (i < 2 && !selected) items[i].flags = FL_MENU_INACTIVE;
        set_icon_label(&items[i]);
    }
    // Ctrl+S saves in the lyric panes, so strike-through lives here.
    items[2].flags |= FL_MENU_DIVIDER;
    items[3].text = kStrikeThroughItem;
    items[3].callback_ = popup_cb;
    items[3].user_data_ = reinterpret_cast<void*>(4L);
    if (!selected) items[3].flags = FL_MENU_INACTIVE;
    mMenuWord = WordAt(editor, Fl::event_x(), Fl::event_y());
    mMenuWordLabel = "Syllables of '" + (mMenuWord.empty() ? std::string("WORD") : mMenuWord) + "'\u2026";
    items[4].text = mMenuWordLabel.c_str();
    items[4].callback_ = wordSyllables_cb;
    items[4].user_data_ = this;
    if (mMenuWord.empty()) items[4].flags = FL_MENU_INACTIVE;
    // Then spelling: suggestions, Add, Ignore, the setting and the language.
    items[4].flags |= FL_MENU_DIVIDER;
    BuildSpellingMenu(editor, Fl::event_x(), Fl::event_y());
    std::vector<Fl_Menu_Item> menu(items, items + 5);
    menu.insert(menu.end(), mSpellingMenu.begin(), mSpellingMenu.end());
    menu.push_back(Fl_Menu_Item{});
    cursor(FL_CURSOR_DEFAULT, FL_BLACK, FL_WHITE);
    const Fl_Menu_Item* picked = menu.data()->popup(Fl::event_x(), Fl::event_y(), "Edit Options", nullptr, nullptr);
    if (picked && picked->callback()) picked->do_callback(editor, picked->user_data());
}

void MainAppWindow::popup_cb(Fl_Widget* widget, void* data) {
    long item = reinterpret_cast<long>(data);
    if (!widget || item == 0) return;
    Fl_RichTextEditor* editor = static_cast<Fl_RichTextEditor*>(widget);
    switch (item) {
        case 1: {
            Fl_RichTextEditor::Action cut(editor, true);  // as the editor's own cut key
            editor->CopySelectedToClipboard();
            editor->DeleteSelected();
            break;
        }
        case 2:
            editor->CopySelectedToClipboard();
            break;
        case 3:
            Fl::paste(*widget, 1);
            break;
        case 4:  // what Ctrl+S does in an editor outside this window
            Fl_RichTextEditor::HandleKeyStyle('s', editor);
            editor->redraw();
            break;
        default:
            break;
    }
}
