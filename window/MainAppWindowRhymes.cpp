// MainAppWindow: the rhyme panels (Get Rhymes, Replace, Copy).
#include "MainAppWindowParts.h"
#include "Utf8.h"

#include "CasePattern.h"
#include "ListingWord.h"
#include "LyricSlot.h"

#include <FL/Fl.H>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

using namespace window_parts;

// ---------------------------------------------------------------- rhyme panels

char* MainAppWindow::GetSelectedText(Fl_RichTextDisplay* display, int& start, int& end) {
    if (display->IsTextSelected()) display->GetSelectedRange(start, end);
    else display->GetWordAtCursor(start, end);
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

// Bold for each marked range of the panel's text. The marks are byte
// offsets into `text`; the panel counts characters (the header may hold an
// accented word).
void MarkInPanel(Fl_RichTextDisplay* panel, const std::string& text, const std::vector<RhymeListing::Mark>& marks) {
    if (marks.empty()) return;
    const std::vector<int> index = Utf8::CharacterIndexes(text.data(), text.size());
    auto at = [&](int byte) { return index[static_cast<size_t>(std::clamp(byte, 0, static_cast<int>(text.size())))]; };
    size_t next = 0;
    int pos = 0;
    for (Character* c = panel->mpFirstChar; c && next < marks.size(); c = c->mpNext, pos++) {
        if (pos >= at(marks[next].end)) next++;
        if (next < marks.size() && pos >= at(marks[next].start) && pos < at(marks[next].end)) c->SetStyle(STYLE_BOLD);
    }
    panel->ResizeText();
    panel->redraw();
}

}  // namespace

// The stress pattern a rhyme must have to keep the meter: that of the word
// in the same place of the other pane's line, else of the chosen word.
std::string MainAppWindow::SlotStress(int chosenStart, Word* chosen) {
    Fl_RichTextEditor* other = mpActiveEditor == mpOriginalEditor ? mpParodyEditor : mpOriginalEditor;
    // The slot is found in bytes; the editor counts characters.
    const std::string& text = mpActiveEditor->Text();
    const std::vector<int> index = Utf8::CharacterIndexes(text.data(), text.size());
    const int byte = static_cast<int>(std::lower_bound(index.begin(), index.end(), chosenStart) - index.begin());
    std::string word = LyricSlot::MatchingWord(text, byte, other->Text());
    Word* target = word.empty() ? nullptr : mRhymeDictionary.GetWord(word.c_str());
    return RhymeFinder::StressPattern(target ? *target : *chosen);
}

// Any text in a panel, with words in bold.
void MainAppWindow::ShowListing(Fl_RichTextDisplay* panel, const std::string& text,
                                const std::vector<RhymeListing::Mark>& marks) {
    ShowInPanel(panel, text.c_str());
    MarkInPanel(panel, text, marks);
}

RhymePanel::Shown& MainAppWindow::ShownIn(Fl_RichTextDisplay* panel) {
    return (panel == TopRhymes() ? TopPanel() : BotPanel()).Listed();
}

// The listing of `text` with the rhyme options as they are now.
void MainAppWindow::ListRhymes(Fl_RichTextDisplay* panel, Word& word, const std::string& text,
                               const std::string& stress) {
    std::string header = "Rhymes for " + text + ":";
    std::vector<RhymeListing::Mark> marks;
    std::string listing = mRhymeService.Listing(word, header, GetRhymeOptions(), stress, &marks);
    AddThemedRhymes(word, stress, listing, marks);
    ShowInPanel(panel, listing.c_str());
    MarkInPanel(panel, listing, marks);
    ShownIn(panel) = {text, stress};
}

int MainAppWindow::GetRhymes(Fl_RichTextDisplay* panel) {
    AwaitWordLists();  // pressed while they load: the rhymes come once they are in
    ShownIn(panel) = {};
    int start = -1, end = -1;
    char* text = mpActiveEditor ? GetSelectedText(mpActiveEditor, start, end) : nullptr;
    if (!text || !text[0]) {
        // Without a word the panel would keep an older word's rhymes as if they answered.
        ShowInPanel(panel, "No word at the cursor: put the cursor in a word, or select one, then Get Rhymes.\n");
        free(text);
        return mpActiveEditor ? 1 : 3;
    }
    Word* word = mRhymeDictionary.GetWord(text);
    if (!word) {
        ShowInPanel(panel, "no rhymes found\n");
        free(text);
        return 2;
    }
    ListRhymes(panel, *word, text, SlotStress(start, word));
    free(text);
    return 0;
}

// A change of the rhyme options shows at once in the listings on show.
void MainAppWindow::RefreshRhymeListings() {
    for (Fl_RichTextDisplay* panel : {TopRhymes(), BotRhymes()}) {
        if (!panel) continue;
        const RhymePanel::Shown shown = ShownIn(panel);
        Word* word = shown.word.empty() ? nullptr : mRhymeDictionary.GetWord(shown.word.c_str());
        if (word) ListRhymes(panel, *word, shown.word, shown.stress);
    }
}

// The word chosen in a panel: the selection, else the word a click put the
// cursor in, without the listing's marks around it; "" for none.
std::string MainAppWindow::ChosenRhyme(Fl_RichTextDisplay* panel) {
    int start, end;
    char* chosen = GetSelectedText(panel, start, end);
    const std::string word = chosen ? ListingWord::Of(chosen) : std::string();
    free(chosen);
    return word;
}

void MainAppWindow::CopyRhyme(Fl_RichTextDisplay* panel) {
    const std::string rhyme = ChosenRhyme(panel);
    if (!rhyme.empty()) Fl::copy(rhyme.c_str(), static_cast<int>(rhyme.size()), 1);
}

// One action: its one notice, as typing sends, restyles the line and brings
// the gutter's counts and letters up to date.
// The rhyme takes the case of the word it replaces ("Sparkle" gives "Twinkle").
void MainAppWindow::ReplaceWithRhyme(Fl_RichTextDisplay* panel) {
    if (!mpActiveEditor) return;
    const std::string rhyme = ChosenRhyme(panel);
    if (rhyme.empty()) {
        Desktop().Message("Choose a rhyme first: click it in the panel (or select it), then Replace.");
        return;
    }
    int targetStart, targetEnd;
    char* target = GetSelectedText(mpActiveEditor, targetStart, targetEnd);
    if (target) {
        Fl_RichTextEditor::Action replace(mpActiveEditor);
        mpActiveEditor->SelectText(targetStart, targetEnd);
        mpActiveEditor->DeleteSelected();
        mpActiveEditor->InsertText(CasePattern::Follow(target, rhyme).c_str());
    } else {
        Desktop().Message("No word at the cursor: put the cursor in the word to replace, or select it.");
    }
    free(target);
}
