// quorva --report: the program run as a user would, without a display.
#include "PlainBuildOnly.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the built program with --report and --rhymes and compares its exit status, standard output
// and standard error with what is expected. Quorva() does every run, by default with the program
// in the build folder, or with a copy and extra environment assignments when a test is about
// finding the data. Text reports are searched for exact pieces, JSON reports are parsed and read
// by key, and the last test holds rhyme lists against golden files. Syllable counts, stresses and
// rhymes come from the real word lists, so changed data can change the results.
struct Outcome {
    int status;
    std::string out;  // standard output only
    std::string err;
};

const std::string kProgram = QUORVA_BINARY_DIR "/quorva";

// Runs the program (a hang ends after 60 s with status 124); `env` is put
// before it, as "XDG_DATA_DIRS=/x".
Outcome Quorva(const std::string& args, const std::string& program = kProgram, const std::string& env = "") {
    TempFolder scratch;
    const std::string errFile = scratch / "err";
    // The program's path is quoted here but the arguments are not, so callers quote their own
    // paths and may also add shell syntax, as the full-disk test does with a redirection. The
    // assignments in `env` must precede timeout, which passes them on to the program.
    std::string cmd =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + env + " timeout 60 '" + program + "' " + args + " 2>" + errFile;
    FILE* p = popen(cmd.c_str(), "r");
    Outcome run{-1, "", ""};
    if (!p) return run;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) run.out.append(buf, n);
    // Unless it had to stop the program, timeout exits with the program's own status, so this is
    // the code the tests are about.
    run.status = WEXITSTATUS(pclose(p));
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        while (size_t n = fread(buf, 1, sizeof buf, e)) run.err.append(buf, n);
        fclose(e);
    }
    return run;
}

const std::string kExample = std::string(QUORVA_SOURCE_DIR) + "/examples/twinkle-coffee-cup.txt";

TEST(ReportCommand, TextReportOfTheExampleSong) {
    Outcome run = Quorva("--report '" + kExample + "'");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", run.err);
    const std::string& out = run.out;
    // Position 0 means that the report begins with this text. In the stress marks a longer word
    // has S for its stressed and u for its unstressed syllable, and a word of one syllable has s:
    // Twin-kle, twin-kle, lit-tle star gives Su Su Su s, which is 7.
    EXPECT_EQ(0u, out.find("Line 1 [A]\n"
                           "  original 7 SuSuSus  Twinkle, twinkle, little star,\n"
                           "  parody   7 SuSuSus  Sparkle, sparkle, coffee cup,\n"
                           "  rhyme kept\n"))
        << out;
    EXPECT_NE(std::string::npos, out.find("Line 7: blank\n")) << out;
    // gone and upon are a near rhyme: the second stanza reads A A B B C C.
    EXPECT_NE(std::string::npos, out.find("Line 10 [B]\n")) << out;
    EXPECT_EQ(std::string::npos, out.find("Accented syllable")) << "no trace lines";
    EXPECT_NE(std::string::npos, out.find("Summary: 12 line pairs, 12 fit, 0 off by count, 0 broken rhymes\n")) << out;
    // The counts the status line shows; "day’s", "I’ll" and "café" are one word each.
    EXPECT_NE(std::string::npos, out.find("\nOriginal: 64 words, 84 syllables, 12 lines\n"
                                          "Parody: 67 words, 84 syllables, 12 lines\n"))
        << out;
}

TEST(ReportCommand, JsonReportHasTheDocumentedKeys) {
    Outcome run = Quorva("--report --json '" + kExample + "'");
    ASSERT_EQ(0, run.status) << run.err;
    nlohmann::json report = nlohmann::json::parse(run.out);
    ASSERT_EQ(13u, report["lines"].size());
    const nlohmann::json& first = report["lines"][0];
    EXPECT_EQ(1, first["line"]);
    EXPECT_EQ("Twinkle, twinkle, little star,", first["original"]["text"]);
    EXPECT_EQ(7, first["parody"]["syllables"]);
    EXPECT_EQ("SuSuSus", first["parody"]["stress"]);
    EXPECT_EQ("cup", first["parody"]["lastWord"]);
    EXPECT_TRUE(first["parody"]["unknown"].is_array());
    EXPECT_EQ("A", first["letter"]);
    EXPECT_EQ(0, first["countDifference"]);
    EXPECT_TRUE(first["clashes"].is_array());
    EXPECT_EQ(true, first["rhymeKept"]);
    // This is a line number counted from 1, like "line", and not an index into the array.
    EXPECT_EQ(2, first["rhymeWith"]);
    const nlohmann::json& blank = report["lines"][6];
    EXPECT_EQ("", blank["letter"]);
    // Null, not false: a blank line has no rhyme that could be kept or broken.
    EXPECT_TRUE(blank["rhymeKept"].is_null());
    EXPECT_EQ(12, report["summary"]["pairs"]);
    EXPECT_EQ(12, report["summary"]["fit"]);
    EXPECT_EQ(0, report["summary"]["offByCount"]);
    EXPECT_EQ(0, report["summary"]["brokenRhymes"]);

    // The list is written out by hand and not taken from the report above, so a new key is checked
    // against the help only once it is added here.
    Outcome help = Quorva("--help");
    for (const char* key : {"\"lines\"",     "\"summary\"",       "\"syllables\"",  "\"stress\"",
                            "\"lastWord\"",  "\"unknown\"",       "\"letter\"",     "\"countDifference\"",
                            "\"clashes\"",   "\"weightClashes\"", "\"weights\"",    "\"rhymeKept\"",
                            "\"rhymeWith\"", "\"shortest\"",      "\"longest\"",    "\"fits\"",
                            "\"pairs\"",     "\"fit\"",           "\"offByCount\"", "\"brokenRhymes\""})
        EXPECT_NE(std::string::npos, help.out.find(key)) << key << " is not documented in --help";
}

// The words that rhyme within a stanza, as the rhyme colours show them.
TEST(ReportCommand, JsonReportListsTheRhymeGroups) {
    Outcome run = Quorva("--report --json '" + kExample + "'");
    ASSERT_EQ(0, run.status) << run.err;
    const nlohmann::json groups = nlohmann::json::parse(run.out)["rhymeGroups"];
    // Writes a group as one string of line:word items, each followed by a blank, so that a single
    // comparison covers the members and their order. This is why the expected strings below end in
    // a blank.
    auto words = [](const nlohmann::json& group) {
        std::string list;
        for (const auto& w : group["words"])
            list += std::to_string(w["line"].get<int>()) + ":" + w["rhyme"].get<std::string>() + " ";
        return list;
    };
    std::vector<std::string> original, parody;
    for (const auto& g : groups["original"]) original.push_back(g["sound"].get<std::string>() + " = " + words(g));
    for (const auto& g : groups["parody"]) parody.push_back(g["sound"].get<std::string>() + " = " + words(g));
    auto has = [](const std::vector<std::string>& list, const std::string& entry) {
        return std::find(list.begin(), list.end(), entry) != list.end();
    };
    EXPECT_TRUE(has(original, "P AA R = 1:star 2:are 5:star 6:are ")) << testing::PrintToString(original);
    EXPECT_TRUE(has(original, "P AY T = 10:light 11:night ")) << testing::PrintToString(original);
    EXPECT_TRUE(has(parody, "P AO N = 8:gone 9:on ")) << testing::PrintToString(parody);
    EXPECT_TRUE(has(parody, "P EY K = 11:Make 11:make 13:wake ")) << testing::PrintToString(parody);
    for (const auto& g : groups["parody"]) {
        EXPECT_GE(g["colour"].get<int>(), 0);
        EXPECT_LT(g["colour"].get<int>(), 10);
    }
    Outcome help = Quorva("--help");
    EXPECT_NE(std::string::npos, help.out.find("\"rhymeGroups\"")) << "documented in --help";
}

TEST(ReportCommand, BrokenRhymesLongLinesAndUnknownWordsAreReported) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    std::string song =
        folder.Put("song.txt",
                   "<ORIGINAL>\nTwinkle, twinkle, little star,\nHow I wonder what you are!\n</ORIGINAL>\n"
                   "<PARODY>\nSparkle, sparkle, coffee cup,\nOnly you can wake me, zibbleflorp!\n"
                   "</PARODY>\n");
    Outcome run = Quorva("--report '" + song + "'");
    EXPECT_EQ(0, run.status);
    EXPECT_NE(std::string::npos, run.out.find("Line 2 [A] parody +2 syllables\n")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("rhyme broken: \"zibbleflorp\" should rhyme with line 1 (\"cup\")"))
        << run.out;
    EXPECT_NE(std::string::npos, run.out.find("unknown in parody: zibbleflorp\n")) << run.out;
    // Both lines of a broken rhyme are counted, so one failed couplet gives 2, even though its
    // first line fits by count.
    EXPECT_NE(std::string::npos, run.out.find("Summary: 2 line pairs, 1 fit, 1 off by count, 2 broken rhymes\n"))
        << run.out;
}

// Numerals counted no syllables: each original line below was reported
// short of its parody, which spells the same numbers out.
TEST(ReportCommand, NumeralsCountAsTheWordsTheyAreSungAs) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    std::string song = folder.Put("song.txt",
                                  "<ORIGINAL>\nLine number 1 of the song\n99 problems, 24/7\nParty like it's 1999\n"
                                  "On the 1st of May at 9:30\n</ORIGINAL>\n"
                                  "<PARODY>\nLine number one of the song\nNinety-nine problems, twenty-four seven\n"
                                  "Party like it's nineteen ninety-nine\nOn the first of May at nine thirty\n"
                                  "</PARODY>\n");
    Outcome run = Quorva("--report '" + song + "'");
    EXPECT_EQ(0, run.status);
    EXPECT_NE(std::string::npos, run.out.find("  original 7 sSussss  Line number 1 of the song\n")) << run.out;
    // Read as nine-ty-nine prob-lems, twen-ty-four sev-en, this makes 10 syllables. The stress
    // marks follow the spoken words too: Su s, Su, Su s, Su.
    EXPECT_NE(std::string::npos, run.out.find("  original 10 SusSuSusSu  99 problems, 24/7\n")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("Summary: 4 line pairs, 4 fit, 0 off by count, 0 broken rhymes\n"))
        << run.out;
    EXPECT_EQ(std::string::npos, run.out.find("unknown")) << run.out;
}

TEST(ReportCommand, ExitCodesForFilesItCannotReport) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    std::string notLyrics = folder.Put("notes.txt", "just some words\nno sections here\n");
    // Status 1 is for a path that cannot be read, a folder included, and status 2 for wrong
    // arguments or a file without the lyrics sections.
    struct Case {
        std::string args;
        int status;
        const char* message;
    } cases[] = {
        {"--report '" + folder / "missing.txt" + "'", 1, "cannot read"},
        {"--report '" + folder.Path() + "'", 1, "cannot read"},
        {"--report '" + notLyrics + "'", 2, "not a lyrics file"},
        {"--report", 2, "Usage: quorva"},
        {"--json '" + kExample + "'", 2, "Usage: quorva"},
    };
    for (const Case& c : cases) {
        Outcome run = Quorva(c.args);
        EXPECT_EQ(c.status, run.status) << c.args;
        EXPECT_EQ("", run.out) << c.args;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.args << ": " << run.err;
    }
}

// The program copied far from its data: it finds the word lists only as the
// window does, through $XDG_DATA_DIRS; without them, one message and exit 1.
TEST(ReportCommand, WordListsAreFoundAsTheWindowFindsThem) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    // The lists are linked at elsewhere/quorva/data because the search adds quorva/data to each
    // folder named in XDG_DATA_DIRS. The program is copied, so that nothing beside it leads back
    // to the source tree.
    ASSERT_EQ(0, system(("mkdir -p '" + folder / "bin" + "' '" + folder / "elsewhere/quorva" + "' && cp '" + kProgram +
                         "' '" + folder / "bin/quorva" + "' && ln -s '" QUORVA_SOURCE_DIR "/data' '" +
                         folder / "elsewhere/quorva/data" + "'")
                            .c_str()));
    const std::string copy = folder / "bin/quorva";
    // The colon in "none:" is the separator of the search path. The first folder does not exist,
    // so the search has to go on to the second.
    Outcome found =
        Quorva("--report '" + kExample + "'", copy, "XDG_DATA_DIRS='" + folder / "none:" + folder / "elsewhere'");
    EXPECT_EQ(0, found.status) << found.err;
    EXPECT_EQ("", found.err);
    EXPECT_EQ(std::string::npos, found.out.find("unknown in")) << found.out;
    Outcome rhymes = Quorva("--rhymes star", copy, "XDG_DATA_DIRS='" + folder / "elsewhere'");
    EXPECT_EQ(0, rhymes.status) << rhymes.err;
    EXPECT_NE(std::string::npos, rhymes.out.find("car")) << rhymes.out;

    for (const std::string& args :
         {"--report '" + kExample + "'", "--report --json '" + kExample + "'", std::string("--rhymes star")}) {
        Outcome none = Quorva(args, copy, "XDG_DATA_DIRS='" + folder / "none'");
        EXPECT_EQ(1, none.status) << args;
        EXPECT_EQ("", none.out) << args;
        EXPECT_EQ(0u, none.err.find("quorva: no word lists found")) << args << ": " << none.err;
        // The first newline is also the last character, which makes the message exactly one line.
        EXPECT_EQ(none.err.size() - 1, none.err.find('\n')) << "one line: " << none.err;
    }
}

// A Latin-1 file and control characters: the JSON stays valid (U+FFFD for
// each byte that is not UTF-8), the text shows them escaped, and so do the
// error messages.
TEST(ReportCommand, BytesThatAreNotUtf8AndControlCharacters) {
    TempFolder folder;
    // \xe9 and \xef are é and ï in Latin-1 but are not valid UTF-8 where they stand. The parody's
    // literal is split after \x9b because a hex escape takes in every hex digit that follows, and
    // "31" would become part of it.
    const std::string song = folder.Put("latin1.txt",
                                        "<ORIGINAL>\nCaf\xe9 au lait \x1b]0;owned\x07 star\n</ORIGINAL>\n"
                                        "<PARODY>\nna\xefve \x9b"
                                        "31m car\n</PARODY>\n");
    Outcome json = Quorva("--report --json '" + song + "'");
    ASSERT_EQ(0, json.status) << json.err;
    nlohmann::json report = nlohmann::json::parse(json.out);
    // Only the invalid byte is replaced, by ef bf bd, which is U+FFFD in UTF-8. ESC and BEL are
    // valid characters that JSON carries as escapes, so the parser gives them back unchanged.
    EXPECT_EQ("Caf\xef\xbf\xbd au lait \x1b]0;owned\x07 star", report["lines"][0]["original"]["text"]);
    EXPECT_EQ(
        "na\xef\xbf\xbdve \xef\xbf\xbd"
        "31m car",
        report["lines"][0]["parody"]["text"]);

    Outcome text = Quorva("--report '" + song + "'");
    ASSERT_EQ(0, text.status) << text.err;
    EXPECT_NE(std::string::npos, text.out.find("Caf\\xe9 au lait \\x1b]0;owned\\x07 star\n")) << text.out;
    EXPECT_NE(std::string::npos, text.out.find("na\\xefve \\x9b31m car\n")) << text.out;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and would
    // wrongly count as control characters.
    for (char c : text.out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);

    Outcome missing = Quorva("--report '" + folder / "no\x1b[2Jsuch.txt" + "'");
    EXPECT_EQ(1, missing.status);
    EXPECT_NE(std::string::npos, missing.err.find("no\\x1b[2Jsuch.txt")) << missing.err;
    Outcome word = Quorva("--rhymes 'zz\x1b[2J'");
    EXPECT_EQ(1, word.status);
    EXPECT_NE(std::string::npos, word.err.find("\"zz\\x1b[2J\"")) << word.err;
    for (const Outcome* run : {&missing, &word}) EXPECT_EQ(std::string::npos, run->err.find('\x1b')) << run->err;
}

// Only regular files are read, and only up to the report's limit.
TEST(ReportCommand, PipesDevicesAndHugeFilesAreRefused) {
    TempFolder folder;
    const std::string fifo = folder / "pipe.txt";
    // The pipe has no writer, so an ordinary open for reading would wait for one. The program has
    // to look at the kind of file first; a hang would show up as status 124.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string huge = folder / "huge.txt";
    ASSERT_EQ(0, system(("truncate -s 300M '" + huge + "'").c_str()));  // sparse: no disk space taken
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {
        {fifo, "not a regular file (a named pipe)"},
        {"/dev/zero", "not a regular file (a device)"},
        {huge, "the file is too large (300 MB; the limit is 16 MB)"},
    };
    for (const auto& c : cases) {
        Outcome run = Quorva("--report '" + c.file + "'");
        EXPECT_EQ(1, run.status) << c.file;
        EXPECT_EQ("", run.out) << c.file;
        // The whole message is compared, so any further line on standard error fails the test.
        EXPECT_EQ("quorva: cannot read " + c.file + ": " + c.reason + "\n", run.err);
    }
}

TEST(ReportCommand, AByteOrderMarkBeforeTheFirstTag) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    const std::string song =
        "<ORIGINAL>\nTwinkle, twinkle, little star,\n</ORIGINAL>\n"
        "<PARODY>\nSparkle, sparkle, coffee cup,\n</PARODY>\n";
    Outcome marked = Quorva("--report '" + folder.Put("bom.txt", "\xef\xbb\xbf" + song) + "'");
    EXPECT_EQ(0, marked.status) << marked.err;
    EXPECT_NE(std::string::npos, marked.out.find("original 7 SuSuSus  Twinkle, twinkle, little star,")) << marked.out;
    // Equal output for the two files also means that the mark is not counted or shown as part of
    // the first line.
    EXPECT_EQ(Quorva("--report '" + folder.Put("plain.txt", song) + "'").out, marked.out);
}

// A full disk under standard output is an error in every printing mode.
TEST(ReportCommand, WriteErrorsOnStandardOutputExitOne) {
    QUORVA_PLAIN_BUILD_ONLY();
    for (const std::string& args :
         {std::string("--rhymes star"), std::string("--rhymes star --json"), "--report '" + kExample + "'",
          "--report --json '" + kExample + "'", std::string("--help"), std::string("--version")}) {
        // The redirection travels inside the arguments to the shell. Every write to /dev/full
        // fails with ENOSPC, but short output such as the version may sit in a buffer until it is
        // flushed, so the error can appear as late as that.
        Outcome run = Quorva(args + " >/dev/full");
        EXPECT_EQ(1, run.status) << args;
        EXPECT_EQ("quorva: cannot write the output: " + std::string(strerror(ENOSPC)) + "\n", run.err) << args;
    }
}

}  // namespace

// Lines with elastic words: each line's shortest and longest count, and a
// pair fits when the ranges meet.
TEST(ReportCommand, ElasticLinesGiveRangesAndFitWhenTheRangesMeet) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    std::string song = folder.Put("song.txt",
                                  "<ORIGINAL>\nIn an hour we'll be gone\nEvery day\n</ORIGINAL>\n"
                                  "<PARODY>\nIn a day we'll be gone\nOn a bright sunny day\n</PARODY>\n");
    Outcome run = Quorva("--report --json '" + song + "'");
    ASSERT_EQ(0, run.status) << run.err;
    nlohmann::json report = nlohmann::json::parse(run.out);
    const nlohmann::json& first = report["lines"][0];
    // In an ho-ur we'll be gone is 7, or 6 with "hour" as one syllable. The parody, In a day we'll
    // be gone, has no elastic word, so its shortest and longest count are both 6.
    EXPECT_EQ(7, first["original"]["syllables"]);
    EXPECT_EQ(6, first["original"]["shortest"]);  // "hour" sung as one
    EXPECT_EQ(7, first["original"]["longest"]);
    EXPECT_EQ(6, first["parody"]["shortest"]);
    EXPECT_EQ(6, first["parody"]["longest"]);
    // The difference is taken between the usual counts, 6 - 7 = -1, and the fit is judged by the
    // ranges: 6 lies within 6-7. The summary goes by the fit, so this pair is not off by count.
    EXPECT_EQ(-1, first["countDifference"]);
    EXPECT_EQ(true, first["fits"]);
    EXPECT_EQ(false, report["lines"][1]["fits"]);  // 3-4 against 6
    EXPECT_EQ(1, report["summary"]["fit"]);
    EXPECT_EQ(1, report["summary"]["offByCount"]);

    Outcome text = Quorva("--report '" + song + "'");
    EXPECT_NE(std::string::npos, text.out.find("Line 1 [A] parody -1 syllables, ranges meet\n"
                                               "  original 7 (6-7) ssSusss  In an hour we'll be gone\n"))
        << text.out;
}

// Every syllable weighed: "in" falls on the strong beat of "Twin-", which
// the stress of longer words alone never marked.
TEST(ReportCommand, WeightsAndTheirClashesAreReported) {
    QUORVA_PLAIN_BUILD_ONLY();
    TempFolder folder;
    std::string song = folder.Put("song.txt",
                                  "<ORIGINAL>\nTwinkle, twinkle, little star\nthe little star\n</ORIGINAL>\n"
                                  "<PARODY>\nin the middle of the car\na middle car\n</PARODY>\n");
    Outcome run = Quorva("--report --json '" + song + "'");
    ASSERT_EQ(0, run.status) << run.err;
    nlohmann::json report = nlohmann::json::parse(run.out);
    const nlohmann::json& first = report["lines"][0];
    EXPECT_EQ("SwSwSwS", first["original"]["weights"]);
    // S is a strong and w a weak syllable. Unlike the stress marks, the weights also tell words of
    // one syllable apart: "of the car" is sss as stress but SwS here.
    EXPECT_EQ("wwSwSwS", first["parody"]["weights"]);
    EXPECT_EQ("ssSusss", first["parody"]["stress"]);  // as before
    EXPECT_EQ(nlohmann::json::array(), first["clashes"]);
    // Positions count from 0. SwSwSwS and wwSwSwS differ only in the first syllable, "Twin-"
    // against "in". The stress clashes stay empty because a word of one syllable is not marked
    // either way there.
    EXPECT_EQ(nlohmann::json::array({0}), first["weightClashes"]);
    EXPECT_EQ(nlohmann::json::array(), report["lines"][1]["weightClashes"]);

    Outcome text = Quorva("--report '" + song + "'");
    // DUM stands for a strong and da for a weak syllable, and a hyphen joins the syllables of one
    // word.
    EXPECT_NE(std::string::npos, text.out.find("  original sung DUM-da DUM-da DUM-da DUM\n"
                                               "  parody sung   da da DUM-da DUM da DUM\n"))
        << text.out;
}

// quorva --rhymes WORD --json against golden files, which hold the first
// five entries of each section without their frequency ranks (so that new
// frequency data changes little of them).
TEST(RhymesCommand, JsonListsMatchTheGoldenFiles) {
    for (const char* word : {"love", "star", "orange", "ordinary"}) {
        Outcome run = Quorva(std::string("--rhymes ") + word + " --json");
        ASSERT_EQ(0, run.status) << run.err;
        nlohmann::json listing = nlohmann::json::parse(run.out);
        for (nlohmann::json& section : listing["sections"]) {
            nlohmann::json& entries = section["entries"];
            // The check is needed because begin() + 5 would lie beyond the end of a shorter
            // section. The loops hold references, so the listing itself is cut down before it is
            // compared.
            if (entries.size() > 5) entries.erase(entries.begin() + 5, entries.end());
            for (nlohmann::json& entry : entries) entry.erase("rank");
        }
        const std::string path = std::string(QUORVA_SOURCE_DIR) + "/tests/cli/golden/rhymes-" + word + ".json";
        FILE* file = fopen(path.c_str(), "r");
        ASSERT_NE(nullptr, file) << path;
        std::string text;
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, file)) text.append(buf, n);
        fclose(file);
        // Comparing parsed values ignores the spacing and key order of the golden file, but the
        // order of sections and entries still counts. On a failure the trimmed listing is printed
        // in the form the golden file holds.
        EXPECT_EQ(nlohmann::json::parse(text), listing) << word << ":\n" << listing.dump(1);
    }
}
