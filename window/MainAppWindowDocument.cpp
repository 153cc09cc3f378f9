// MainAppWindow: the title, the changed mark and the document commands.
#include "MainAppWindowParts.h"

#include "SongMeter.h"

#include "DocumentPath.h"
#include "FileManip.h"
#include "LyricsFile.h"
#include "PreviousVersion.h"
#include "RecoveryStore.h"
#include "SafeFileWriter.h"

#include <FL/Fl.H>

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>

using namespace window_parts;

// ---------------------------------------------------------------- title and changed flag

void MainAppWindow::SetWindowTitle(const char* fileName) {
    mTitle = std::string(kTitle) + " - " + (fileName && *fileName ? fileName : "unnamed");
    if (mDocument.Changed()) mTitle += "*";
    copy_label(mTitle.c_str());
}

void MainAppWindow::MarkFileChanged() {
    ScheduleRecoveryCopy();  // after every change, not only the first
    if (mDocument.Changed()) return;
    mDocument.SetChanged(true);
    SetWindowTitle(mDocument.FileName().c_str());
}

void MainAppWindow::MarkFileUnchanged() {
    if (!mDocument.Changed()) return;
    mDocument.SetChanged(false);
    SetWindowTitle(mDocument.FileName().c_str());
}

void MainAppWindow::MarkPanesSaved() {
    mpOriginalEditor->MarkSavePoint();
    mpParodyEditor->MarkSavePoint();
    mDocument.MarkSavePoint();
}

bool MainAppWindow::PanesAsSaved() {
    return mpOriginalEditor->IsAtSavePoint() && mpParodyEditor->IsAtSavePoint() && ThemeAsSaved();
}

// ---------------------------------------------------------------- document commands

int MainAppWindow::CheckSave() {
    if (!mDocument.Changed()) return 0;
    int answer = Desktop().Choice("The current file has not been saved.\nWould you like to save it now?", "Cancel",
                                  "Save", "Don't Save");
    switch (answer) {
        case 1:
            if (SaveFile() == 1) return 1;
            mDocument.SetChanged(false);
            return 0;
        case 2:
            return 0;
        default:
            return 1;
    }
}

// Empties both panes after the unsaved-changes prompt; 1 when cancelled.
int MainAppWindow::ClearDocument() {
    if (CheckSave() == 1) return 1;
    EmptyDocument();
    return 0;
}

// The document and its recovery copy go; no questions asked.
void MainAppWindow::EmptyDocument() {
    DiscardRecoveryCopy();
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor}) {
        editor->mSelectStart = editor->mSelectEnd = -1;  // the selected characters go too
        editor->DeleteAllText();
        editor->EmptyUndoStack();
    }
    mpOriginalEditor->ResyncPair();
    if (mpSongMeter) mpSongMeter->Reload();
    UpdateStatusLine();
    ClearLine(mOriginalLine);
    ClearLine(mParodyLine);
    mDocument.Clear();
    ShowThemeOfFrame();
    for (Fl_RichTextDisplay* panel : {TopRhymes(), BotRhymes()}) {  // the last song's rhymes answer nothing here
        if (!panel) continue;
        ShowListing(panel, "", {});
        ShownIn(panel) = {};
    }
    mDiskStamp = mAskedStamp = DiskFileStamp();
    MarkPanesSaved();
    SetWindowTitle(nullptr);
}

void MainAppWindow::NewFile() { ClearDocument(); }

// The current document goes only once the new file has been read: a
// cancelled chooser or a failed read keeps it, and its recovery copy.
void MainAppWindow::OpenFile(const char* path) {
    std::string chosen = path ? path : "";  // the caller's string may be freed on the way
    if (CheckSave() == 1) return;
    if (!path) {
        const char* name = Desktop().ChooseLyricsFile("Open file?", false, ChooserStart(false));
        if (!name) return;
        chosen = name;
    }
    chosen = DocumentPath::Absolute(chosen);
    path = chosen.c_str();
    SafeFileWriter::RemoveStaleTemporaries(chosen);         // left by a save that was killed
    const DiskFileStamp stamp = DiskFileStamp::Of(chosen);  // before reading: a later change is then seen
    LyricsFile::Contents contents;
    std::string error;
    size_t bytes = 0;
    if (!LyricsFile::Read(path, contents, error, &bytes)) {
        Desktop().Alert(("Error -- could not open file.\n" + std::string(path) + "\n" + error).c_str());
        return;
    }
    EmptyDocument();
    if (bytes == 0) contents.hasSections = true;  // an empty file is an empty lyrics file, under its name

    mDocument.SetFileName(path);
    LoadPanes(contents.original, contents.parody);
    KeepFileFrame(contents);
    mDocument.SetChanged(false);
    mDiskStamp = stamp;
    mAskedStamp = DiskFileStamp();
    MarkPanesSaved();
    SetWindowTitle(path);
    AddRecentFile(path);
    TellWhatWasChangedOnOpening(contents);
    TellOfUnfinishedSave();
}

// What the file holds beside the panes goes back into it on saving.
void MainAppWindow::KeepFileFrame(const LyricsFile::Contents& contents) {
    mDocument.KeepFrame(contents);
    ShowThemeOfFrame();
}

void MainAppWindow::TellWhatWasChangedOnOpening(const LyricsFile::Contents& contents) {
    if (!contents.hasSections)
        Desktop().Message((mDocument.FileName() +
                           "\nhas no <ORIGINAL> or <PARODY> tag, so all of its text is shown in the original "
                           "pane. Saving writes it as a lyrics file.")
                              .c_str());
    if (contents.nulBytes > 0)
        Desktop().Message((mDocument.FileName() + "\nholds " + std::to_string(contents.nulBytes) +
                           " NUL byte(s), which cannot be shown; each is shown as \"" + LyricsFile::kNulMark +
                           "\" and saved that way.")
                              .c_str());
}

// A file named on the command line that does not exist yet names a new,
// empty document, as editors do: the user is told, and the first Save
// creates the file. Any other file opens as through the Open button.
void MainAppWindow::OpenFromCommandLine(const char* given) {
    const std::string path = DocumentPath::Absolute(given);
    struct stat info;
    if (stat(path.c_str(), &info) == 0 || errno != ENOENT) {
        OpenFile(path.c_str());
        return;
    }
    if (ClearDocument() == 1) return;
    mDocument.SetFileName(path);
    RememberDiskState();
    SetWindowTitle(path.c_str());
    Desktop().Alert(("The file " + path + " does not exist.\nIt will be created when you save.").c_str());
}

// Fills both emptied panes, shows their tops with the cursor there and
// styles the first lines.
void MainAppWindow::LoadPanes(const std::string& original, const std::string& parody) {
    mpOriginalEditor->AddText(original.c_str());
    mpParodyEditor->AddText(parody.c_str());
    // Text put in without undo records: no undo reaches the text before it.
    mpOriginalEditor->EmptyUndoStack();
    mpParodyEditor->EmptyUndoStack();
    mpSongMeter->Reload();
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor}) {
        editor->MoveTextCursor(static_cast<Character*>(nullptr));
        editor->mCursorPlacement = Fl_RichTextDisplay::CURSOR_NORMAL;
        editor->ScrollToVisible(editor->mpFirstChar);
        editor->redraw();
    }
    mpOriginalEditor->ResyncPair();
    StyleCurrentLine();
    UpdateStatusLine();
}

// The document as a whole file: the panes in the frame of the file they came from.
LyricsFile::Contents MainAppWindow::DocumentContents() const {
    return mDocument.WithPanes(mpOriginalEditor->Text(), mpParodyEditor->Text());
}

// A file written in place keeps its previous bytes elsewhere while the new
// ones go in (PreviousVersion), and the new text is in the recovery copy:
// after a crash in the middle both versions are there to be had.
bool MainAppWindow::WriteFile(const char* path) {
    std::string error, bytes;
    // A song too large to open again is refused before a byte is written.
    if (!LyricsFile::ComposeReadable(DocumentContents(), bytes, error)) {
        Desktop().Alert(("Error -- could not save file.\n" + std::string(path) + "\n" + error).c_str());
        return false;
    }
    PreviousVersion previous(
        path, [this](const std::string& document, const std::string& bytes, std::string& at, std::string& why) {
            return mpRecovery->KeepPreviousVersion(document, bytes, at, why);
        });
    auto keep = [this, &previous](const std::string& bytes, std::string& why) {
        std::string unused;
        if (mDocument.Changed()) KeepChangesInRecoveryCopy(unused);  // should it fail, the old version is still kept
        return previous.Keep(bytes, why);
    };
    bool written = SafeFileWriter::Write(path, bytes, error, SafeFileWriter::kMayWriteInPlace, keep);
    previous.Finish(written);
    if (!written) {
        std::string text = "Error -- could not save file.\n" + std::string(path) + "\n" + error;
        if (!previous.Where().empty()) text += "\nThe version before this save is kept in\n" + previous.Where();
        Desktop().Alert(text.c_str());
    }
    return written;
}

// The song's folder and name; for a song not yet saved, the folder of the
// song used last, so that the chooser does not start somewhere unrelated.
FileChooserStart MainAppWindow::ChooserStart(bool withName) const {
    if (mDocument.Named()) return FileChooserStart::For(mDocument.FileName().c_str(), withName);
    return FileChooserStart::For(mRecentFiles.mCount > 0 ? mRecentFiles.mpItems[0] : nullptr, false);
}

static bool MayOverwrite(const char* path) {
    return !FileManip::FileExists(path) ||
           MainAppWindow::Desktop().Choice("That filename already exists. Overwrite?", "No", "Yes", nullptr) == 1;
}

int MainAppWindow::SaveFile() {
    if (!mDocument.Named()) {
        const char* name = Desktop().ChooseLyricsFile("Save file as?", true, ChooserStart(true));
        if (!name) return 1;
        const std::string chosen = FileChooserStart::FileMeant(DocumentPath::Absolute(name), ".txt");
        if (!MayOverwrite(chosen.c_str())) return 1;
        mDocument.SetFileName(chosen);
        return WriteDocument(true);
    }
    // An unchanged named document is not rewritten, unless its file is
    // still to be made (a new name given on the command line).
    if (!mDocument.Changed() && DiskFileStamp::Of(mDocument.FileName()).Exists()) return 1;
    return WriteDocument();
}

int MainAppWindow::SaveAs() {
    for (;;) {
        const char* name = Desktop().ChooseLyricsFile("Save file as?", true, ChooserStart(true));
        if (!name) return 1;  // the document keeps its name
        std::string chosen = FileChooserStart::FileMeant(DocumentPath::Absolute(name), ".txt");
        // The name is taken only once overwriting is agreed, so that a later
        // Save cannot write over a file the user declined to overwrite.
        if (!MayOverwrite(chosen.c_str())) continue;
        mDocument.SetFileName(chosen);
        break;
    }
    return WriteDocument(true);
}

// Writes the document under its name; the title shows the name either way,
// and the changed mark stays when the write failed. The recent list takes
// the name once the file is written.
int MainAppWindow::WriteDocument(bool overwriteAgreed) {
    if (!MaySaveOverDisk(overwriteAgreed)) {
        SetWindowTitle(mDocument.FileName().c_str());
        return 1;
    }
    bool written = WriteFile(mDocument.FileName().c_str());
    if (written) {
        mDocument.SetChanged(false);
        RememberDiskState();
        AddRecentFile(mDocument.FileName().c_str());
        MarkPanesSaved();
        DiscardRecoveryCopy();
        mpRecovery->RemoveDeclined();
    }
    SetWindowTitle(mDocument.FileName().c_str());
    return written ? 0 : 1;
}

void MainAppWindow::HandleExit() {
    if (CheckSave() == 1) return;
    DiscardRecoveryCopy();
    SaveConfig();
    Desktop().Exit(0);
}

void MainAppWindow::fileNew_cb(Fl_Widget*, void* window) { WindowOf(window)->NewFile(); }
void MainAppWindow::fileClose_cb(Fl_Widget*, void* window) { WindowOf(window)->NewFile(); }
void MainAppWindow::fileOpen_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenFile(nullptr); }
void MainAppWindow::fileSave_cb(Fl_Widget*, void* window) { WindowOf(window)->SaveFile(); }
void MainAppWindow::fileSaveAs_cb(Fl_Widget*, void* window) { WindowOf(window)->SaveAs(); }
void MainAppWindow::fileExit_cb(Fl_Widget*, void* window) { WindowOf(window)->HandleExit(); }
void MainAppWindow::windowClose_cb(Fl_Widget*, void* window) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    WindowOf(window)->HandleExit();
}
