// The Export menu of the window: the PDF lyric sheet through its dialog and
// the file chooser, printing through a stand-in for the spooler's `lp`,
// and the parody as plain text.
#include "AppTestSupport.h"
#include "ExportDialog.h"

#include <FL/Fl.H>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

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

}  // namespace
