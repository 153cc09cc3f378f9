/*
 * Builds a modal form with a division field and a stress spinner, and turns what they hold into a
 * word-list line on Save. Save reads both fields, has UserWordList::MakeLine check them and build
 * the line, then passes that line to the owner's handler. A failure at either step shows its
 * reason in the message box and leaves the window open; success hides it.
 */
#include "WordSyllablesDialog.h"

#include "UserWordList.h"

#include <FL/Fl_Return_Button.H>

#include <algorithm>
#include <cstdlib>

WordSyllablesDialog::WordSyllablesDialog(const std::string& word, const std::string& division, int stressed, bool known,
                                         SaveHandler onSave)
    : Fl_Double_Window(420, 190), mWord(word), mOnSave(std::move(onSave)) {
    // FLTK's label() keeps the pointer and not a copy, so the title lives in a member that stays
    // as long as the window shows it.
    mTitle = "Syllables of '" + word + "'";
    label(mTitle.c_str());
    Fl_Box* intro = new Fl_Box(10, 8, 400, 36);
    intro->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    intro->label(known ? "Put a dot between the syllables and give the stressed one."
                       : "Neither word list holds this word: the division below is a guess. "
                         "Put a dot between the syllables and give the stressed one.");
    mpDivision = new Fl_Input(150, 50, 250, 24, "Syllables:");
    mpDivision->value(division.c_str());
    mpStressed = new Fl_Spinner(150, 80, 60, 24, "Stressed syllable:");
    mpStressed->type(FL_INT_INPUT);
    // The range governs the arrows only as far as Save is concerned: StressedShown reads the raw
    // text, so a typed 17 still reaches MakeLine.
    mpStressed->range(1, 16);
    mpStressed->step(1);
    mpStressed->value(stressed);
    mpMessageBox = new Fl_Box(10, 110, 400, 36);
    mpMessageBox->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    mpSaveButton = new Fl_Return_Button(220, 152, 90, 28, "Save");
    mpSaveButton->callback([](Fl_Widget*, void* d) { static_cast<WordSyllablesDialog*>(d)->Save(); }, this);
    mpCancelButton = new Fl_Button(320, 152, 90, 28, "Cancel");
    mpCancelButton->callback([](Fl_Widget*, void* d) { static_cast<WordSyllablesDialog*>(d)->hide(); }, this);
    // Closes the group the window's constructor opened; without it, widgets created later would
    // become children of this dialog.
    end();
    set_modal();
}

void WordSyllablesDialog::ShowMessage(const std::string& text, bool problem) {
    // Copied first because the box keeps only a pointer to its label.
    mMessage = text;
    mpMessageBox->labelcolor(problem ? FL_RED : FL_FOREGROUND_COLOR);
    mpMessageBox->label(mMessage.c_str());
    mpMessageBox->redraw();
}

// The number the field shows. The spinner takes typed text only on Enter
// or its arrows, so its value() may still be the one before the typing.
int WordSyllablesDialog::StressedShown() const {
    // Fl_Spinner is a group whose first child is its text field.
    const Fl_Input* field = static_cast<const Fl_Input*>(mpStressed->child(0));
    const char* text = field->value();
    if (!text || !*text) return 0;  // no syllable: MakeLine explains the range
    // strtol stops at the first character that is no digit, so "2x" gives 2 and "x" gives 0. The
    // cap comes before the narrowing to int, where a number such as 4294967297 could wrap round to
    // 1.
    return static_cast<int>(std::min(strtol(text, nullptr, 10), 1000L));
}

bool WordSyllablesDialog::Save() {
    std::string line, error;
    const int stressed = StressedShown();
    // The handler runs only for a line MakeLine accepted. Without a handler a valid entry counts
    // as saved.
    if (!UserWordList::MakeLine(mWord, mpDivision->value(), stressed, line, error) ||
        (mOnSave && !mOnSave(line, error))) {
        ShowMessage(error, true);
        return false;
    }
    ShowMessage("Saved.", false);
    hide();
    return true;
}
