// WordSyllablesDialog: "Syllables of 'WORD'": shows how the program divides
// a word (dots between the syllables, the stressed syllable by number) and
// lets the user correct it. Save checks the entry (UserWordList) and hands
// the line to the owner; bad input is explained in the dialog and changes
// nothing.
#ifndef QUORVA_WORDSYLLABLESDIALOG_H
#define QUORVA_WORDSYLLABLESDIALOG_H

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Spinner.H>

#include <functional>
#include <string>

class WordSyllablesDialog : public Fl_Double_Window {
public:
    // Stores a checked line; false with a reason when it could not.
    using SaveHandler = std::function<bool(const std::string& line, std::string& error)>;

    // `division` with dots, `stressed` from 1; `known` tells whether a word
    // list holds the word (else the division is the fall-back rule's guess).
    WordSyllablesDialog(const std::string& word, const std::string& division, int stressed, bool known,
                        SaveHandler onSave);

    // What the Save button does: true when the word was saved (the dialog
    // then hides).
    bool Save();
    const std::string& Word() const { return mWord; }
    const std::string& Message() const { return mMessage; }

    Fl_Input* mpDivision;
    Fl_Spinner* mpStressed;
    Fl_Box* mpMessageBox;
    Fl_Button* mpSaveButton;
    Fl_Button* mpCancelButton;

private:
    int StressedShown() const;
    void ShowMessage(const std::string& text, bool problem);

    std::string mWord;
    std::string mTitle;
    std::string mMessage;
    SaveHandler mOnSave;
};

#endif
