// quorva --report: the program run as a user would, without a display.
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// What one run of the program left behind; a status of -1 means that the shell could not be
// started at all.
struct Outcome {
    int status;
    std::string out;  // standard output only
    std::string err;
};

// Runs the program through a shell with the display variables removed. Standard output comes
// through the pipe and standard error goes to a scratch file, so that the tests can check them
// apart. The arguments are pasted in as they stand, so a path needs its own quotes.
Outcome Quorva(const std::string& args) {
    TempFolder scratch;
    const std::string errFile = scratch / "err";
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " QUORVA_BINARY_DIR "/quorva " + args + " 2>" + errFile;
    FILE* p = popen(cmd.c_str(), "r");
    Outcome run{-1, "", ""};
    if (!p) return run;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) run.out.append(buf, n);
    // pclose waits for the command to end, so the error file is complete before it is read below.
    // The pipe has been drained by then; otherwise a long report could fill it and leave the
    // program stuck.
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
    // Position 0 means that the report starts with this text, with no heading or trace before it.
    // Each letter of the pattern stands for one syllable, so the seven letters agree with the
    // count beside them.
    EXPECT_EQ(0u, out.find("Line 1 [A]\n"
                           "  original 7 SuSuSus  Twinkle, twinkle, little star,\n"
                           "  parody   7 SuSuSus  Sparkle, sparkle, coffee cup,\n"
                           "  rhyme kept\n"))
        << out;
    EXPECT_NE(std::string::npos, out.find("Line 7: blank\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Line 10 [C]\n")) << out;
    EXPECT_EQ(std::string::npos, out.find("Accented syllable")) << "no trace lines";
    EXPECT_NE(std::string::npos,
              out.find("Summary: 12 line pairs, 12 fit, 0 off by count, 0 broken rhymes\n"))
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
    // The partner is named by its line number, counted from 1 as in "line", not by its index in
    // the array.
    EXPECT_EQ(2, first["rhymeWith"]);
    const nlohmann::json& blank = report["lines"][6];
    EXPECT_EQ("", blank["letter"]);
    // Null keeps "nothing to rhyme" apart from false, which would mean a broken rhyme.
    EXPECT_TRUE(blank["rhymeKept"].is_null());
    EXPECT_EQ(12, report["summary"]["pairs"]);
    EXPECT_EQ(12, report["summary"]["fit"]);
    EXPECT_EQ(0, report["summary"]["offByCount"]);
    EXPECT_EQ(0, report["summary"]["brokenRhymes"]);

    // The help text is where the keys are documented, so a key renamed in the report has to be
    // renamed there and in this list too. The quotes are part of the search, so the bare word in a
    // sentence does not count.
    Outcome help = Quorva("--help");
    for (const char* key : {"\"lines\"", "\"summary\"", "\"syllables\"", "\"stress\"", "\"lastWord\"", "\"unknown\"",
                            "\"letter\"", "\"countDifference\"", "\"clashes\"", "\"rhymeKept\"", "\"rhymeWith\"",
                            "\"shortest\"", "\"longest\"", "\"fits\"",
                            "\"pairs\"", "\"fit\"", "\"offByCount\"", "\"brokenRhymes\""})
        EXPECT_NE(std::string::npos, help.out.find(key)) << key << " is not documented in --help";
}

TEST(ReportCommand, BrokenRhymesLongLinesAndUnknownWordsAreReported) {
    TempFolder folder;
    // The second parody line has 9 syllables against 7: six in "Only you can wake me" and three in
    // the made-up word, which gets a division although no list knows it.
    std::string song = folder.Put("song.txt",
                                  "<ORIGINAL>\nTwinkle, twinkle, little star,\nHow I wonder what you are!\n</ORIGINAL>\n"
                                  "<PARODY>\nSparkle, sparkle, coffee cup,\nOnly you can wake me, zibbleflorp!\n"
                                  "</PARODY>\n");
    Outcome run = Quorva("--report '" + song + "'");
    EXPECT_EQ(0, run.status);
    EXPECT_NE(std::string::npos, run.out.find("Line 2 [A] parody +2 syllables\n")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("rhyme broken: \"zibbleflorp\" should rhyme with line 1 (\"cup\")"))
        << run.out;
    EXPECT_NE(std::string::npos, run.out.find("unknown in parody: zibbleflorp\n")) << run.out;
    // Broken rhymes are counted by line, not by pair of rhyming lines: "cup" and "zibbleflorp"
    // miss each other, so both of their lines count.
    EXPECT_NE(std::string::npos, run.out.find("Summary: 2 line pairs, 1 fit, 1 off by count, 2 broken rhymes\n"))
        << run.out;
}

TEST(ReportCommand, ExitCodesForFilesItCannotReport) {
    TempFolder folder;
    std::string notLyrics = folder.Put("notes.txt", "just some words\nno sections here\n");
    // Status 1 is for a path that cannot be read, a folder included. Status 2 is for a file
    // without the lyrics sections and for wrong usage, such as --report without a file or --json
    // without --report.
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
        // Standard output stays empty on every failure, so a script that reads it never takes a
        // message for a report.
        EXPECT_EQ("", run.out) << c.args;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.args << ": " << run.err;
    }
}

}  // namespace

// Lines with elastic words: each line's shortest and longest count, and a
// pair fits when the ranges meet.
TEST(ReportCommand, ElasticLinesGiveRangesAndFitWhenTheRangesMeet) {
    TempFolder folder;
    // The first pair is 7 syllables against 6, but "hour" may shrink to one, so 6-7 meets 6-6 at
    // 6. The second is 3-4 against 6, and no way of singing "Every" closes that gap.
    std::string song = folder.Put("song.txt",
                                  "<ORIGINAL>\nIn an hour we'll be gone\nEvery day\n</ORIGINAL>\n"
                                  "<PARODY>\nIn a day we'll be gone\nOn a bright sunny day\n</PARODY>\n");
    Outcome run = Quorva("--report --json '" + song + "'");
    ASSERT_EQ(0, run.status) << run.err;
    nlohmann::json report = nlohmann::json::parse(run.out);
    const nlohmann::json& first = report["lines"][0];
    EXPECT_EQ(7, first["original"]["syllables"]);
    EXPECT_EQ(6, first["original"]["shortest"]);  // "hour" sung as one
    EXPECT_EQ(7, first["original"]["longest"]);
    EXPECT_EQ(6, first["parody"]["shortest"]);
    EXPECT_EQ(6, first["parody"]["longest"]);
    // The difference comes from the plain counts, 6 - 7, and so can be other than zero for a pair
    // that fits.
    EXPECT_EQ(-1, first["countDifference"]);
    EXPECT_EQ(true, first["fits"]);
    EXPECT_EQ(false, report["lines"][1]["fits"]);  // 3-4 against 6
    EXPECT_EQ(1, report["summary"]["fit"]);
    // Only the second pair is off: the first has a difference of -1, but its ranges meet.
    EXPECT_EQ(1, report["summary"]["offByCount"]);

    Outcome text = Quorva("--report '" + song + "'");
    // The range follows the plain count in brackets. The pattern has seven letters, for the longer
    // form, with "Su" for "hour" in two syllables.
    EXPECT_NE(std::string::npos, text.out.find("Line 1 [A] parody -1 syllables, ranges meet\n"
                                                "  original 7 (6-7) ssSusss  In an hour we'll be gone\n"))
        << text.out;
}
