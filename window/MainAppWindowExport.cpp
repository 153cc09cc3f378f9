// MainAppWindow: the Export menu of the tool bar: a lyric sheet as a PDF,
// printed, or the parody as plain text.
#include "MainAppWindowParts.h"

#include "ExportCommand.h"
#include "ExportDialog.h"
#include "ExportTarget.h"
#include "LineAnalyzer.h"
#include "SafeFileWriter.h"
#include "SettingKeys.h"
#include "SheetPrinter.h"
#include "SongAnalysis.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>

using namespace window_parts;

namespace {

// The file an export goes to, chosen from `start` with the extension added
// to a bare name. The song's own file is refused with the reason, an
// existing file asked about; "" when the user gave up or declined.
std::string ChooseExportFile(const char* title, const FileChooserStart& start, const char* extension,
                             const std::string& song, std::string& refusal) {
    const char* name = MainAppWindow::Desktop().ChooseLyricsFile(title, true, start);
    if (!name) return "";
    const std::string path = FileChooserStart::FileMeant(name, extension);
    switch (ExportTarget::Judge(path, song)) {
        case ExportTarget::kTheSong:
            refusal = ExportTarget::RefusalOf(path);
            return "";
        case ExportTarget::kExisting:
            if (MainAppWindow::Desktop().Choice((path + "\nalready exists. Replace it?").c_str(), "No", "Replace",
                                                nullptr) != 1)
                return "";
            return path;
        default:
            return path;
    }
}

}  // namespace

void MainAppWindow::setupExportMenu(Fl_Menu_Button* menu) {
    mpExportMenu = menu;
    menu->add("PDF\xE2\x80\xA6", 0, exportPdf_cb, this);
    menu->add("Print\xE2\x80\xA6", 0, print_cb, this);
    menu->add("Plain text\xE2\x80\xA6", 0, exportText_cb, this);
    menu->tooltip("Export the song as a PDF lyric sheet (Ctrl+E), print it (Ctrl+P), or save the parody as plain text");
}

bool MainAppWindow::RenderSheet(const LyricSheet::Options& options, std::string& pdf, std::string& error) {
    AwaitWordLists();  // the sheet's syllable counts
    const LyricsFile::Contents contents = DocumentContents();
    LineAnalyzer analyzer(mSyllableDictionary, &mRhymeDictionary);
    SongAnalysis song(analyzer);
    if (options.syllableCounts) song.SetSong(contents.original, contents.parody);
    LyricSheet sheet = ExportCommand::SheetOf(contents.original, contents.parody, options, &song);
    return sheet.Render(pdf, error);
}

void MainAppWindow::OpenExportDialog(bool print) {
    LyricSheet::Options options;
    options.title = mDocument.Named() ? ExportCommand::TitleOf(mDocument.FileName()) : "Untitled";
    options.paper = PaperSize::FromEnvironment();
    options.sideBySide = mSettings.GetBool(SettingKey::kSheetSideBySide, options.sideBySide);
    options.syllableCounts = mSettings.GetBool(SettingKey::kSheetSyllableCounts, options.syllableCounts);
    auto action = [this, print](const LyricSheet::Options& chosen, std::string& error) {
        KeepSheetChoices(chosen);
        std::string pdf;
        if (!RenderSheet(chosen, pdf, error)) return false;
        if (print) return SheetPrinter(mPrintCommand).Print(pdf, chosen.title, error);
        const std::string song = mDocument.FileName();
        const FileChooserStart start = ExportTarget::Offer(song, "", ".pdf", FileChooserStart::kPdfFilter);
        // A cancelled chooser or a declined question: the dialog stays.
        const std::string path = ChooseExportFile("Export PDF as?", start, ".pdf", song, error);
        if (path.empty()) return false;
        if (SafeFileWriter::Write(path.c_str(), pdf, error)) return true;
        error = "The PDF could not be written to " + path + ": " + error;
        return false;
    };
    mpExportDialog = std::make_unique<ExportDialog>(print ? "Print lyric sheet" : "Export PDF lyric sheet",
                                                    print ? "Print" : "Export PDF\xE2\x80\xA6", options, action);
    mpExportDialog->show();
}

// The sheet's layout choices are kept for the next export or print.
void MainAppWindow::KeepSheetChoices(const LyricSheet::Options& chosen) {
    // A missing key reads as the opposite of the choice, so it is written.
    if (mSettings.GetBool(SettingKey::kSheetSideBySide, !chosen.sideBySide) == chosen.sideBySide &&
        mSettings.GetBool(SettingKey::kSheetSyllableCounts, !chosen.syllableCounts) == chosen.syllableCounts)
        return;
    mSettings.SetBool(SettingKey::kSheetSideBySide, chosen.sideBySide);
    mSettings.SetBool(SettingKey::kSheetSyllableCounts, chosen.syllableCounts);
    SaveSettings();
}

// The parody's file is offered as "song-parody.txt": the song's own name
// with .txt is the song itself, which an export never replaces.
void MainAppWindow::ExportPlainText() {
    const std::string song = mDocument.FileName();
    const FileChooserStart start = ExportTarget::Offer(song, "-parody", ".txt", FileChooserStart::kTextFilter);
    std::string path, refusal;
    for (;;) {
        refusal.clear();
        path = ChooseExportFile("Export the parody as plain text?", start, ".txt", song, refusal);
        if (!path.empty()) break;
        if (refusal.empty()) return;  // cancelled, or the user would not replace the file
        Desktop().Alert(refusal.c_str());
    }
    std::string error;
    if (!SafeFileWriter::Write(path.c_str(), ExportCommand::PlainText(DocumentContents().parody), error))
        Desktop().Alert(("The parody could not be written to " + path + ": " + error).c_str());
}

void MainAppWindow::exportPdf_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenExportDialog(false); }

void MainAppWindow::print_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenExportDialog(true); }

void MainAppWindow::exportText_cb(Fl_Widget*, void* window) { WindowOf(window)->ExportPlainText(); }
