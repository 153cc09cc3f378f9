/*
 * Checks the command line on two levels. Some tests hand an argument list to CommandLine::Parse in
 * this process and look at the returned settings and at what was written to each stream. Others
 * start the built program through a shell with the display variables removed and judge it by exit
 * status and output, so the binary must already stand in QUORVA_BINARY_DIR. The environment is
 * shared by both: QUORVA_TRACE affects parsing, so the test that sets it clears it again.
 */
#include "PlainBuildOnly.h"
#include "CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Keeps the two streams apart, so a test can demand text on one and silence on the other.
struct Parsed {
    CommandLine command;
    std::string out, err;
};

// Takes the arguments without the program's name and puts "quorva" in front as argv[0]. Unlike
// main's argv, the array has no closing null pointer, so the parser must go by the count.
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
    // Joining the two texts checks with one comparison that both are empty.
    EXPECT_EQ("", file.out + file.err);
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
    Parsed help = Parse({"--help"});
    EXPECT_EQ(CommandLine::Mode::Exit, help.command.mode);
    EXPECT_EQ(0, help.command.exitCode);
    EXPECT_NE(std::string::npos, help.out.find("--version")) << help.out;
    EXPECT_NE(std::string::npos, help.out.find("FILE")) << help.out;
    EXPECT_NE(std::string::npos, help.out.find("--rhymes WORD")) << help.out;
    EXPECT_NE(std::string::npos, help.out.find("--json")) << help.out;

    Parsed version = Parse({"--version"});
    EXPECT_EQ(CommandLine::Mode::Exit, version.command.mode);
    EXPECT_EQ(0, version.command.exitCode);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // output begins with "quorva ".
    EXPECT_EQ(0u, version.out.rfind("quorva ", 0)) << version.out;
    EXPECT_EQ("", help.err + version.err);
}

// The three cases are an unknown option, a second file, and two modes asked for at once.
TEST(CommandLine, UsageErrorsExitTwoWithAShortUsage) {
    for (std::vector<const char*> args :
         {std::vector<const char*>{"--frobnicate"}, std::vector<const char*>{"one.txt", "two.txt"},
          std::vector<const char*>{"--report", "--rhymes", "cat", "song.txt"}}) {
        Parsed p = Parse(args);
        EXPECT_EQ(CommandLine::Mode::Exit, p.command.mode) << args[0];
        EXPECT_EQ(2, p.command.exitCode) << args[0];
        // The usage goes to standard error alone, so a program reading the output never takes it
        // for a result.
        EXPECT_EQ("", p.out);
        EXPECT_NE(std::string::npos, p.err.find("Usage: quorva")) << p.err;
    }
}

// An empty value is no value: --paper "" took the locale's paper, and
// --pdf "" was passed over while the text was still written.
TEST(CommandLine, ExportOptionsRefuseEmptyValues) {
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--export", "song.txt", "--pdf", "a.pdf", "--paper", ""}, "--paper must be a4 or letter"},
        {{"--export", "song.txt", "--pdf", "", "--text", "a.txt"}, "--pdf needs a file name"},
        {{"--export", "song.txt", "--text", ""}, "--text needs a file name"},
    };
    for (const auto& c : cases) {
        Parsed p = Parse(c.args);
        EXPECT_EQ(CommandLine::Mode::Exit, p.command.mode) << c.message;
        EXPECT_EQ(2, p.command.exitCode) << c.message;
        EXPECT_NE(std::string::npos, p.err.find(c.message)) << p.err;
    }
    // The counterpart to the refusals: the first case's command with a real paper name is
    // accepted, so it was the empty value that was refused.
    Parsed letter = Parse({"--export", "song.txt", "--pdf", "a.pdf", "--paper", "letter"});
    EXPECT_EQ(CommandLine::Mode::Export, letter.command.mode) << letter.err;
}

// The syllable division's trace went to stdout on every keystroke: it is
// there for those who ask for it.
TEST(CommandLine, TheTraceIsOnlyForThoseWhoAskForIt) {
    // The shell that starts the tests may have the variable set, which would turn the trace on
    // without the option.
    unsetenv("QUORVA_TRACE");
    EXPECT_FALSE(Parse({}).command.trace);
    EXPECT_FALSE(Parse({"song.txt"}).command.trace);
    Parsed asked = Parse({"--trace", "song.txt"});
    EXPECT_TRUE(asked.command.trace);
    EXPECT_EQ(CommandLine::Mode::Window, asked.command.mode);
    EXPECT_EQ("song.txt", asked.command.file);
    EXPECT_NE(std::string::npos, Parse({"--help"}).out.find("--trace"));
    const struct {
        const char* value;
        bool trace;
    } environment[] = {{"1", true}, {"yes", true}, {"0", false}, {"", false}};
    for (const auto& e : environment) {
        // The last argument allows overwriting. Without it the variable would stay "1" from the
        // first round, and the "0" and empty cases would still see the trace on.
        setenv("QUORVA_TRACE", e.value, 1);
        EXPECT_EQ(e.trace, Parse({}).command.trace) << "QUORVA_TRACE=" << e.value;
    }
    // Later tests start the program as a child that inherits this environment, and some of them
    // demand an empty standard error.
    unsetenv("QUORVA_TRACE");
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
        // env -u removes the variables for the child only. The shell behind popen also carries out
        // redirections in the arguments: "2>&1" brings the usage error into the pipe, which
        // otherwise holds standard output alone.
        std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY " QUORVA_BINARY_DIR "/quorva ") + c.args;
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(nullptr, p);
        std::string out;
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // The pipe is read to its end before closing, so the child can finish writing. pclose
        // returns a wait status, from which WEXITSTATUS takes the exit code.
        int status = pclose(p);
        EXPECT_EQ(c.status, WEXITSTATUS(status)) << c.args;
        EXPECT_NE(std::string::npos, out.find(c.expected)) << c.args << ": " << out;
    }
}

TEST(CommandLine, RhymesTakeAWordAndJsonOnlyWithThem) {
    Parsed text = Parse({"--rhymes", "cat"});
    EXPECT_EQ(CommandLine::Mode::Rhymes, text.command.mode);
    EXPECT_EQ("cat", text.command.rhymesWord);
    EXPECT_FALSE(text.command.json);

    Parsed json = Parse({"--json", "--rhymes", "Love"});
    EXPECT_EQ(CommandLine::Mode::Rhymes, json.command.mode);
    // Parsing keeps the word as typed; lower case comes only when the mode runs, as the "Cat" run
    // below shows.
    EXPECT_EQ("Love", json.command.rhymesWord);
    EXPECT_TRUE(json.command.json);

    EXPECT_FALSE(text.command.strongLanguage);
    EXPECT_TRUE(Parse({"--rhymes", "hit", "--strong-language"}).command.strongLanguage);

    // --json and --strong-language only modify --rhymes here and are refused alone, as is --rhymes
    // without its word.
    for (std::vector<const char*> args : {std::vector<const char*>{"--json"}, std::vector<const char*>{"--rhymes"},
                                          std::vector<const char*>{"--strong-language"}}) {
        Parsed p = Parse(args);
        EXPECT_EQ(CommandLine::Mode::Exit, p.command.mode) << args[0];
        EXPECT_EQ(2, p.command.exitCode) << args[0];
    }
}

struct Ran {
    int status;
    std::string out, err;
};

// The built program with no display at all; standard error kept apart.
Ran RunWithoutDisplay(const std::string& args) {
    char errPath[] = "/tmp/quorva-cli-XXXXXX";
    // mkstemp creates the file and writes its unique name over the X's. Only the name is needed,
    // since the shell opens the file itself, so the descriptor is closed at once.
    int fd = mkstemp(errPath);
    if (fd >= 0) close(fd);
    std::string cmd =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY " QUORVA_BINARY_DIR "/quorva ") + args + " 2>" + errPath;
    // -1 stands for a program that could not be started; no exit code can equal it, as those run
    // from 0 to 255.
    Ran ran{-1, "", ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return ran;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) ran.out.append(buf, n);
    ran.status = WEXITSTATUS(pclose(p));
    // Read only after pclose has waited for the child, when the error text is complete.
    if (FILE* e = fopen(errPath, "r")) {
        while (size_t n = fread(buf, 1, sizeof buf, e)) ran.err.append(buf, n);
        fclose(e);
    }
    unlink(errPath);
    return ran;
}

TEST(CommandLine, RhymesAsJsonWithoutADisplay) {
    Ran ran = RunWithoutDisplay("--rhymes cat --json");
    ASSERT_EQ(0, ran.status) << ran.err;
    EXPECT_EQ("", ran.err);  // no trace lines
    // The ordered type keeps the keys as written, while the plain one would sort "sections" before
    // "word". With false as last argument, bad input gives a discarded value instead of an
    // exception.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(ran.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << ran.out;
    ASSERT_TRUE(json.is_object());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{"word", "sections"}),
              (std::vector<std::string>{json.begin().key(), std::next(json.begin()).key()}));
    EXPECT_EQ("cat", json["word"]);
    const auto& sections = json["sections"];
    ASSERT_TRUE(sections.is_array());
    ASSERT_GE(sections.size(), 3u);
    std::vector<std::string> order = {"perfect",    "family",        "additive", "subtractive", "assonance",
                                      "consonance", "multisyllabic", "phrase",   "rare"};
    // Types may be absent, but their places in the list must not go down: perfect, family,
    // assonance gives 0, 1, 4 and passes, while family after assonance gives 1 after 4 and fails.
    size_t last = 0;
    for (const auto& section : sections) {
        auto at = std::find(order.begin(), order.end(), section["type"].get<std::string>());
        ASSERT_NE(order.end(), at) << section["type"];
        EXPECT_GE(static_cast<size_t>(at - order.begin()), last) << "sections in display order";
        last = static_cast<size_t>(at - order.begin());
        for (const auto& entry : section["entries"]) {
            ASSERT_TRUE(entry["word"].is_string());
            EXPECT_TRUE(entry["syllables"].is_number_integer());
            // The stress text has one character for each syllable, so a word of two syllables
            // needs a text of length 2.
            EXPECT_EQ(entry["syllables"].get<size_t>(), entry["stress"].get<std::string>().size());
            EXPECT_TRUE(entry["rank"].is_null() || entry["rank"].is_number_integer()) << entry;
            EXPECT_TRUE(entry["ordinary"].is_boolean());
            EXPECT_NE("cat", entry["word"]) << "the word itself is not its own rhyme";
        }
    }
    EXPECT_EQ("perfect", sections[0]["type"]);
    // Ordinary words first: the first perfect rhyme is a common one.
    const auto& first = sections[0]["entries"][0];
    EXPECT_TRUE(first["ordinary"].get<bool>()) << first;
    EXPECT_LT(first["rank"].get<int>(), 1000) << first;
}

// Crude words only with --strong-language; the perfect rhymes of "hit".
TEST(CommandLine, StrongLanguageOnlyWhenAskedFor) {
    QUORVA_PLAIN_BUILD_ONLY();
    for (bool strong : {false, true}) {
        Ran ran = RunWithoutDisplay(std::string("--rhymes hit --json") + (strong ? " --strong-language" : ""));
        ASSERT_EQ(0, ran.status) << ran.err;
        nlohmann::json json = nlohmann::json::parse(ran.out);
        // Every section is searched, so the word cannot slip in under another rhyme type. The
        // second run must find it, which shows that its absence from the first is due to the
        // missing option and not to the word list.
        bool listed = false;
        for (const auto& section : json["sections"])
            for (const auto& entry : section["entries"]) listed = listed || entry["word"] == "shit";
        EXPECT_EQ(strong, listed);
    }
}

TEST(CommandLine, RhymesAsTextAndAnUnknownWord) {
    QUORVA_PLAIN_BUILD_ONLY();
    Ran text = RunWithoutDisplay("--rhymes Cat");
    EXPECT_EQ(0, text.status);
    EXPECT_EQ(0u, text.out.find("rhymes for cat:\n\n== perfect rhymes ==\n1 syllable:\n")) << text.out;
    EXPECT_NE(std::string::npos, text.out.find("== family rhymes")) << text.out;
    EXPECT_EQ("", text.err);

    // An unknown word exits with 1, apart from the 2 of usage errors. Standard output stays empty
    // even with --json, and the message names the word.
    Ran unknown = RunWithoutDisplay("--rhymes xyzzyq --json");
    EXPECT_EQ(1, unknown.status);
    EXPECT_EQ("", unknown.out);
    EXPECT_NE(std::string::npos, unknown.err.find("xyzzyq")) << unknown.err;
}

}  // namespace
