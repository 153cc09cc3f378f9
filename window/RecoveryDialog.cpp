/*
 * Shows the offer's copies in a modal window and records which one the user wants. Row n of the
 * offer is line n + 1 of the list, and Selected turns the list's lines back into rows for the
 * other methods. Recover does not restore anything itself: it stores the row in mChosen and hides
 * the window, for the caller to read through Chosen. Discarding changes the offer, so the list is
 * then filled again from it.
 */
#include "RecoveryDialog.h"

#include "DesktopServices.h"
#include "RecoveryOffer.h"

#include <FL/Fl_Return_Button.H>

namespace {

// The callbacks are registered with the dialog's own `this`, so the cast back from void* must name
// this same class.
RecoveryDialog* DialogOf(void* data) { return static_cast<RecoveryDialog*>(data); }

std::string Copies(size_t n) { return std::to_string(n) + (n == 1 ? " copy" : " copies"); }

}  // namespace

RecoveryDialog::RecoveryDialog(RecoveryOffer& offer, DesktopServices& desktop)
    : Fl_Double_Window(760, 440, "Recover Unsaved Changes"), mOffer(offer), mDesktop(desktop) {
    mpIntro = new Fl_Box(10, 8, 740, 44);
    mpIntro->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    mpList = new Fl_Multi_Browser(10, 56, 740, 300);
    mpList->format_char(0);  // names are shown as they are, "@" too
    mpList->callback([](Fl_Widget*, void* d) { DialogOf(d)->UpdateButtons(); }, this);
    mpList->when(FL_WHEN_CHANGED);
    mpMessageBox = new Fl_Box(10, 360, 740, 32);
    mpMessageBox->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    mpMessageBox->labelcolor(FL_RED);
    mpRecoverButton = new Fl_Return_Button(10, 400, 110, 28, "Recover");
    mpRecoverButton->callback([](Fl_Widget*, void* d) { DialogOf(d)->Recover(); }, this);
    mpFolderButton = new Fl_Button(130, 400, 120, 28, "Open Folder");
    mpFolderButton->callback([](Fl_Widget*, void* d) { DialogOf(d)->OpenFolder(); }, this);
    mpSelectDamagedButton = new Fl_Button(260, 400, 130, 28, "Select Damaged");
    mpSelectDamagedButton->callback([](Fl_Widget*, void* d) { DialogOf(d)->SelectDamaged(); }, this);
    mpDiscardButton = new Fl_Button(400, 400, 140, 28, "Discard Selected");
    mpDiscardButton->callback([](Fl_Widget*, void* d) { DialogOf(d)->DiscardSelected(); }, this);
    mpKeepButton = new Fl_Button(640, 400, 110, 28, "Keep All");
    mpKeepButton->callback([](Fl_Widget*, void* d) { DialogOf(d)->KeepAll(); }, this);
    // Widgets made since the window's constructor became its children; end() stops later ones from
    // joining them.
    end();
    resizable(mpList);
    callback([](Fl_Widget*, void* d) { DialogOf(d)->KeepAll(); }, this);  // the close box and Escape
    set_modal();
    // This comes last because it uses the list, the intro box and the buttons made above.
    Fill();
}

void RecoveryDialog::Fill() {
    mpList->clear();
    for (const RecoveryOffer::Entry& entry : mOffer.Entries()) mpList->add(RecoveryOffer::Label(entry).c_str());
    if (mpList->size() > 0) mpList->select(1);  // the newest
    mIntro = Copies(mOffer.Entries().size()) +
             " of unsaved changes were left by programs that ended without saving. Recover one, or discard "
             "those you do not need; the others are kept and offered again at the next start.";
    // FLTK keeps the label's pointer and not a copy, so the text has to live in a member; the same
    // holds for mMessage in ShowMessage.
    mpIntro->label(mIntro.c_str());
    // Selecting a line from code does not run the list's callback, so the buttons are set by hand.
    UpdateButtons();
}

std::vector<size_t> RecoveryDialog::Selected() const {
    std::vector<size_t> rows;
    for (int line = 1; line <= mpList->size(); line++)
        if (mpList->selected(line)) rows.push_back(static_cast<size_t>(line - 1));
    return rows;
}

void RecoveryDialog::UpdateButtons() {
    std::vector<size_t> rows = Selected();
    // The size is tested first, so rows[0] is read only when there is one.
    bool recoverable = rows.size() == 1 && mOffer.Entries()[rows[0]].state != RecoveryOffer::State::Damaged;
    if (recoverable) mpRecoverButton->activate();
    else mpRecoverButton->deactivate();
    if (rows.empty()) mpDiscardButton->deactivate();
    else mpDiscardButton->activate();
}

void RecoveryDialog::ShowMessage(const std::string& text) {
    mMessage = text;
    mpMessageBox->label(mMessage.c_str());
    mpMessageBox->redraw();
}

bool RecoveryDialog::Recover() {
    std::vector<size_t> rows = Selected();
    // The same test as for the button, since this method is public and can be called while the
    // button is inactive. On false the dialog stays open and mChosen is unchanged.
    if (rows.size() != 1 || mOffer.Entries()[rows[0]].state == RecoveryOffer::State::Damaged) {
        ShowMessage("Select one copy that is not damaged to recover it.");
        return false;
    }
    mChosen = static_cast<int>(rows[0]);
    hide();
    return true;
}

void RecoveryDialog::OpenFolder() {
    // Starts as an empty string, so the message below can be put together even if no reason was
    // written.
    char reason[512] = "";
    if (!mDesktop.OpenUri(("file://" + mOffer.Folder()).c_str(), reason, sizeof reason))
        ShowMessage("Could not open " + mOffer.Folder() + ": " + reason);
}

void RecoveryDialog::SelectDamaged() {
    // Each row is set or cleared, so sound copies the user had selected are deselected and a
    // following discard takes the damaged ones only.
    for (size_t row = 0; row < mOffer.Entries().size(); row++)
        mpList->select(static_cast<int>(row) + 1, mOffer.Entries()[row].state == RecoveryOffer::State::Damaged ? 1 : 0);
    UpdateButtons();
}

// Discarding loses those changes for good, so it is asked first.
void RecoveryDialog::DiscardSelected() {
    std::vector<size_t> rows = Selected();
    if (rows.empty()) return;
    std::string question = "Discard " + Copies(rows.size()) + "? The unsaved changes in " +
                           (rows.size() == 1 ? "it" : "them") + " are lost.";
    // Only answer 1, the Discard button, goes on; any other answer leaves the offer as it was.
    if (mDesktop.Choice(question.c_str(), "Cancel", "Discard", nullptr) != 1) return;
    std::string error;
    bool discarded = mOffer.Discard(rows, error);
    // Done after a failure too, as some copies may be gone. The numbers in `rows` belong to the
    // old list and must not be used from here on.
    Fill();
    if (!discarded) ShowMessage("Some copies were not discarded:\n" + error);
    else ShowMessage("");
    // With no copy left there is nothing to choose, so the dialog closes with mChosen at -1.
    if (mOffer.Empty()) KeepAll();
}

void RecoveryDialog::KeepAll() {
    mChosen = -1;
    hide();
}
