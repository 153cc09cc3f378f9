/*
 * Builds a modal form from the starting options and reads it back into a fresh set when the action
 * button is pressed. Accept() passes that set to the owner's function and hides the window on
 * success; on failure it shows the reason and leaves the fields as they were for another try.
 */
#include "ExportDialog.h"

#include <FL/Fl_Return_Button.H>

// The window keeps the title pointer without copying the text, so the title must outlive the
// dialog; the action label is copied.
ExportDialog::ExportDialog(const char* windowTitle, const char* actionLabel, const LyricSheet::Options& initial,
                           Action action)
    : Fl_Double_Window(440, 250, windowTitle), mAction(std::move(action)) {
    mpTitle = new Fl_Input(100, 12, 325, 24, "Title:");
    mpTitle->value(initial.title.c_str());
    mpParodyOnly = new Fl_Round_Button(100, 44, 320, 22, "Parody only");
    mpParodyOnly->type(FL_RADIO_BUTTON);
    mpSideBySide = new Fl_Round_Button(100, 66, 320, 22, "Original and parody side by side");
    mpSideBySide->type(FL_RADIO_BUTTON);
    (initial.sideBySide ? mpSideBySide : mpParodyOnly)->setonly();
    mpSyllableCounts = new Fl_Check_Button(100, 94, 320, 22, "Syllable counts in the margin");
    mpSyllableCounts->value(initial.syllableCounts ? 1 : 0);
    mpPaper = new Fl_Choice(100, 124, 120, 24, "Page size:");
    mpPaper->add("A4");
    mpPaper->add("Letter");
    // Compared as text, not by pointer; any name but "Letter" selects A4. Options() relies on the
    // same order, with Letter at index 1.
    mpPaper->value(initial.paper.name == std::string("Letter") ? 1 : 0);
    mpMessageBox = new Fl_Box(12, 156, 416, 44);
    mpMessageBox->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    mpMessageBox->labelcolor(FL_RED);
    mpActionButton = new Fl_Return_Button(200, 210, 130, 28);
    mpActionButton->copy_label(actionLabel);
    mpActionButton->callback([](Fl_Widget*, void* d) { static_cast<ExportDialog*>(d)->Accept(); }, this);
    mpCancelButton = new Fl_Button(338, 210, 90, 28, "Cancel");
    mpCancelButton->callback([](Fl_Widget*, void* d) { static_cast<ExportDialog*>(d)->hide(); }, this);
    end();
    set_modal();
}

LyricSheet::Options ExportDialog::Options() const {
    LyricSheet::Options options;
    options.title = mpTitle->value();
    options.sideBySide = mpSideBySide->value() != 0;
    options.syllableCounts = mpSyllableCounts->value() != 0;
    options.paper = mpPaper->value() == 1 ? PaperSize::Letter() : PaperSize::A4();
    return options;
}

bool ExportDialog::Accept() {
    std::string error;
    // An empty function counts as success, so the dialog just closes.
    if (mAction && !mAction(Options(), error)) {
        mMessage = error;
        // The box keeps only this pointer, so the text has to live in mMessage, and the label is
        // set again after each change to it.
        mpMessageBox->label(mMessage.c_str());
        mpMessageBox->redraw();
        return false;
    }
    mMessage.clear();
    mpMessageBox->label(nullptr);
    hide();
    return true;
}
