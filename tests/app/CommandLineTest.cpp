/*
 * Checks how the arguments become a mode, a file and an exit code, and what is printed on the way.
 * Most tests call the parser in this process with string streams in place of the standard ones.
 * The last runs the built program through a shell, which also covers the real exit status and a
 * start without a display.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Parsed {
    CommandLine command;
    std::string out, err;
};

// Puts the program's name in front, as argv has it, so the tests list only what a user would type.
// The texts are taken from the streams after parsing, when they are complete.
Parsed Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quorva");
    std::ostringstream out, err;
    Parsed p{CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, err), "", ""};
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLine, OpensTheWindowWithOrWithoutAFile) {
    Parsed none = Parse({});
    EXPECT_EQ(CommandLine::Mode::Window, none.command.mode);
    EXPECT_EQ("", none.command.file);

    Parsed file = Parse({"songs/my song.txt"});
    EXPECT_EQ(CommandLine::Mode::Window, file.command.mode);
    EXPECT_EQ("songs/my song.txt", file.command.file);
    EXPECT_EQ("", file.out + file.err);
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
    Parsed help = Parse({"--help"});
    EXPECT_EQ(CommandLine::Mode::Exit, help.command.mode);
    EXPECT_EQ(0, help.command.exitCode);
    EXPECT_NE(std::string::npos, help.out.find("--version")) << help.out;
    EXPECT_NE(std::string::npos, help.out.find("FILE")) << help.out;

    Parsed version = Parse({"--version"});
    EXPECT_EQ(CommandLine::Mode::Exit, version.command.mode);
    EXPECT_EQ(0, version.command.exitCode);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(0u, version.out.rfind("quorva ", 0)) << version.out;
    EXPECT_EQ("", help.err + version.err);
}

TEST(CommandLine, UsageErrorsExitTwoWithAShortUsage) {
    for (std::vector<const char*> args : {std::vector<const char*>{"--frobnicate"},
                                          std::vector<const char*>{"one.txt", "two.txt"}}) {
        Parsed p = Parse(args);
        EXPECT_EQ(CommandLine::Mode::Exit, p.command.mode) << args[0];
        EXPECT_EQ(2, p.command.exitCode) << args[0];
        EXPECT_EQ("", p.out);
        EXPECT_NE(std::string::npos, p.err.find("Usage: quorva")) << p.err;
    }
}

// The printing modes run where there is no display at all.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
    struct Case {
        const char* args;
        int status;
        const char* expected;
    } cases[] = {
        {"--version", 0, "quorva "},
        {"--help", 0, "Usage"},
        {"--no-such-option 2>&1", 2, "Usage: quorva"},
    };
    for (const Case& c : cases) {
        // The arguments are left unquoted so that the shell acts on the "2>&1" in the last case:
        // popen passes on standard output alone, and the usage error goes to standard error.
        std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY " QUORVA_BINARY_DIR "/quorva ") + c.args;
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(nullptr, p);
        std::string out;
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // pclose gives a wait status, not the exit code itself; WEXITSTATUS takes the code out of
        // it.
        int status = pclose(p);
        EXPECT_EQ(c.status, WEXITSTATUS(status)) << c.args;
        EXPECT_NE(std::string::npos, out.find(c.expected)) << c.args << ": " << out;
    }
}

}  // namespace
