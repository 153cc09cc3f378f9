// quorva --report with a tune: each line's notes, the parody's fit to them
// and its beat clashes, from --tune or the file's own Tune: line.
#include "PlainBuildOnly.h"
#include "ReportCommand.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

const std::string kData = QUORVA_SOURCE_DIR "/data";
const std::string kTunes = QUORVA_SOURCE_DIR "/tests/music/tunes/";

struct Report {
    int code;
    std::string out, err;
};

Report RunReport(const std::string& file, bool json, const std::string& tune = "") {
    std::ostringstream out, err;
    const int code = ReportCommand::Run(file, json, out, err, kData, tune);
    return {code, out.str(), err.str()};
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(TuneReport, HeldNotesTakeTwoSyllablesAndStressesMeetTheBeat) {
    TempFolder folder;
    const std::string song = folder / "grace.txt";
    Write(song,
          "<ORIGINAL>\nAmazing grace, how sweet the sound that saved a wretch like me\n"
          "Amazing grace, how sweet the sound that saved a wretch like me\n"
          "Amazing grace, how sweet the sound that saved a wretch like me\n</ORIGINAL>\n"
          "<PARODY>\nA caffeinated cup, how sweet the smell that wakes a sleepy me\n"
          "Amazing grace, how sweet the sound that saved a wretch like me, like me, like me\n"
          "Amazing grace, how sweet the sound that delicious like me\n</PARODY>\n");
    const Report report = RunReport(song, false, kTunes + "amazing-grace.musicxml");
    ASSERT_EQ(report.code, 0) << report.err;
    EXPECT_EQ(report.err, "");
    // By the count alone the first parody line is two syllables over; the held notes take them.
    EXPECT_NE(report.out.find("Line 1 [A] parody +2 syllables\n"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("Line 1: 14 syllables on 16 notes, parody fits\n"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("Line 2: 14 syllables on 16 notes, parody 2 syllables too many\n"), std::string::npos);
    // "de-LI-cious" where the tune has "SAVED a WRETCH": its stress on the
    // weak beat of "a", its weak syllables on the downbeats of the others.
    EXPECT_NE(report.out.find("Line 3: 14 syllables on 16 notes, parody fits\n"
                              "  beat clash: syllable 10 \"de\" unstressed on the downbeat (bar 6)\n"
                              "  beat clash: syllable 11 \"li\" stressed on a weak beat (bar 6)\n"
                              "  beat clash: syllable 12 \"cious\" unstressed on the downbeat (bar 7)\n"),
              std::string::npos)
        << report.out;
}

TEST(TuneReport, TheFilesOwnTuneLineIsUsedAndAMissingOneIsSaid) {
    QUORVA_PLAIN_BUILD_ONLY();  // loads the word lists three times
    TempFolder folder;
    const std::string tune = folder / "twinkle.mid";
    std::ifstream in(kTunes + "twinkle.mid", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Write(tune, bytes.str());
    const std::string song = folder / "star.txt";
    Write(song,
          "Tune: twinkle.mid\n<ORIGINAL>\nTwinkle, twinkle, little star,\n</ORIGINAL>\n"
          "<PARODY>\nSparkle, sparkle, coffee cup, my cup\n</PARODY>\n");
    const Report report = RunReport(song, true);
    ASSERT_EQ(report.code, 0) << report.err;
    const nlohmann::json json = nlohmann::json::parse(report.out);
    ASSERT_TRUE(json.contains("lines"));  // the report as before, the tune beside it
    const nlohmann::json& line = json["tune"]["lines"][0];
    EXPECT_EQ(json["tune"]["file"], tune);
    EXPECT_EQ(line["notes"], 7);
    EXPECT_EQ(line["fits"], false);
    EXPECT_EQ(line["tooMany"], 2);
    EXPECT_EQ(json["tune"]["problems"].size(), 1u);  // the tune goes on after the pane's one line

    std::remove(tune.c_str());
    const Report missing = RunReport(song, false);
    EXPECT_EQ(missing.code, 0);
    EXPECT_NE(missing.out.find("Tune: cannot read " + tune), std::string::npos) << missing.out;
    const Report asked = RunReport(song, false, tune);
    EXPECT_EQ(asked.code, 1);
    EXPECT_EQ(asked.out, "");
    EXPECT_EQ(asked.err.rfind("quorva: cannot read " + tune, 0), 0u) << asked.err;
}

}  // namespace
