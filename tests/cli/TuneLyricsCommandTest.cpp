/*
 * Runs the tune lyrics command on tunes under tests/music/tunes and checks its text listing, its
 * JSON and its failures. Those three tests share one helper, which hands the command two string
 * streams and returns their contents with the exit code, so all of it can be compared as strings.
 * The last test never calls the command: it checks the fields that command line parsing fills in.
 */
#include "CommandLine.h"
#include "TuneLyricsCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

struct Output {
    int code;
    std::string out, err;
};

Output Lyrics(const std::string& tune, int verse = 1, bool json = false) {
    std::ostringstream out, err;
    const int code = TuneLyricsCommand::Run("tests/music/tunes/" + tune, verse, json, out, err);
    return {code, out.str(), err.str()};
}

TEST(TuneLyricsCommand, LinesWithEachSyllablesNotesAndBeats) {
    const Output twinkle = Lyrics("twinkle.musicxml");
    EXPECT_EQ(twinkle.code, 0);
    EXPECT_EQ(twinkle.err, "");
    // Searching backwards from position 0 can only match at the start, so this pins the first
    // lines and leaves the rest open.
    EXPECT_EQ(twinkle.out.rfind("Line 1: Twin-kle twin-kle lit-tle star\n"
                                "  Twin: C4 bar 1 beat 1 for 1 (strongest)\n"
                                "  kle: C4 bar 1 beat 2 for 1 (weak)\n"
                                "  twin: G4 bar 1 beat 3 for 1 (strong)\n",
                                0),
              0u)
        << twinkle.out;
    EXPECT_NE(twinkle.out.find("Line 6: How I won-der what you are\n"), std::string::npos);
    // A held syllable lists each of its notes; a tied note is said to be tied.
    const Output grace = Lyrics("amazing-grace.musicxml");
    // The syllable changes pitch within the beat: B4 starts at 3 and lasts 0.5, which puts G4 at
    // 3.5.
    EXPECT_NE(grace.out.find("  zing: B4 bar 2 beat 3 for 0.5 (weak) then G4 bar 2 beat 3.5 for 0.5 (off-beat)\n"),
              std::string::npos)
        << grace.out;
    // The hold crosses a bar line: three beats from beat 1 fill bar 8, and the tied part starts at
    // beat 1 of bar 9, five beats in all.
    EXPECT_NE(grace.out.find("  me: D5 bar 8 beat 1 for 3 (strongest) tied to D5 bar 9 beat 1 for 2 (strongest)\n"),
              std::string::npos)
        << grace.out;
    EXPECT_NE(Lyrics("twinkle.musicxml", 2).out.find("Line 1: When the blaz-ing sun is gone\n"), std::string::npos);
}

TEST(TuneLyricsCommand, JsonListsLinesOfSyllablesOfNotes) {
    const Output row = Lyrics("row-your-boat.musicxml", 1, true);
    ASSERT_EQ(row.code, 0) << row.err;
    const nlohmann::json lines = nlohmann::json::parse(row.out);
    ASSERT_TRUE(lines.is_array());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["text"], "Row row row your boat");
    const nlohmann::json& your = lines[0]["syllables"][3];
    EXPECT_EQ(your["text"], "your");
    // Indexing a const json array is not bounds-checked, so the size has to be established before
    // [0] is used.
    ASSERT_EQ(your["notes"].size(), 1u);
    EXPECT_DOUBLE_EQ(your["notes"][0]["onset"].get<double>(), 4);
    EXPECT_DOUBLE_EQ(your["notes"][0]["length"].get<double>(), 0.5);
    EXPECT_EQ(your["notes"][0]["pitch"], 62);
    EXPECT_EQ(your["notes"][0]["bar"], 2);
    EXPECT_EQ(your["notes"][0]["strength"], "off-beat");
    EXPECT_EQ(your["notes"][0]["tied"], false);
}

TEST(TuneLyricsCommand, FailuresSayOneThingAndExitOne) {
    const struct {
        std::string tune;
        int verse;
        const char* says;
    } cases[] = {
        {"missing.mid", 1, "cannot read tests/music/tunes/missing.mid"},
        {"README.md", 1, "README.md is not a tune we can read: it is not a MusicXML score"},
        {"twinkle.musicxml", 3, "2 verses, not a verse 3"},
        {"row.mid", 1, "row.mid has 27 notes but no words to print"},
    };
    for (const auto& c : cases) {
        const Output output = Lyrics(c.tune, c.verse);
        EXPECT_EQ(output.code, 1) << c.tune;
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err.rfind("quorva: ", 0), 0u) << output.err;
        EXPECT_NE(output.err.find(c.says), std::string::npos) << output.err;
        // The first newline is also the last character, so the message is exactly one line.
        EXPECT_EQ(output.err.find('\n'), output.err.size() - 1) << output.err;
    }
}

TEST(TuneLyricsCommand, CommandLineTakesATuneAndAVerse) {
    // Parse expects the program name first, as main receives it. args is a copy, so the insertion
    // leaves the caller's vector alone and args[0] below still names the option.
    auto parse = [](std::vector<const char*> args, std::string* err = nullptr) {
        args.insert(args.begin(), "quorva");
        std::ostringstream out, errors;
        CommandLine command = CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, errors);
        if (err) *err = errors.str();
        return command;
    };
    const CommandLine command = parse({"--tune-lyrics", "song.mid", "--verse", "2", "--json"});
    EXPECT_EQ(command.mode, CommandLine::Mode::TuneLyrics);
    EXPECT_EQ(command.tuneFile, "song.mid");
    EXPECT_EQ(command.verse, 2);
    EXPECT_TRUE(command.json);
    EXPECT_EQ(parse({"--tune-lyrics", "song.mid"}).verse, 1);
    const CommandLine report = parse({"--report", "song.txt", "--tune", "song.kar", "--verse", "3"});
    EXPECT_EQ(report.mode, CommandLine::Mode::Report);
    EXPECT_EQ(report.file, "song.txt");
    EXPECT_EQ(report.tuneFile, "song.kar");
    EXPECT_EQ(report.verse, 3);
    // In order: a verse with no tune, a verse below 1, --tune-lyrics combined with --rhymes or
    // --report, --tune without --report, and both tune options together.
    for (std::vector<const char*> args : {std::vector<const char*>{"--verse", "2"},
                                          {"--tune-lyrics", "a.mid", "--verse", "0"},
                                          {"--tune-lyrics", "a.mid", "--rhymes", "cat"},
                                          {"--tune-lyrics", "a.mid", "--report", "x.txt"},
                                          {"--tune", "a.mid", "x.txt"},
                                          {"--tune-lyrics", "a.mid", "--tune", "b.mid"}}) {
        std::string err;
        const CommandLine bad = parse(args, &err);
        EXPECT_EQ(bad.mode, CommandLine::Mode::Exit) << args[0];
        EXPECT_EQ(bad.exitCode, 2);  // a usage error
        EXPECT_NE(err.find("--"), std::string::npos);
    }
}

}  // namespace
