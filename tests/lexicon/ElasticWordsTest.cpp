// Elastic words: the table of words sung with a syllable more or less, the
// user's optional syllables, and the brackets a typed division marks them
// with.
#include "CommonWords.h"
#include "ElasticWords.h"
#include "LexiconTestFiles.h"
#include "SyllableDictionary.h"
#include "UserWordList.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kTable[] =
    "# comment\n"
    "every 2 3 1\n"
    "hour 1 2 1\n"
    "prayer 1 2 1\n"
    "family 2 3 1\n"
    "flower 1 2 1\n"
    "broken 1 3 1\n"      // not one syllable apart: skipped
    "bad 2 3 7\n"         // syllable outside the word: skipped
    "two words 1 2 1\n";  // damaged: skipped

struct Case {
    const char* word;
    int count;  // as the list divides it
    int shortest, longest, elastic;
};

}  // namespace

TEST(ElasticWords, AWordSpansItsTableRangeWhenItsCountIsAnEnd) {
    ScratchFile file(kTable);
    ElasticWords words;
    std::string error;
    ASSERT_TRUE(words.Load(file.path(), error)) << error;
    EXPECT_EQ(words.Size(), 5);
    for (const Case& c : std::initializer_list<Case>{{"every", 3, 2, 3, 1},  // listed long: syllable 1 may go
                                                     {"EVERY", 3, 2, 3, 1},
                                                     {"every", 2, 2, 3, 0},  // listed short: syllable 0 may stretch
                                                     {"hour", 2, 1, 2, 1},
                                                     {"prayer", 1, 1, 2, 0},
                                                     {"flowers", 2, 1, 2, 1},  // a plural takes its singular's range
                                                     {"families", 3, 2, 3, 1},
                                                     {"every", 5, 5, 5, -1},  // a count that is no end of the range
                                                     {"broken", 2, 2, 2, -1},
                                                     {"bad", 2, 2, 2, -1},
                                                     {"happy", 2, 2, 2, -1},   // not in the table
                                                     {"hours'", 2, 2, 2, -1},  // not letters only
                                                     {"", 0, 0, 0, -1}}) {
        const ElasticWords::Sung sung = words.Of(c.word, c.count);
        EXPECT_EQ(sung.shortest, c.shortest) << c.word << " " << c.count;
        EXPECT_EQ(sung.longest, c.longest) << c.word << " " << c.count;
        EXPECT_EQ(sung.elastic, c.elastic) << c.word << " " << c.count;
    }
}

TEST(ElasticWords, AMissingFileLeavesEveryWordCountingOneWay) {
    ElasticWords words;
    std::string error;
    EXPECT_FALSE(words.Load("/nonexistent/elastic.txt", error));
    EXPECT_NE(error.find("/nonexistent/elastic.txt"), std::string::npos);
    EXPECT_EQ(words.Of("every", 3).shortest, 3);
}

// The damaged lines of the table were passed over in silence: the words
// they held counted one way with no word why. They are told once.
TEST(ElasticWords, DamagedLinesAreToldOnce) {
    ScratchFile file(kTable);
    ElasticWords words;
    std::string error;
    ASSERT_TRUE(words.Load(file.path(), error)) << error;
    EXPECT_EQ(std::string(file.path()) +
                  ", line 7: not \"word shortest longest syllable\": \"broken 1 3 1\" (and 2 more damaged lines)",
              words.Damage());
    ScratchFile good("# comment\n\nevery 2 3 1\n");
    ASSERT_TRUE(words.Load(good.path(), error)) << error;
    EXPECT_EQ("", words.Damage());
}

// The table was read with a stream of its own: a named pipe in its place
// kept the word lists loading for ever, a link to /dev/zero read 2 GB. It
// goes through the program's one bounded reader.
TEST(ElasticWords, OnlyARegularFileOfABoundedSizeIsRead) {
    char folder[] = "/tmp/quorva-elastic-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string fifo = std::string(folder) + "/pipe.txt", zero = std::string(folder) + "/zero.txt";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    ASSERT_EQ(0, symlink("/dev/zero", zero.c_str()));
    for (const std::string& path : {fifo, zero}) {
        ElasticWords words;
        std::string error;
        EXPECT_FALSE(words.Load(path, error)) << path;
        EXPECT_NE(std::string::npos, error.find("not a regular file")) << error;
        CommonWords common;
        EXPECT_FALSE(common.Load(path, error)) << path;
        EXPECT_NE(std::string::npos, error.find("not a regular file")) << error;
    }
    unlink(fifo.c_str());
    unlink(zero.c_str());
    rmdir(folder);
}

TEST(ElasticWords, TheUsersCapitalSyllableIsOptionalAndTakesPrecedence) {
    ScratchFile list("every ev.er.y 0\nhour hour 0\n");
    ScratchFile table(kTable);
    SyllableDictionary dictionary(list.path());
    std::string error;
    ASSERT_TRUE(dictionary.Elastic().Load(table.path(), error));
    dictionary.SetUserWord("glittering glit.TER.ing 0");
    dictionary.SetUserWord("hour hour 0");     // no capitals: counts one way, whatever the table says
    dictionary.SetUserWord("shout SHOUT 0");   // capitals only: no mark
    dictionary.SetUserWord("loud LOUD.ly 0");  // the capital syllable of a longer word
    const ElasticWords& words = dictionary.Elastic();
    EXPECT_EQ(words.Of("glittering", 3).shortest, 2);
    EXPECT_EQ(words.Of("glittering", 3).elastic, 1);
    EXPECT_EQ(words.Of("hour", 1).longest, 1);
    EXPECT_EQ(words.Of("shout", 1).shortest, 1);
    EXPECT_EQ(words.Of("loud", 2).elastic, 0);
    EXPECT_EQ(words.Of("every", 3).shortest, 2);  // the table's words stay
}

TEST(ElasticWords, BracketsInATypedDivisionMarkTheOptionalSyllable) {
    struct {
        const char* word;
        const char* division;
        const char* line;   // "" when refused
        const char* error;  // part of the message
    } cases[] = {
        {"every", "ev.(er).y", "every ev.ER.y 0", ""},
        {"Every", "(EV).er.y", "every EV.er.y 0", ""},
        {"every", "ev.er.(y)", "every ev.er.Y 0", ""},
        {"every", "ev.(er.y)", "", "one whole syllable"},
        {"every", "e(v).er.y", "", "one whole syllable"},
        {"every", "(ev).(er).y", "", "one whole syllable"},
        {"every", "ev.(er.y", "", "one whole syllable"},
        {"every", "ev.)er(.y", "", "one whole syllable"},
        {"hour", "(hour)", "", "cannot drop"},
    };
    for (const auto& c : cases) {
        std::string line, error;
        const bool made = UserWordList::MakeLine(c.word, c.division, 1, line, error);
        EXPECT_EQ(c.line[0] != '\0', made) << c.division << ": " << error;
        EXPECT_EQ(c.line, line) << c.division;
        if (!made) {
            EXPECT_NE(std::string::npos, error.find(c.error)) << error;
        }
    }
}

TEST(ElasticWords, ALineWithACapitalSyllablePassesTheChecksOfOlderReaders) {
    // Older readers check a line through CheckLine and divide it through the
    // entry; both ignore the capitals.
    std::string error;
    EXPECT_TRUE(UserWordList::CheckLine("every ev.ER.y 0", error)) << error;
    ScratchFile list("every ev.ER.y 0\n");
    SyllableDictionary dictionary(list.path());
    int starts[SyllableDictionary::MAX_WORD_SYLLABLES];
    int count = 0, accent = -1;
    dictionary.GetSyllableDivisions("every", starts, count, accent);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(starts[1], 2);
    EXPECT_EQ(starts[2], 4);
}
