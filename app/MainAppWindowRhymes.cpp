// MainAppWindow: the rhyme panels (Get Rhymes, Replace, Copy).
#include "MainAppWindowParts.h"
#include "Utf8.h"

#include "LyricSlot.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

using namespace window_parts;

// ---------------------------------------------------------------- rhyme panels

char* MainAppWindow::GetSelectedText(Fl_RichTextDisplay* display, int& start, int& end) {
    // A selection wins over the word at the cursor. The caller owns the returned text and must
    // free() it, even when it is empty.
    if (display->IsTextSelected()) display->GetSelectedRange(start, end);
    else display->GetCurrentWord(start, end);
    // One negative bound is enough to mean there is nothing to take; both are then set to -1, so a
    // caller doesn't get half a range.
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
    // Must follow AddText: the first character is a new one after the delete.
    panel->ScrollToVisible(panel->mpFirstChar);
    panel->redraw();
}

// Bold for each marked range of the panel's text. The marks are byte
// offsets into `text`; the panel counts characters (the header may hold an
// accented word).
void MarkInPanel(Fl_RichTextDisplay* panel, const std::string& text, const std::vector<RhymeListing::Mark>& marks) {
    if (marks.empty()) return;
    // Table from byte offset to character position: in "café x" the x is byte 6 but character 5.
    const std::vector<int> index = Utf8::CharacterIndexes(text.data(), text.size());
    // The clamp lets text.size() itself through, for a mark that ends with the text, so the table
    // needs an entry one past the last byte.
    auto at = [&](int byte) { return index[static_cast<size_t>(std::clamp(byte, 0, static_cast<int>(text.size())))]; };
    size_t next = 0;
    int pos = 0;
    // One pass over characters and marks together, which relies on the marks being in ascending
    // order without overlap.
    for (Character* c = panel->mpFirstChar; c && next < marks.size(); c = c->mpNext, pos++) {
        // Stepping on before the bold test lets touching marks work: with [0,3) and [3,5),
        // position 3 moves to the second mark and is still made bold.
        if (pos >= at(marks[next].end)) next++;
        if (next < marks.size() && pos >= at(marks[next].start) && pos < at(marks[next].end)) c->SetStyle(STYLE_BOLD);
    }
    panel->ResizeText();
    panel->redraw();
}

std::string WholeText(Fl_RichTextDisplay* display) {
    char* text = display->GetText(0, INT_MAX - 1);
    std::string result = text ? text : "";
    free(text);
    return result;
}

}  // namespace

// The stress pattern a rhyme must have to keep the meter: that of the word
// in the same place of the other pane's line, else of the chosen word.
std::string MainAppWindow::SlotStress(int chosenStart, Word* chosen) {
    Fl_RichTextEditor* other = mpActiveEditor == mpOriginalEditor ? mpParodyEditor : mpOriginalEditor;
    // The slot is found in bytes; the editor counts characters.
    const std::string text = WholeText(mpActiveEditor);
    const std::vector<int> index = Utf8::CharacterIndexes(text.data(), text.size());
    // The table is searched backwards, for the first byte whose character position reaches
    // chosenStart: in "café x", 5 gives byte 6.
    const int byte = static_cast<int>(std::lower_bound(index.begin(), index.end(), chosenStart) - index.begin());
    std::string word = LyricSlot::MatchingWord(text, byte, WholeText(other));
    // No matching word, or one the dictionary lacks, leaves target null; chosen is then
    // dereferenced, so it must not be null.
    Word* target = word.empty() ? nullptr : mRhymeDictionary.GetWord(word.c_str());
    return RhymeFinder::StressPattern(target ? *target : *chosen);
}

// Returns 0 when rhymes are listed, 1 when there is no text to look up, 2 when the dictionary
// lacks the word and 3 without an active editor.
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
    std::string header = std::string("Rhymes for ") + text + ":";
    std::vector<RhymeListing::Mark> marks;
    std::string listing =
        mRhymeService.Listing(*word, header, GetRhymeOptions(), SlotStress(start, word), &marks);
    ShowInPanel(panel, listing.c_str());
    // Comes after ShowInPanel, which replaces the characters that carry the bold style, and needs
    // the same listing string because the marks are offsets into it.
    MarkInPanel(panel, listing, marks);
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
        // The target may be just the word at the cursor, so it is selected first to give
        // DeleteSelected a range.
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

// The result code is dropped here; after 1 or 3 the panel keeps its earlier text.
void MainAppWindow::getRhymesTop_cb(Fl_Widget*, void* window) { WindowOf(window)->GetRhymes(WindowOf(window)->mpTopRhymes); }
void MainAppWindow::getRhymesBot_cb(Fl_Widget*, void* window) { WindowOf(window)->GetRhymes(WindowOf(window)->mpBotRhymes); }
void MainAppWindow::replaceTop_cb(Fl_Widget*, void* window) { WindowOf(window)->ReplaceWithRhyme(WindowOf(window)->mpTopRhymes); }
void MainAppWindow::replaceBot_cb(Fl_Widget*, void* window) { WindowOf(window)->ReplaceWithRhyme(WindowOf(window)->mpBotRhymes); }
void MainAppWindow::copyTop_cb(Fl_Widget*, void* window) { WindowOf(window)->mpTopRhymes->CopySelectedToClipboard(); }
void MainAppWindow::copyBot_cb(Fl_Widget*, void* window) { WindowOf(window)->mpBotRhymes->CopySelectedToClipboard(); }
