// The Export menu of the window: the PDF lyric sheet through its dialog and
// the file chooser, printing through a stand-in for the spooler's `lp`,
// and the parody as plain text.
#include "AppTestSupport.h"
#include "ExportDialog.h"

#include <FL/Fl.H>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ExportWindowTest : public AppTest {
protected:
    // Ctrl+key as FLTK delivers it: to the focused pane, which declines it, then the window.
    void PressCtrl(int key) {
        w->show();
        Fl::focus(w->ParodyEditor());
        Fl::e_keysym = key;
        Fl::e_state = FL_CTRL;
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
        Fl::handle(FL_KEYBOARD, w);
    }
    std::string PdfText(const std::string& path) {
        std::string out;
        if (FILE* p = popen(("pdftotext -layout -enc UTF-8 '" + path + "' - 2>&1").c_str(), "r")) {
            char buf[4096];
            while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
            pclose(p);
        }
        return out;
    }
    // A stand-in for `lp` that keeps the file it is given and its job name, or complains.
    std::string FakeLp(bool works) {
        std::string script = works ? "#!/bin/sh\n[ \"$1\" = -t ] && printf '%s' \"$2\" > '" + mFolder / "job" +
                                         "' && cp \"$4\" '" + mFolder / "printed.pdf" + "'\n"
                                   : "#!/bin/sh\necho 'lp: Error - no default destination available.' >&2\nexit 1\n";
        std::string path = mFolder.Put("lp", script);
        chmod(path.c_str(), 0755);
        return path;
    }
    static std::string FileText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::string kOriginal = "Twinkle, twinkle, little star,\nHow I wonder what you are!";
    const std::string kParody = "Sparkle, sparkle, coffee cup,\nWhen the day\u2019s still dragging on, caf\u00e9";
};

TEST_F(ExportWindowTest, CtrlEExportsThePdfWithTheChosenOptions) {
    Load(kOriginal, kParody);
    PressCtrl('e');
    ExportDialog* dialog = w->mpExportDialog.get();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->shown());
    EXPECT_STREQ("loaded", dialog->mpTitle->value()) << "the file's name";
    EXPECT_EQ(1, dialog->mpParodyOnly->value());
    dialog->mpTitle->value("The Cup");
    dialog->mpSideBySide->setonly();
    dialog->mpSyllableCounts->value(1);
    mDesktop.files = {mFolder / "cup"};
    ASSERT_TRUE(dialog->Accept()) << dialog->Message();
    EXPECT_FALSE(dialog->shown());
    std::string text = PdfText(mFolder / "cup.pdf");
    for (const char* expected : {"The Cup", "Original", "Parody", "How I wonder what you are!", "day\u2019s still",
                                 "caf\u00e9", "7   Sparkle, sparkle, coffee cup,"})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected << " in " << text;
}

TEST_F(ExportWindowTest, ACancelledChooserOrAnUnwritablePathKeepsTheDialogOpen) {
    Load(kOriginal, kParody);
    w->exportPdf_cb(nullptr, w);
    ExportDialog* dialog = w->mpExportDialog.get();
    ASSERT_NE(nullptr, dialog);
    mDesktop.files = {""};
    EXPECT_FALSE(dialog->Accept());
    EXPECT_TRUE(dialog->shown());
    EXPECT_EQ("", dialog->Message());

    mDesktop.files = {mFolder / "no/such/folder/cup.pdf"};
    EXPECT_FALSE(dialog->Accept());
    EXPECT_TRUE(dialog->shown());
    EXPECT_NE(std::string::npos,
              dialog->Message().find("could not be written to " + mFolder / "no/such/folder/cup.pdf"))
        << dialog->Message();
    EXPECT_TRUE(mDesktop.alerts.empty());
}

TEST_F(ExportWindowTest, PrintHandsTheSheetToLp) {
    Load(kOriginal, kParody);
    w->mPrintCommand = FakeLp(true);
    PressCtrl('p');
    ExportDialog* dialog = w->mpExportDialog.get();
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(dialog->Accept()) << dialog->Message();
    EXPECT_EQ("loaded", FileText(mFolder / "job"));
    EXPECT_NE(std::string::npos, PdfText(mFolder / "printed.pdf").find("Sparkle, sparkle, coffee cup,"));

    struct Case {
        std::string command;
        const char* message;
    } cases[] = {{FakeLp(false), "no default destination"}, {mFolder / "missing-lp", "cups-client"}};
    for (const Case& c : cases) {
        w->mPrintCommand = c.command;
        w->print_cb(nullptr, w);
        dialog = w->mpExportDialog.get();
        EXPECT_FALSE(dialog->Accept());
        EXPECT_TRUE(dialog->shown());
        EXPECT_NE(std::string::npos, dialog->Message().find(c.message)) << dialog->Message();
    }
}

TEST_F(ExportWindowTest, PlainTextIsTheParodyAlone) {
    Load(kOriginal, kParody + "\n\n");
    mDesktop.files = {mFolder / "cup"};
    w->exportText_cb(nullptr, w);
    EXPECT_EQ(kParody + "\n", FileText(mFolder / "cup.txt"));

    mDesktop.files = {mFolder / "no/such/cup.txt"};
    w->exportText_cb(nullptr, w);
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_NE(std::string::npos, mDesktop.alerts[0].find("could not be written")) << mDesktop.alerts[0];
}

// An export holds less than the song: the song's own file, under any of
// its names, is refused with the reason; any other existing file is
// replaced only once the user agrees. The chooser offers the song's name
// with the export's extension, beside the song.
TEST_F(ExportWindowTest, AnExportNeverReplacesTheSongAndAsksBeforeReplacingAnotherFile) {
    const std::string song = mFolder.Put("song.txt", "<ORIGINAL>\nhappy\n</ORIGINAL>\n<PARODY>\nsoggy\n</PARODY>\n");
    w->OpenFile(song.c_str());
    const std::string folder = w->Doc().FileName().substr(0, w->Doc().FileName().rfind('/'));
    const std::string before = ReadBytes(song);
    ASSERT_EQ(0, link(song.c_str(), (mFolder / "other-name.txt").c_str()));

    // Plain text: the song's name, that name without ".txt" (which the
    // export adds) and another name of the same file are each refused.
    mDesktop.files = {song, mFolder / "song", mFolder / "other-name.txt", ""};
    w->exportText_cb(nullptr, w);
    EXPECT_EQ(folder + "|song-parody.txt", mDesktop.chooserStarts.at(0));
    EXPECT_EQ("Text files\t*.txt", mDesktop.chooserFilters.at(0));
    ASSERT_EQ(3u, mDesktop.alerts.size());
    for (const std::string& alert : mDesktop.alerts)
        EXPECT_NE(std::string::npos, alert.find("is the song you are working on")) << alert;
    EXPECT_EQ(4u, mDesktop.chooserStarts.size()) << "the chooser comes back until a name will do";
    EXPECT_EQ(before, ReadBytes(song));
    EXPECT_TRUE(mDesktop.questions.empty());

    // Another existing file: "No" keeps it, "Replace" writes the parody.
    const std::string other = mFolder.Put("other.txt", "keep me\n");
    mDesktop.files = {other};
    mDesktop.choices = {0};
    w->exportText_cb(nullptr, w);
    EXPECT_EQ("keep me\n", ReadBytes(other));
    ASSERT_EQ(1u, mDesktop.questions.size());
    EXPECT_NE(std::string::npos, mDesktop.questions[0].find(other + "\nalready exists")) << mDesktop.questions[0];
    mDesktop.files = {other};
    mDesktop.choices = {1};
    w->exportText_cb(nullptr, w);
    EXPECT_EQ("soggy\n", ReadBytes(other));

    // The PDF, the same: refused over the song, asked over another file.
    w->exportPdf_cb(nullptr, w);
    ExportDialog* dialog = w->mpExportDialog.get();
    ASSERT_NE(nullptr, dialog);
    mDesktop.files = {mFolder / "song.txt"};
    EXPECT_FALSE(dialog->Accept());
    EXPECT_TRUE(dialog->shown());
    EXPECT_NE(std::string::npos, dialog->Message().find("is the song you are working on")) << dialog->Message();
    EXPECT_EQ(folder + "|song.pdf", mDesktop.chooserStarts.back());
    EXPECT_EQ("PDF files\t*.pdf", mDesktop.chooserFilters.back());
    EXPECT_EQ(before, ReadBytes(song));
    mDesktop.files = {other};
    mDesktop.choices = {0};
    EXPECT_FALSE(dialog->Accept());
    EXPECT_EQ("soggy\n", ReadBytes(other)) << "declined: the file stays";
    mDesktop.files = {mFolder / "sheet"};
    EXPECT_TRUE(dialog->Accept()) << dialog->Message();
    EXPECT_NE(std::string::npos, PdfText(mFolder / "sheet.pdf").find("soggy"));
    EXPECT_EQ(3u, mDesktop.questions.size());
}

// "Side by side" and "counts" are what they were at the last export, also
// after a restart; the title and page size start afresh.
TEST_F(ExportWindowTest, TheSheetsLayoutChoicesAreRemembered) {
    struct Step {
        bool sideBySide, counts;
    };
    int sheet = 0;
    for (const Step& step : {Step{true, true}, Step{false, true}, Step{false, false}}) {
        SCOPED_TRACE(std::to_string(step.sideBySide) + std::to_string(step.counts));
        Load(kOriginal, kParody);
        w->exportPdf_cb(nullptr, w);
        ExportDialog* dialog = w->mpExportDialog.get();
        ASSERT_NE(nullptr, dialog);
        (step.sideBySide ? dialog->mpSideBySide : dialog->mpParodyOnly)->setonly();
        dialog->mpSyllableCounts->value(step.counts ? 1 : 0);
        mDesktop.files = {mFolder / ("sheet" + std::to_string(++sheet))};
        ASSERT_TRUE(dialog->Accept()) << dialog->Message();

        w->hide();
        mWindow.reset(new MainAppWindow());
        w = mWindow.get();
        Load(kOriginal, kParody);
        w->print_cb(nullptr, w);
        dialog = w->mpExportDialog.get();
        EXPECT_EQ(step.sideBySide, dialog->mpSideBySide->value() != 0);
        EXPECT_EQ(step.counts, dialog->mpSyllableCounts->value() != 0);
        EXPECT_STREQ("loaded", dialog->mpTitle->value());
        dialog->hide();
    }
}

}  // namespace
