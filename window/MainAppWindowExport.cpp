// MainAppWindow: the Export menu of the tool bar: a lyric sheet as a PDF,
// printed, or the parody as plain text.
#include "MainAppWindowParts.h"

#include "ExportCommand.h"
#include "ExportDialog.h"
#include "LineAnalyzer.h"
#include "SafeFileWriter.h"
#include "SheetPrinter.h"
#include "SongAnalysis.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>

using namespace window_parts;

namespace {

// "song" becomes "song.pdf": a name typed without an extension gets one.
std::string WithExtension(std::string path, const char* extension) {
    size_t slash = path.find_last_of('/');
    if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) path += extension;
    return path;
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
    auto action = [this, print](const LyricSheet::Options& chosen, std::string& error) {
        std::string pdf;
        if (!RenderSheet(chosen, pdf, error)) return false;
        if (print) return SheetPrinter(mPrintCommand).Print(pdf, chosen.title, error);
        const char* name = Desktop().ChooseFile("Export PDF as?", true);
        if (!name) return false;  // chooser cancelled: the dialog stays
        const std::string path = WithExtension(name, ".pdf");
        if (SafeFileWriter::Write(path.c_str(), pdf, error)) return true;
        error = "The PDF could not be written to " + path + ": " + error;
        return false;
    };
    mpExportDialog = std::make_unique<ExportDialog>(print ? "Print lyric sheet" : "Export PDF lyric sheet",
                                                    print ? "Print" : "Export PDF\xE2\x80\xA6", options, action);
    mpExportDialog->show();
}

void MainAppWindow::ExportPlainText() {
    const char* name = Desktop().ChooseFile("Export the parody as plain text?", true);
    if (!name) return;
    const std::string path = WithExtension(name, ".txt");
    std::string error;
    if (!SafeFileWriter::Write(path.c_str(), ExportCommand::PlainText(DocumentContents().parody), error))
        Desktop().Alert(("The parody could not be written to " + path + ": " + error).c_str());
}

void MainAppWindow::exportPdf_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenExportDialog(false); }

void MainAppWindow::print_cb(Fl_Widget*, void* window) { WindowOf(window)->OpenExportDialog(true); }

void MainAppWindow::exportText_cb(Fl_Widget*, void* window) { WindowOf(window)->ExportPlainText(); }
