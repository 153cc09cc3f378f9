// MainAppWindow: the document's file on disk. Its stamp (DiskFileStamp) is
// remembered when it is opened and saved; before a Save, and when the
// window gets the focus back, a different stamp means another program (or
// another window) wrote the file meanwhile, and the user is asked before
// anything is overwritten. A read-only file is never replaced silently.
#include "MainAppWindowParts.h"

#include "DesktopServices.h"
#include "PreviousVersion.h"
#include "RecoveryStore.h"

#include <FL/Fl.H>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace window_parts;

namespace {

enum { kCancel = 0, kReload = 1, kOverwrite = 2 };

// `recovered`: the document came from a recovery copy that cannot vouch
// for the file (it changed after the copy, or the copy is dated ahead).
std::string ChangedQuestion(const Document& document, bool saving, bool recovered = false) {
    std::string question = recovered
                               ? "The recovered text was to be saved as\n" + document.FileName() +
                                     "\nbut this file has changed since the recovery copy was made.\n"
                               : document.FileName() + " has been changed by another program since it was opened.\n";
    if (saving) return question + "Overwrite it, or reload it (your changes are kept in a recovery copy)?";
    return question + (document.Changed() ? "Reload it (your changes are kept in a recovery copy)?" : "Reload it?");
}

}  // namespace

void MainAppWindow::RememberDiskState() {
    mDiskStamp = mDocument.Named() ? DiskFileStamp::Of(mDocument.FileName()) : DiskFileStamp();
    mAskedStamp = DiskFileStamp();
}

// Before writing the document's own file: asks when another program changed
// it, and when it is read-only. False when the save is not to go on.
bool MainAppWindow::MaySaveOverDisk(bool overwriteAgreed) {
    const DiskFileStamp now = DiskFileStamp::Of(mDocument.FileName());
    // A file removed meanwhile is simply written again, as it was promised.
    if (!overwriteAgreed && now.Exists() && now != mDiskStamp) {
        mAskedStamp = now;
        // A named document whose file was never seen is a recovered one (RestoreRecoveryCopy).
        const bool recovered = !mDiskStamp.Known();
        int answer = Desktop().CautiousChoice(ChangedQuestion(mDocument, true, recovered).c_str(), "&Cancel", "&Reload",
                                              "&Overwrite");
        if (answer == kReload) ReloadFromDisk();
        if (answer != kOverwrite) return false;
    }
    if (now.ReadOnly()) {
        std::string question = mDocument.FileName() + " is read-only.\nSave anyway?";
        if (Desktop().Choice(question.c_str(), "Cancel", "Save Anyway", nullptr) != 1) return false;
    }
    return true;
}

void MainAppWindow::diskCheck_cb(void* window) { WindowOf(window)->CheckDiskOnFocus(); }

// Asked once for each change: an answer of "Ignore" stands until the file
// changes again (the save still asks before overwriting it).
void MainAppWindow::CheckDiskOnFocus() {
    if (!mDocument.Named() || Fl::modal()) return;
    const DiskFileStamp now = DiskFileStamp::Of(mDocument.FileName());
    if (!now.Exists() || now == mDiskStamp || now == mAskedStamp) return;
    mAskedStamp = now;
    if (Desktop().CautiousChoice(ChangedQuestion(mDocument, false).c_str(), "&Ignore", "&Reload", nullptr) == 1)
        ReloadFromDisk();
}

// The file as it is on disk now. What the window showed goes to a recovery
// copy that stays to be offered at the next start, changed or not: the
// file no longer holds it, and a reload cannot be undone.
void MainAppWindow::ReloadFromDisk() {
    std::string error;
    if (!KeepChangesInRecoveryCopy(error)) {
        Desktop().Alert(("Could not keep the text shown in a recovery copy:\n" + error +
                         "\nThe file was not reloaded; your text is still here.")
                            .c_str());
        return;
    }
    const std::string kept = mpRecovery->CopyPath();
    mpRecovery->Release();
    mDocument.SetChanged(false);
    const std::string path = mDocument.FileName();
    OpenFile(path.c_str());
    Desktop().Message(("The text the window showed before the reload is kept in the recovery copy\n" + kept +
                       "\nIt is offered when the program starts next.")
                          .c_str());
}

bool MainAppWindow::KeepChangesInRecoveryCopy(std::string& error) {
    RecoveryFile::Copy copy;
    copy.documentName = mDocument.FileName();
    copy.savedAt = static_cast<long long>(time(nullptr));
    copy.contents = DocumentContents();
    Fl::remove_timeout(recoveryTimer_cb, this);
    mDocument.RecoveryCopyTaken();
    return mpRecovery->Write(copy, error);
}

// A copy beside the file at its opening: a save of it did not finish.
void MainAppWindow::TellOfUnfinishedSave() {
    const std::string previous = PreviousVersion::BesidePath(mDocument.FileName());
    if (!DiskFileStamp::Of(previous).Exists()) return;
    Desktop().Message(("A save of\n" + mDocument.FileName() +
                       "\ndid not finish. The file shown may hold the new text cut short; the version before that "
                       "save is kept in\n" +
                       previous + "\nThe newer text, if it was not saved, is offered as a recovery copy at start.")
                          .c_str());
}
