// quorva --related WORD [--theme WORDS] [--json] and --rhymes WORD --theme
// WORDS: parsed from the arguments, and run as the built program without a
// display, also with a damaged thesaurus.
#include "PlainBuildOnly.h"
#include "CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Checks the related-words and theme options first as parsed arguments, in the test's own process,
// and then as runs of the built program. Parse() puts the program name in front, as argv has it,
// and hands back what was printed on the error stream if the caller wants it. RunProgram() starts
// a given program file through the shell, so the last test can point it at a copy with its own
// data folder. The expected words come from the real word lists and thesaurus, so changes to that
// data can change these results.
CommandLine Parse(std::vector<const char*> args, std::string* err = nullptr) {
    args.insert(args.begin(), "quorva");
    std::ostringstream out, errors;
    CommandLine command = CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, errors);
    if (err) *err = errors.str();
    return command;
}

TEST(RelatedCommandLine, RelatedAndThemeOptions) {
    CommandLine related = Parse({"--related", "coffee", "--theme", "morning cup", "--json"});
    EXPECT_EQ(CommandLine::Mode::Related, related.mode);
    EXPECT_EQ("coffee", related.relatedWord);
    // The theme is still one string here, blank included; the program's JSON, checked further
    // down, gives it as a list of words.
    EXPECT_EQ("morning cup", related.theme);
    EXPECT_TRUE(related.json);

    CommandLine rhymes = Parse({"--rhymes", "star", "--theme", "coffee"});
    EXPECT_EQ(CommandLine::Mode::Rhymes, rhymes.mode);
    EXPECT_EQ("coffee", rhymes.theme);

    const std::vector<std::vector<const char*>> errors = {
        {"--theme", "coffee"},                     // a theme alone
        {"--related", "coffee", "--rhymes", "x"},  // two modes
        {"--related", "coffee", "--report", "f"},
        {"--related"},  // no word
        {"--theme", "coffee", "song.txt"},
    };
    for (const auto& args : errors) {
        std::string err;
        CommandLine p = Parse(args, &err);
        // Parse does not end the process on an error: it returns Mode::Exit with the status in
        // exitCode, and the caller is left to act on it.
        EXPECT_EQ(CommandLine::Mode::Exit, p.mode) << args[0];
        EXPECT_EQ(2, p.exitCode) << args[0];
        EXPECT_NE(std::string::npos, err.find("Usage: quorva")) << err;
    }
}

TEST(RelatedCommandLine, HelpNamesTheOptions) {
    // Called directly, because the Parse helper above drops the standard output stream, and that
    // is where the help goes.
    std::vector<const char*> args = {"quorva", "--help"};
    std::ostringstream out, err;
    CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, err);
    for (const char* option : {"--related WORD", "--theme WORDS", "With --rhymes, --related or --report"})
        EXPECT_NE(std::string::npos, out.str().find(option)) << option;
}

struct Ran {
    int status;
    std::string out, err;
};

// `program` with no display at all; standard error kept apart.
Ran RunProgram(const std::string& program, const std::string& args) {
    // A writable array, since mkstemp replaces the X's in place. It also creates and opens the
    // file; only the unique name is needed, so the descriptor is closed and the shell opens the
    // file again for standard error.
    char errPath[] = "/tmp/quorva-related-XXXXXX";
    int fd = mkstemp(errPath);
    if (fd >= 0) close(fd);
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + program + " " + args + " 2>" + errPath;
    Ran ran{-1, "", ""};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) ran.out.append(buf, n);
        ran.status = WEXITSTATUS(pclose(p));
    }
    std::ifstream in(errPath);
    std::stringstream err;
    err << in.rdbuf();
    ran.err = err.str();
    unlink(errPath);
    return ran;
}

const std::string kProgram = QUORVA_BINARY_DIR "/quorva";

TEST(RelatedCommand, RelatedWordsAsJsonAndText) {
    Ran json = RunProgram(kProgram, "--related Coffee --json");
    ASSERT_EQ(0, json.status) << json.err;
    EXPECT_EQ("", json.err);
    // With exceptions turned off, malformed JSON gives a discarded value instead of a throw, so
    // the next check can show the output that failed to parse.
    nlohmann::json doc = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << json.out;
    EXPECT_EQ("Coffee", doc["word"]);
    ASSERT_GE(doc["entries"].size(), 20u);
    std::vector<std::string> words;
    for (const auto& e : doc["entries"]) {
        words.push_back(e["word"]);
        // The stress has one digit for each syllable, as in "goblet 2 10": two syllables, the
        // first stressed.
        EXPECT_EQ(e["syllables"].get<size_t>(), e["stress"].get<std::string>().size()) << e;
        EXPECT_TRUE(e["score"].is_number()) << e;
    }
    EXPECT_NE(std::find(words.begin(), words.end(), "espresso"), words.end());
    EXPECT_EQ(std::find(words.begin(), words.end(), "coffee"), words.end());

    Ran text = RunProgram(kProgram, "--related cups");  // by its stem
    EXPECT_EQ(0, text.status);
    EXPECT_EQ(0u, text.out.find("Words related to cups:\n")) << text.out;
    EXPECT_NE(std::string::npos, text.out.find("\ngoblet 2 10\n")) << text.out;

    // A word's common senses first: a cup to drink from, not a golf hole,
    // a trophy or the verb (insert, introduce).
    Ran cup = RunProgram(kProgram, "--related cup");
    ASSERT_EQ(0, cup.status) << cup.err;
    std::istringstream lines(cup.out);
    std::string line;
    std::vector<std::string> firstTen;
    // After the heading, each line is cut at its first blank, so "goblet 2 10" leaves "goblet".
    // Only membership in the first ten is checked, not the order among them.
    std::getline(lines, line);  // the heading
    while (firstTen.size() < 10 && std::getline(lines, line)) firstTen.push_back(line.substr(0, line.find(' ')));
    for (const char* word : {"glass", "chalice", "goblet"})
        EXPECT_NE(std::find(firstTen.begin(), firstTen.end(), word), firstTen.end()) << word << " in\n" << cup.out;
    for (const char* word : {"hole", "prize", "trophy", "insert", "introduce"})
        EXPECT_EQ(std::find(firstTen.begin(), firstTen.end(), word), firstTen.end()) << word << " in\n" << cup.out;

    Ran unknown = RunProgram(kProgram, "--related xyzzyq");
    EXPECT_EQ(1, unknown.status);
    EXPECT_EQ("", unknown.out);
    EXPECT_EQ("quorva: no related words found: \"xyzzyq\" is not in the thesaurus\n", unknown.err);
    Ran unknownTheme = RunProgram(kProgram, "--related coffee --theme 'xyzzyq qqq'");
    EXPECT_EQ(1, unknownTheme.status);
    EXPECT_EQ("", unknownTheme.out);
    EXPECT_NE(std::string::npos, unknownTheme.err.find("no word of the theme")) << unknownTheme.err;
}

TEST(RelatedCommand, RhymesOnAThemeComeFirstThenTheUsualSections) {
    QUORVA_PLAIN_BUILD_ONLY();
    Ran json = RunProgram(kProgram, "--rhymes star --theme 'coffee cup' --json");
    ASSERT_EQ(0, json.status) << json.err;
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << json.out;
    EXPECT_EQ((std::vector<std::string>{"coffee", "cup"}), doc["theme"].get<std::vector<std::string>>());
    const auto& sections = doc["sections"];
    // An assertion that ends the test, because indexing a constant JSON array beyond its end is
    // undefined and the lines below read sections 0 and 1.
    ASSERT_GE(sections.size(), 2u);
    EXPECT_EQ("theme", sections[0]["type"]);
    ASSERT_FALSE(sections[0]["entries"].empty());
    EXPECT_EQ("jar", sections[0]["entries"][0]["word"]);
    EXPECT_EQ("perfect", sections[0]["entries"][0]["rhyme"]);
    EXPECT_EQ(true, sections[0]["entries"][0]["related"]);
    EXPECT_EQ("perfect", sections[1]["type"]);

    Ran text = RunProgram(kProgram, "--rhymes star --theme coffee");
    EXPECT_EQ(0, text.status);
    // With coffee alone as the theme "hot" leads, where "coffee cup" above put "jar" first. It
    // shares only its vowel with "star", so the line names the kind of rhyme.
    EXPECT_EQ(0u, text.out.find("Rhymes for star on the theme coffee:\nOn the theme:\n* hot 1 1 (assonance)\n"))
        << text.out;
    EXPECT_NE(std::string::npos, text.out.find("rhymes for star:\n\n== perfect rhymes ==")) << text.out;
}

// A copy of the program beside a data folder whose thesaurus is damaged or missing.
TEST(RelatedCommand, DamagedOrMissingThesaurusGivesOneLine) {
    QUORVA_PLAIN_BUILD_ONLY();
    std::string folder = QUORVA_BINARY_DIR "/related-command-test";
    // The old folder is removed first, since its fixed name may still hold files from a run that
    // stopped early. The other three lists are linked in, which leaves the thesaurus as the one
    // thing missing.
    std::string setup = "rm -rf " + folder + " && mkdir -p " + folder + "/data && cp " + kProgram + " " + folder +
                        "/ && for f in cmudict.0.7a websters.txt wordfreq.txt; do ln -s " QUORVA_SOURCE_DIR
                        "/data/$f " +
                        folder + "/data/; done";
    ASSERT_EQ(0, system(setup.c_str()));
    std::string program = folder + "/quorva";

    Ran missing = RunProgram(program, "--related coffee");
    EXPECT_EQ(1, missing.status);
    EXPECT_EQ("", missing.out);
    EXPECT_EQ("quorva: the thesaurus cannot be used: " + folder + "/data/thesaurus.txt: cannot be read\n", missing.err);

    std::ofstream(folder + "/data/thesaurus.txt") << "bean\ncoffee s:java\n";
    // Rhymes on a theme need the thesaurus too: they fail as a whole and do not fall back to the
    // plain list.
    for (const char* args : {"--related coffee --json", "--rhymes star --theme coffee"}) {
        Ran damaged = RunProgram(program, args);
        EXPECT_EQ(1, damaged.status) << args;
        EXPECT_EQ("", damaged.out) << args;
        EXPECT_EQ("quorva: the thesaurus cannot be used: " + folder +
                      "/data/thesaurus.txt: line 2: \"java\" has no line of its own\n",
                  damaged.err)
            << args;
    }
    // The rhymes without a theme need no thesaurus.
    EXPECT_EQ(0, RunProgram(program, "--rhymes star").status);
    // Reached even when a check above has failed, unless an assertion ended the test; the setup
    // then clears the folder next time.
    EXPECT_EQ(0, system(("rm -rf " + folder).c_str()));
}

}  // namespace
