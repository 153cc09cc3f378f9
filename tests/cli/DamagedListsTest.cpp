// Damaged word lists under the command-line modes: a garbled line ended the
// program with exit code 255 and a message on standard output, inside the
// JSON of --report --json. Now each damaged list is told once on standard
// error, with its file and first bad line, and the mode exits with 1;
// standard output gets nothing. A damaged elastic list is told and the
// mode goes on, every word counting one way.
#include "ExportCommand.h"
#include "ReportCommand.h"
#include "RhymesCommand.h"
#include "StandardOutput.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>

namespace {

const char kSong[] = "<ORIGINAL>\ncat\n</ORIGINAL>\n<PARODY>\nhat\n</PARODY>\n";

TEST(DamagedWordLists, EachIsToldOnceAndTheModeExitsOne) {
    TempFolder data;
    data.Put("websters.txt", "cat cat 0\none blank\nhat hat 0\nalso bad\n");
    data.Put("cmudict.0.7a", "A  AH0\nCAT  K AE1 T\nHAT  HH AE1 T\n");
    const std::string song = data.Put("song.txt", kSong);
    const std::string told =
        "quorva: damaged word list: " + data / "websters.txt" +
        ", line 2: not three fields (word, division, stressed syllable) between two blanks: \"one blank\" (and 1 "
        "more damaged line)\n"
        "quorva: damaged word list: " +
        data / "cmudict.0.7a" + ", line 1: no primary stress: \"A  AH0\"\n";
    for (bool json : {false, true}) {
        std::ostringstream out, err;
        EXPECT_EQ(int(ReportCommand::kNoWordLists), ReportCommand::Run(song, json, out, err, data.Path()));
        EXPECT_EQ("", out.str());
        EXPECT_EQ(told, err.str());
    }
    std::ostringstream out, err;
    EXPECT_EQ(1, RhymesCommand::Run("cat", true, out, err, data.Path()));
    EXPECT_EQ("", out.str());
    EXPECT_EQ(told.substr(told.find("quorva: damaged word list: " + data / "cmudict")), err.str());

    ExportCommand::Request request;
    request.file = song;
    request.pdf = data / "song.pdf";
    request.sheet.syllableCounts = true;
    std::ostringstream exportErr;
    EXPECT_EQ(ExportCommand::kNoWordLists, ExportCommand::Run(request, exportErr, data.Path()));
    EXPECT_EQ(told.substr(0, told.find('\n') + 1), exportErr.str());
}

TEST(DamagedWordLists, ADamagedElasticListIsToldAndTheReportGoesOn) {
    TempFolder data;
    data.Put("websters.txt", "cat cat 0\nhat hat 0\n");
    data.Put("cmudict.0.7a", "CAT  K AE1 T\nHAT  HH AE1 T\n");
    data.Put("elastic.txt", "every 2 3 1\nevery two three\n");
    const std::string song = data.Put("song.txt", kSong);
    std::ostringstream out, err;
    EXPECT_EQ(0, ReportCommand::Run(song, true, out, err, data.Path()));
    EXPECT_EQ("quorva: damaged word list: " + data / "elastic.txt" +
                  ", line 2: not \"word shortest longest syllable\": \"every two three\"\n",
              err.str());
    EXPECT_EQ('{', out.str().at(0));
}

// --report --json took some 300 times the song's size in memory and ended
// on an uncaught std::bad_alloc (exit 134) under a memory limit. Its input
// is bounded (the text report's is the window's own bound), and running
// out of memory in any mode is one line and exit code 1.
TEST(ReportMemory, TheJsonReportIsBoundedAndRunningOutOfMemoryIsOneLine) {
    TempFolder folder;
    const std::string song = folder.Put("song.txt", "<ORIGINAL>\n" + std::string(3 << 20, 'a') + "\n</ORIGINAL>\n");
    std::ostringstream out, err;
    EXPECT_EQ(int(ReportCommand::kUnreadable), ReportCommand::Run(song, true, out, err, folder.Path()));
    EXPECT_EQ("quorva: cannot read " + song + ": the file is too large (3.0 MB; the limit is 2 MB)\n", err.str());
    EXPECT_EQ("", out.str());

    std::ostringstream guardErr;
    EXPECT_EQ(1, StandardOutput::Guarded([]() -> int { throw std::bad_alloc(); }, guardErr));
    EXPECT_EQ("quorva: not enough memory\n", guardErr.str());
    EXPECT_EQ(3, StandardOutput::Guarded([] { return 3; }, guardErr));
}

}  // namespace
