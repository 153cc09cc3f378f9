// MainAppWindow: the title, the changed mark and the document commands.
#include "MainAppWindowParts.h"

#include "SongMeter.h"

#include "FileManip.h"
#include "LyricsFile.h"
#include "RecoveryStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

using namespace window_parts;

// ---------------------------------------------------------------- title and changed flag

void MainAppWindow::SetWindowTitle(const char* fileName) {
    mTitle = std::string(kTitle) + " - " + (fileName ? fileName : "unnamed");
    if (mFileChanged) mTitle += "*";
    copy_label(mTitle.c_str());
}

void MainAppWindow::MarkFileChanged() {
    ScheduleRecoveryCopy();  // after every change, not only the first
    if (mFileChanged) return;
    mFileChanged = true;
    SetWindowTitle(mpFileName);
}

void MainAppWindow::MarkFileUnchanged() {
    if (!mFileChanged) return;
    mFileChanged = false;
    SetWindowTitle(mpFileName);
}

void MainAppWindow::MarkPanesSaved() {
    mpOriginalEditor->MarkSavePoint();
    mpParodyEditor->MarkSavePoint();
}

bool MainAppWindow::PanesAsSaved() {
    return mpOriginalEditor->IsAtSavePoint() && mpParodyEditor->IsAtSavePoint();
}

// ---------------------------------------------------------------- document commands

int MainAppWindow::CheckSave() {
    if (!mFileChanged) return 0;
    int answer = Desktop().Choice("The current file has not been saved.\nWould you like to save it now?", "Cancel",
                                  "Save", "Don't Save");
    switch (answer) {
        case 1:
            if (SaveFile() == 1) return 1;
            mFileChanged = false;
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
    DiscardRecoveryCopy();
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor}) {
        editor->mSelectStart = editor->mSelectEnd = -1;  // the selected characters go too
        editor->DeleteAllText();
        editor->EmptyUndoStack();
    }
    mpOriginalEditor->ResyncPair();
    if (mpSongMeter) mpSongMeter->Reload();
    free(mpFileName);
    mpFileName = nullptr;
    ClearLine(mOriginalLine);
    ClearLine(mParodyLine);
    mFileFrame = LyricsFile::Contents();
    mFileChanged = false;
    MarkPanesSaved();
    SetWindowTitle(nullptr);
    return 0;
}

void MainAppWindow::NewFile() { ClearDocument(); }

void MainAppWindow::OpenFile(const char* path) {
    std::string chosen = path ? path : "";  // the caller's string may be freed on the way
    if (ClearDocument() == 1) return;
    if (!path) {
        const char* name = Desktop().ChooseFile("Open file?", false);
        if (!name) return;
        chosen = name;
    }
    path = chosen.c_str();
    LyricsFile::Contents contents;
    std::string error;
    size_t bytes = 0;
    if (!LyricsFile::Read(path, contents, error, &bytes)) {
        Desktop().Alert(("Error -- could not open file.\n" + std::string(path) + "\n" + error).c_str());
        return;
    }
    if (bytes == 0) return;  // an empty file leaves the new, unnamed document

    mpFileName = strdup(path);
    LoadPanes(contents.original, contents.parody);
    KeepFileFrame(contents);
    mFileChanged = false;
    MarkPanesSaved();
    SetWindowTitle(mpFileName);
    AddRecentFile(mpFileName);
    TellWhatWasChangedOnOpening(contents);
}

// What the file holds beside the panes goes back into it on saving.
void MainAppWindow::KeepFileFrame(const LyricsFile::Contents& contents) {
    mFileFrame = contents;
    mFileFrame.original.clear();
    mFileFrame.parody.clear();
}

void MainAppWindow::TellWhatWasChangedOnOpening(const LyricsFile::Contents& contents) {
    if (!contents.hasSections)
        Desktop().Message((std::string(mpFileName) +
                           "\nhas no <ORIGINAL> or <PARODY> tag, so all of its text is shown in the original "
                           "pane. Saving writes it as a lyrics file.")
                              .c_str());
    if (contents.nulBytes > 0)
        Desktop().Message((std::string(mpFileName) + "\nholds " + std::to_string(contents.nulBytes) +
                           " NUL byte(s), which cannot be shown; each is shown as \"" + LyricsFile::kNulMark +
                           "\" and saved that way.")
                              .c_str());
}

// A file named on the command line that does not exist yet names a new,
// empty document, as editors do: the user is told, and the first Save
// creates the file. Any other file opens as through the Open button.
void MainAppWindow::OpenFromCommandLine(const char* path) {
    struct stat info;
    if (stat(path, &info) == 0 || errno != ENOENT) {
        OpenFile(path);
        return;
    }
    if (ClearDocument() == 1) return;
    mpFileName = strdup(path);
    SetWindowTitle(mpFileName);
    Desktop().Alert(("The file " + std::string(path) + " does not exist.\nIt will be created when you save.").c_str());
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
}

static std::string PaneText(const Fl_RichTextDisplay* pane) {
    std::string text;
    for (const Character* c = pane->mpFirstChar; c; c = c->mpNext) c->AppendBytes(text);  // whole characters
    return text;
}

// The document as a whole file: the panes in the frame of the file they came from.
LyricsFile::Contents MainAppWindow::DocumentContents() const {
    LyricsFile::Contents contents = mFileFrame;
    contents.original = PaneText(mpOriginalEditor);
    contents.parody = PaneText(mpParodyEditor);
    return contents;
}

bool MainAppWindow::WriteFile(const char* path) {
    std::string error;
    bool written = LyricsFile::Write(path, DocumentContents(), error);
    if (!written)
        Desktop().Alert(("Error -- could not save file.\n" + std::string(path) + "\n" + error).c_str());
    return written;
}

static bool MayOverwrite(const char* path) {
    return !FileManip::FileExists(path) ||
           MainAppWindow::Desktop().Choice("That filename already exists. Overwrite?", "No", "Yes", nullptr) == 1;
}

int MainAppWindow::SaveFile() {
    if (!mpFileName) {
        const char* name = Desktop().ChooseFile("Save file as?", true);
        if (name) {
            mpFileName = strdup(name);
            AddRecentFile(mpFileName);
        }
        if (!mpFileName) return 1;
        if (!MayOverwrite(mpFileName)) {
            free(mpFileName);
            mpFileName = nullptr;
            return 1;
        }
    } else if (!mFileChanged) {
        return 1;  // an unchanged named document is not rewritten
    }
    return WriteDocument();
}

int MainAppWindow::SaveAs() {
    for (;;) {
        const char* name = Desktop().ChooseFile("Save file as?", true);
        if (!name) return 1;  // the document keeps its name
        std::string chosen = name;
        AddRecentFile(chosen.c_str());
        // The name is taken only once overwriting is agreed, so that a later
        // Save cannot write over a file the user declined to overwrite.
        if (!MayOverwrite(chosen.c_str())) continue;
        free(mpFileName);
        mpFileName = strdup(chosen.c_str());
        break;
    }
    return WriteDocument();
}

// Writes the document under its name; the title shows the name either way,
// and the changed mark stays when the write failed.
int MainAppWindow::WriteDocument() {
    bool written = WriteFile(mpFileName);
    if (written) {
        mFileChanged = false;
        MarkPanesSaved();
        DiscardRecoveryCopy();
        mpRecovery->RemoveDeclined();
    }
    SetWindowTitle(mpFileName);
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
