// MainAppWindow: recovery copies. While the document has unsaved changes a
// copy of it is written a few seconds after the last change (and at least
// every half minute while changes go on); Save, Close and Exit remove it.
// At start, copies left by programs that ended without that are offered.
#include "MainAppWindowParts.h"

#include "RecoveredDocument.h"
#include "RecoveryOffer.h"
#include "RecoveryStore.h"

#include <FL/Fl.H>

#include <ctime>

using namespace window_parts;

namespace {

std::string NameOf(const std::string& documentName) { return documentName.empty() ? "unnamed" : documentName; }

}  // namespace

void MainAppWindow::ScheduleRecoveryCopy() {
    const double delay = mDocument.RecoveryDelayAfterChange(Document::Clock::now());
    Fl::remove_timeout(recoveryTimer_cb, this);
    Fl::add_timeout(delay, recoveryTimer_cb, this);
}

void MainAppWindow::recoveryTimer_cb(void* window) { WindowOf(window)->WriteRecoveryCopy(); }

void MainAppWindow::WriteRecoveryCopy() {
    if (!mDocument.RecoveryCopyDue()) return;
    mDocument.RecoveryCopyTaken();
    RecoveryFile::Copy copy;
    copy.documentName = mDocument.FileName();
    copy.savedAt = static_cast<long long>(time(nullptr));
    copy.contents = DocumentContents();
    std::string error;
    if (mpRecovery->Write(copy, error)) {
        mRecoveryFailed = false;
        return;
    }
    // A full disk fails every copy: the user hears of it once, not at every key.
    if (mRecoveryFailed) return;
    mRecoveryFailed = true;
    Desktop().Alert(("Could not write a recovery copy of " + NameOf(copy.documentName) + ":\n" + error +
                     "\nThe changes are still here; save them to keep them.")
                        .c_str());
}

void MainAppWindow::DiscardRecoveryCopy() {
    Fl::remove_timeout(recoveryTimer_cb, this);
    mDocument.RecoveryCopyTaken();
    mpRecovery->Remove();
}

// One copy is offered with a question, as it always was; more, or a
// damaged one, in one list, so that many copies are not many questions and
// damaged ones can be discarded.
void MainAppWindow::OfferRecovery() {
    RecoveryOffer offer(*mpRecovery);
    if (offer.Empty()) return;
    const RecoveryOffer::Entry& first = offer.Entries()[0];
    if (offer.Entries().size() == 1 && first.state != RecoveryOffer::State::Damaged) {
        const std::string name = NameOf(first.copy.documentName);
        const std::string when = RecoveryOffer::LocalTime(first.copy.savedAt);
        std::string question = first.previousVersion ? "A save of " + name + " at " + when +
                                                           " did not finish. Recover the version from before that save?"
                                                     : "Recover unsaved changes to " + name + " from " + when + "?";
        const std::string note = RecoveredDocument::Note(first.copy);
        if (!note.empty()) question += "\n" + note;
        if (Desktop().Choice(question.c_str(), "No", "Recover", nullptr) == 1)
            RestoreRecoveryCopy(first.copyPath, first.copy);
        else mpRecovery->Decline(first.copyPath);
        return;
    }
    int row = Desktop().ChooseRecovery(offer);
    if (row < 0 || static_cast<size_t>(row) >= offer.Entries().size()) return;  // all are kept
    const RecoveryOffer::Entry& chosen = offer.Entries()[static_cast<size_t>(row)];
    if (chosen.state != RecoveryOffer::State::Damaged) RestoreRecoveryCopy(chosen.copyPath, chosen.copy);
}

// Shows the copy as the changed document it was, under its own name; the
// copy becomes this window's own until the document is saved or closed.
bool MainAppWindow::RestoreRecoveryCopy(const std::string& path, const RecoveryFile::Copy& copy) {
    if (ClearDocument() == 1) return false;
    LoadPanes(copy.contents.original, copy.contents.parody);
    KeepFileFrame(copy.contents);
    mDocument.SetFileName(RecoveredDocument::NameToTake(copy));
    mDiskStamp = RecoveredDocument::StampToTake(copy);
    mDocument.SetChanged(true);
    SetWindowTitle(mDocument.FileName().c_str());
    mpRecovery->Adopt(path);
    return true;
}
