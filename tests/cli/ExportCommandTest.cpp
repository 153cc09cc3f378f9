// quorva --export: the program run as a user would, without a display.
#include "PlainBuildOnly.h"
#include "CommandLine.h"
#include "ExportCommand.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

std::string Read(FILE* f) {
    std::string text;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, f)) text.append(buf, n);
    return text;
}

Outcome Quorva(const std::string& args, const std::string& env = "") {
    TempFolder scratch;
    const std::string errFile = scratch / "err";
    // Under the sanitizers, the leak checker's count of the font library's
    // suppressed leaks would be printed on standard error.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=\"$LSAN_OPTIONS:print_suppressions=0\" " + env +
                      " " QUORVA_BINARY_DIR "/quorva " + args + " 2>" + errFile;
    Outcome run{-1, "", ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    run.out = Read(p);
    run.status = WEXITSTATUS(pclose(p));
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        run.err = Read(e);
        fclose(e);
    }
    return run;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Output(const std::string& command) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return "";
    std::string out = Read(p);
    pclose(p);
    return out;
}

const std::string kExample = std::string(QUORVA_SOURCE_DIR) + "/examples/twinkle-coffee-cup.txt";

TEST(ExportCommand, ThePdfOfTheExampleSong) {
    TempFolder folder;
    Outcome run =
        Quorva("--export '" + kExample + "' --pdf '" + folder / "cup.pdf" + "' --side-by-side --syllable-counts",
               "LC_ALL= LC_PAPER= LANG=en_US.UTF-8");
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.out + run.err);
    std::string info = Output("pdfinfo '" + folder / "cup.pdf" + "'");
    EXPECT_NE(std::string::npos, info.find("Title:           twinkle-coffee-cup")) << info;
    EXPECT_NE(std::string::npos, info.find("612 x 792")) << "Letter for en_US: " << info;
    std::string layout = Output("pdftotext -layout -enc UTF-8 '" + folder / "cup.pdf" + "' -");
    EXPECT_NE(std::string::npos, layout.find("7   Twinkle, twinkle, little star,")) << layout;
    EXPECT_NE(std::string::npos, layout.find("7   Then I’ll brew a café pot,")) << layout;

    run = Quorva("--export '" + kExample + "' --pdf '" + folder / "cup.pdf" + "' --title 'The Cup' --paper A4",
                 "LANG=en_US.UTF-8");
    ASSERT_EQ(0, run.status) << run.err;
    info = Output("pdfinfo '" + folder / "cup.pdf" + "'");
    EXPECT_NE(std::string::npos, info.find("Title:           The Cup")) << info;
    EXPECT_NE(std::string::npos, info.find("(A4)")) << info;
    std::string text = Output("pdftotext -enc UTF-8 '" + folder / "cup.pdf" + "' -");
    EXPECT_EQ(std::string::npos, text.find("Twinkle")) << "the parody alone: " << text;
}

TEST(ExportCommand, PlainTextIsTheParodyAlone) {
    TempFolder folder;
    std::string song =
        folder.Put("song.txt", "<ORIGINAL>\nla la\n</ORIGINAL>\n<PARODY>\nday’s end\n\nmore\n\n\n</PARODY>\n");
    Outcome run = Quorva("--export '" + song + "' --text '" + folder / "song-parody.txt" + "'");
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.out + run.err);
    EXPECT_EQ("day’s end\n\nmore\n", FileText(folder / "song-parody.txt"));
    EXPECT_EQ("", ExportCommand::PlainText("\n \n"));
    EXPECT_EQ("one\n", ExportCommand::PlainText("one"));
}

// A failure is one clear line and a non-zero exit; nothing half written.
TEST(ExportCommand, FailuresAreToldInOneLine) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    std::string notLyrics = folder.Put("notes.txt", "just some words\n");
    std::string aFile = folder.Put("file", "x");
    struct Case {
        std::string args;
        int status;
        const char* message;
    } cases[] = {
        {"--export '" + folder / "missing.txt" + "' --pdf '" + folder / "a.pdf" + "'", 1, "cannot read"},
        {"--export '" + notLyrics + "' --pdf '" + folder / "a.pdf" + "'", 2, "not a lyrics file"},
        {"--export '" + kExample + "' --pdf '" + folder / "no/such/folder/a.pdf" + "'", 3, "cannot write"},
        {"--export '" + kExample + "' --pdf '" + aFile + "/a.pdf'", 3, "cannot write"},
        {"--export '" + kExample + "' --text '" + folder / "no/a.txt" + "'", 3, "cannot write"},
        {"--export '" + kExample + "'", 2, "--pdf OUT or --text OUT"},
        {"--export --pdf '" + folder / "a.pdf" + "'", 2, "needs a FILE"},
        {"'" + kExample + "' --pdf '" + folder / "a.pdf" + "'", 2, "--pdf needs --export"},
        {"--export '" + kExample + "' --pdf a.pdf --paper legal", 2, "a4 or letter"},
        {"--export --report '" + kExample + "' --pdf a.pdf", 2, "cannot be used with"},
        {"--export --json '" + kExample + "' --pdf a.pdf", 2, "--json needs"},
    };
    for (const Case& c : cases) {
        Outcome run = Quorva(c.args);
        EXPECT_EQ(c.status, run.status) << c.args;
        EXPECT_EQ("", run.out) << c.args;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.args << ": " << run.err;
        if (c.status != 2) {
            EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
        }
    }
    EXPECT_EQ(2u, folder.Names().size()) << "only the two files made here";
}

TEST(ExportCommand, TheTitleIsTheFileNameUnlessGiven) {
    EXPECT_EQ("twinkle-coffee-cup", ExportCommand::TitleOf("/x/y/twinkle-coffee-cup.txt"));
    EXPECT_EQ("song.v2", ExportCommand::TitleOf("song.v2.txt"));
    EXPECT_EQ(".hidden", ExportCommand::TitleOf("a/.hidden"));
    EXPECT_EQ("plain", ExportCommand::TitleOf("plain"));
}

}  // namespace
