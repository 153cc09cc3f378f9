// MainAppWindow: the rhyme panels (Get Rhymes, Replace, Copy).
#include "MainAppWindowParts.h"

#include <cstdlib>
#include <string>

using namespace window_parts;

// ---------------------------------------------------------------- rhyme panels

char* MainAppWindow::GetSelectedText(Fl_RichTextDisplay* display, int& start, int& end) {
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
