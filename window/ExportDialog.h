// ExportDialog: the choices of a lyric sheet before it is exported or
// printed: its title (the file's name at first), the parody alone or the
// original and the parody side by side, syllable counts in the margin, and
// the page size (the locale's at first). Its action button hands the
// options to the owner, which writes or prints the sheet; a failure is
// shown in the dialog, which then stays open.
#ifndef QUORVA_EXPORTDIALOG_H
#define QUORVA_EXPORTDIALOG_H

#include "LyricSheet.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Round_Button.H>

#include <functional>
#include <string>

class ExportDialog : public Fl_Double_Window {
public:
    // Writes or prints the sheet; false with a reason when it could not.
    using Action = std::function<bool(const LyricSheet::Options& options, std::string& error)>;

    // `actionLabel` names the button ("Export PDF…", "Print").
    ExportDialog(const char* windowTitle, const char* actionLabel, const LyricSheet::Options& initial, Action action);

    // The choices as they stand.
    LyricSheet::Options Options() const;
    // What the action button does: true when done (the dialog then hides).
    bool Accept();
    const std::string& Message() const { return mMessage; }

    Fl_Input* mpTitle;
    Fl_Round_Button* mpParodyOnly;
    Fl_Round_Button* mpSideBySide;
    Fl_Check_Button* mpSyllableCounts;
    Fl_Choice* mpPaper;
    Fl_Box* mpMessageBox;
    Fl_Button* mpActionButton;
    Fl_Button* mpCancelButton;

private:
    std::string mMessage;
    Action mAction;
};

#endif
