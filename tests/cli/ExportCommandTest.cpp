// quorva --export: the program run as a user would, without a display.
#include "PlainBuildOnly.h"
#include "CommandLine.h"
#include "ExportCommand.h"
#include "ReportCommand.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks the export command at two levels: some tests start the built program through a shell and
// judge its exit status, printed text and files, others call ExportCommand in the test's own
// process and read its message from a string stream. Quorva() makes one such run and returns it in
// this struct, while Output() runs pdfinfo and pdftotext, which have to be installed, to look
// inside a written PDF. Files made by a test go into its own TempFolder, so the tests share only
// the path of the example song.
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

// The arguments go to the shell as they are, so callers put paths in single quotes. `env` holds
// assignments and stands between the -u options and the program, where the env tool expects them.
Outcome Quorva(const std::string& args, const std::string& env = "") {
    TempFolder scratch;
    const std::string errFile = scratch / "err";
    // Under the sanitizers, the leak checker's count of the font library's
    // suppressed leaks would be printed on standard error.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=\"$LSAN_OPTIONS:print_suppressions=0\" " + env +
                      " " QUORVA_BINARY_DIR "/quorva " + args + " 2>" + errFile;
    // If popen fails the status stays -1, which no exit code (0 to 255) can equal, so a run that
    // never started fails the caller's status check.
    Outcome run{-1, "", ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    run.out = Read(p);
    // pclose waits for the program and returns a wait status, in which exit code 3 is 768 on
    // Linux; WEXITSTATUS takes the 3 out again. The error file is complete only after this.
    run.status = WEXITSTATUS(pclose(p));
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        run.err = Read(e);
        fclose(e);
    }
    return run;
}

// A file that does not exist gives the same empty string as an empty one. Tests below rely on this
// to show that an export wrote nothing.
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
    // The slash binds tighter than the plus, so each path is joined before the quotes go round it.
    // LC_ALL and LC_PAPER are set empty, which counts as unset in a locale lookup, and so LANG
    // decides the paper.
    Outcome run =
        Quorva("--export '" + kExample + "' --pdf '" + folder / "cup.pdf" + "' --side-by-side --syllable-counts",
               "LC_ALL= LC_PAPER= LANG=en_US.UTF-8");
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.out + run.err);
    std::string info = Output("pdfinfo '" + folder / "cup.pdf" + "'");
    EXPECT_NE(std::string::npos, info.find("Title:           twinkle-coffee-cup")) << info;
    EXPECT_NE(std::string::npos, info.find("612 x 792")) << "Letter for en_US: " << info;
    std::string layout = Output("pdftotext -layout -enc UTF-8 '" + folder / "cup.pdf" + "' -");
    // -layout keeps the columns, so a line's count stands before its text: Twin-kle, twin-kle,
    // lit-tle star is 7. The next check also shows that a curly apostrophe and an accented letter
    // survive in the PDF.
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
    // The blank line inside the parody has to stay, while the blank lines at its end go:
    // "more\n\n\n" comes out as "more\n".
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
        // Status 2 also covers the usage errors, so the one-line rule is checked for statuses 1
        // and 3 only.
        if (c.status != 2) {
            EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
        }
    }
    // These are notes.txt and file; an output or a temporary file left here by a failed export
    // would raise the count.
    EXPECT_EQ(2u, folder.Names().size()) << "only the two files made here";
}

// The lyrics file is never written over: named as it is, through a
// symbolic link or a second hard link; nor is a read-only file, nor one
// file for both outputs. Nothing at all is written then.
TEST(ExportCommand, NeverWritesOverTheSongOrAReadOnlyFile) {
    TempFolder folder;
    const std::string kSong = "<ORIGINAL>\nla\n</ORIGINAL>\n<PARODY>\nlo\n</PARODY>\n";
    const std::string song = folder.Put("song.txt", kSong);
    // song.txt, link.txt and hard.txt are three paths to one file. Comparing the names as text
    // would miss the last two, so the refusal depends on which file a path leads to.
    ASSERT_EQ(0, symlink(song.c_str(), (folder / "link.txt").c_str()));
    ASSERT_EQ(0, link(song.c_str(), (folder / "hard.txt").c_str()));
    const std::string kept = folder.Put("kept.pdf", "kept");
    ASSERT_EQ(0, chmod(kept.c_str(), 0444));
    const std::string fresh = folder / "fresh.txt";
    // An empty string stands for an output not asked for. The row with hard.txt and fresh.txt puts
    // a good output beside a forbidden one, and the good one must not be written either.
    const struct {
        std::string pdf, text;
        const char* why;
    } cases[] = {
        {song, "", "it is the lyrics file being exported"},
        {"", song, "it is the lyrics file being exported"},
        {"", folder / "link.txt", "it is the lyrics file being exported"},
        {folder / "hard.txt", fresh, "it is the lyrics file being exported"},
        {kept, "", "the file is read-only"},
        {"", kept, "the file is read-only"},
        {fresh, fresh, "--pdf and --text name the same file"},
    };
    for (const auto& c : cases) {
        ExportCommand::Request request;
        request.file = song;
        request.pdf = c.pdf;
        request.text = c.text;
        std::ostringstream err;
        EXPECT_EQ(ExportCommand::kNotWritten, ExportCommand::Run(request, err)) << c.pdf << c.text;
        const std::string told = err.str();
        EXPECT_NE(std::string::npos, told.find(c.why)) << told;
        EXPECT_EQ(1, std::count(told.begin(), told.end(), '\n')) << told;
    }
    EXPECT_EQ(kSong, FileText(song));
    EXPECT_EQ("kept", FileText(kept));
    EXPECT_EQ("", FileText(fresh)) << "nothing is written";
}

// Syllable counts come from the word lists the data folder search finds, as
// for --report; a folder without them is an error, not counts made up.
TEST(ExportCommand, SyllableCountsNeedTheWordLists) {
    TempFolder folder;
    ExportCommand::Request request;
    request.file = kExample;
    request.pdf = folder / "cup.pdf";
    request.sheet.syllableCounts = true;
    std::ostringstream err;
    // The third argument sends the search for the lists to the temporary folder, which is empty.
    // The export has to stop before it writes any of the PDF, as the last check confirms.
    EXPECT_EQ(ExportCommand::kNoWordLists, ExportCommand::Run(request, err, folder.Path()));
    EXPECT_NE(std::string::npos, err.str().find("no word lists found")) << err.str();
    EXPECT_EQ("", FileText(folder / "cup.pdf"));
}

// Installed, the program lies in PREFIX/bin and its lists in
// PREFIX/share/quorva/data: the counts are the lists' counts.
TEST(ExportCommand, SyllableCountsFromTheInstalledLayout) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder prefix;
    // The program is copied, so that its own path lies inside the prefix, while the data folder is
    // only linked. With && between the steps, system returns 0 only if all of them worked.
    ASSERT_EQ(0, system(("mkdir -p '" + prefix / "bin" + "' '" + prefix / "share/quorva" + "' && cp '" +
                         QUORVA_BINARY_DIR "/quorva' '" + prefix / "bin" + "' && ln -s '" + QUORVA_SOURCE_DIR +
                         "/data' '" + prefix / "share/quorva/data" + "'")
                            .c_str()));
    // Starting in / with XDG_DATA_DIRS naming no real folder keeps the working directory and
    // shared system data from supplying the lists. Errors join the output and the status is
    // printed last, so "exit 0" alone means a silent success.
    const std::string cmd = "cd / && env -u DISPLAY XDG_DATA_DIRS=/nonexistent '" + prefix / "bin/quorva" +
                            "' --export '" + kExample + "' --pdf '" + prefix / "cup.pdf" +
                            "' --syllable-counts 2>&1; echo \"exit $?\"";
    EXPECT_EQ("exit 0\n", Output(cmd));
    std::string layout = Output("pdftotext -layout -enc UTF-8 '" + prefix / "cup.pdf" + "' -");
    EXPECT_NE(std::string::npos, layout.find("7   Only you can wake me up!")) << layout;
}

// File names reach the terminal escaped, as in every other message.
TEST(ExportCommand, FileNamesInMessagesAreEscaped) {
    TempFolder folder;
    ExportCommand::Request request;
    // ESC ]0; up to BEL sets a terminal's window title. The file is never created, so reading it
    // fails and its name gets into the message.
    request.file = folder / "\x1b]0;title\x07song.txt";
    request.text = folder / "out.txt";
    std::ostringstream err;
    EXPECT_EQ(ExportCommand::kUnreadable, ExportCommand::Run(request, err));
    EXPECT_NE(std::string::npos, err.str().find("\\x1b]0;title\\x07song.txt")) << err.str();
    EXPECT_EQ(std::string::npos, err.str().find('\x1b'));
}

// A song saved as UTF-16 was "not a lyrics file": say what it is instead.
TEST(ExportCommand, Utf16TextIsToldForWhatItIs) {
    TempFolder folder;
    // The length 8 is needed because the text holds NUL bytes; without it the string would end
    // after three. The bytes are a little-endian byte order mark and "<OR", the start of a tag, at
    // two bytes a character.
    const std::string song = folder.Put("song.txt", std::string("\xFF\xFE<\0O\0R\0", 8));
    ExportCommand::Request request;
    request.file = song;
    request.text = folder / "out.txt";
    std::ostringstream exportErr, out, reportErr;
    EXPECT_EQ(ExportCommand::kNotLyrics, ExportCommand::Run(request, exportErr));
    EXPECT_EQ(int(ReportCommand::kNotLyrics), ReportCommand::Run(song, true, out, reportErr, folder.Path()));
    for (const std::string& err : {exportErr.str(), reportErr.str()})
        EXPECT_EQ("quorva: " + song + ": UTF-16 text: save it as UTF-8\n", err);
    EXPECT_EQ("", out.str());
}

// The folder and the last suffix are dropped, so song.v2.txt gives song.v2. A dot at the start of
// the name begins no suffix.
TEST(ExportCommand, TheTitleIsTheFileNameUnlessGiven) {
    EXPECT_EQ("twinkle-coffee-cup", ExportCommand::TitleOf("/x/y/twinkle-coffee-cup.txt"));
    EXPECT_EQ("song.v2", ExportCommand::TitleOf("song.v2.txt"));
    EXPECT_EQ(".hidden", ExportCommand::TitleOf("a/.hidden"));
    EXPECT_EQ("plain", ExportCommand::TitleOf("plain"));
}

}  // namespace
