/*
 * Follows a user's own word divisions from typing to file and back. MakeLine checks what was typed
 * and writes it as a list line; Put gives such a line to the running dictionary and saves it; Load
 * reads the saved lines into a dictionary that already holds the shipped words, where the user's
 * take precedence. The tests work on real files, and look at the result through the dictionary's
 * own lookups and divisions.
 */
#include "LexiconTestFiles.h"
#include "SyllableDictionary.h"
#include "UserWordList.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Division {
    int count;
    int accent;
};

Division Divide(SyllableDictionary& dictionary, const char* word) {
    int starts[16];
    // Accent starts at -1 so that a value left unset cannot pass for the first syllable, which is
    // 0.
    int count = 0, accent = -1;
    dictionary.GetSyllableDivisions(word, starts, count, accent);
    return {count, accent};
}

// The stress is typed counting from 1 but stored counting from 0, so 3 for "zib.ble.FLORP" becomes
// 2, and capitals become small. A hyphen must stand in both word and division. The long word of
// "a"s has 17 syllables, one more than allowed.
TEST(UserWordList, TypedDivisionsAreCheckedBeforeTheyBecomeLines) {
    struct Case {
        const char* word;
        const char* division;
        int stressed;
        const char* line;   // "" when refused
        const char* error;  // part of the message
    } cases[] = {
        {"Zibbleflorp", "zib.ble.FLORP", 3, "zibbleflorp zib.ble.florp 2", ""},
        {"happy", "hap.py", 1, "happy hap.py 0", ""},
        {"well-being", "well-be.ing", 2, "well-being well-be.ing 1", ""},
        {"happy", "...", 1, "", "no letters"},
        {"happy", "", 1, "", "no letters"},
        {"happy", "hap..py", 1, "", "Every syllable needs letters"},
        {"happy", ".happy", 1, "", "Every syllable needs letters"},
        {"happy", "hap.pie", 1, "", "does not spell"},
        {"happy", "hap py", 1, "", "only letters"},
        {"happy", "hap.py", 3, "", "1 to 2"},
        {"happy", "hap.py", 0, "", "1 to 2"},
        {"aaaaaaaaaaaaaaaaa", "a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a", 1, "", "at most 16 syllables"},
        {"42", "4.2", 1, "", "not a word"},
    };
    for (const Case& c : cases) {
        std::string line, error;
        const bool made = UserWordList::MakeLine(c.word, c.division, c.stressed, line, error);
        EXPECT_EQ(c.line[0] != '\0', made) << c.word << " " << c.division << ": " << error;
        // A refused division must also leave the line empty, so that no half-made line can be
        // saved.
        EXPECT_EQ(c.line, line) << c.word << " " << c.division;
        if (!made) {
            EXPECT_NE(std::string::npos, error.find(c.error)) << error;
        }
    }
}

TEST(UserWordList, SavedWordsComeBackAfterARestartAndTakePrecedence) {
    ScratchFile shipped("happy hap.py 0\nmother moth.er 0\n");
    // The scratch file only lends a name that is free; the string takes its own copy before that
    // temporary object is gone.
    const std::string path = std::string(ScratchFile("").path()) + "-user/words.txt";  // in a folder not made yet
    {
        // This dictionary and list end with the block, so what is found after it can only have
        // come from the file.
        SyllableDictionary dictionary(shipped.path());
        UserWordList list(path);
        std::ostringstream err;
        list.Load(dictionary, err);  // no file yet: nothing, no message
        EXPECT_EQ("", err.str());
        EXPECT_FALSE(dictionary.IsListed("zibbleflorp"));
        std::string error;
        ASSERT_TRUE(list.Put(dictionary, "zibbleflorp zib.ble.florp 2", error)) << error;
        ASSERT_TRUE(list.Put(dictionary, "happy ha.p.py 2", error)) << error;
        EXPECT_TRUE(dictionary.IsListed("Zibbleflorp"));
        // Put works at once: the shipped "hap.py" has two syllables, the user's "ha.p.py" three.
        EXPECT_EQ(3, Divide(dictionary, "happy").count);
    }
    SyllableDictionary restarted(shipped.path());
    UserWordList list(path);
    std::ostringstream err;
    list.Load(restarted, err);
    EXPECT_EQ("", err.str());
    EXPECT_EQ(3, Divide(restarted, "zibbleflorp").count);
    EXPECT_EQ(2, Divide(restarted, "zibbleflorp").accent);
    EXPECT_EQ(3, Divide(restarted, "HAPPY").count) << "the user's division overrides the shipped one";
    EXPECT_EQ(2, Divide(restarted, "mother").count) << "other shipped words stay";
    // Three syllables from the saved stem and one for "ing".
    EXPECT_EQ(4, Divide(restarted, "zibbleflorping").count) << "suffixes work on user words too";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // "happy" was put second but stands first, so the file does not follow the order of the calls.
    EXPECT_EQ("happy ha.p.py 2\nzibbleflorp zib.ble.florp 2\n", text.str());
    // The file has to go first, as rmdir removes only an empty folder.
    remove(path.c_str());
    rmdir((path.substr(0, path.rfind('/'))).c_str());
}

TEST(UserWordList, DamagedLinesAreSkippedWithAMessageAndTheRestLoads) {
    ScratchFile shipped("happy hap.py 0\n");
    ScratchFile user(
        "zib zib 0\n"
        "no-stress no.stress\n"
        "happy hap.py 5\n"
        "two  blanks 0\n"
        "bogus bo.gus x\n"
        "\n"
        "flor flor 0\n");
    SyllableDictionary dictionary(shipped.path());
    UserWordList list(user.path());
    std::ostringstream err;
    list.Load(dictionary, err);
    const std::string messages = err.str();
    for (const char* line : {"line 2 ", "line 3 ", "line 4 ", "line 5 "})
        EXPECT_NE(std::string::npos, messages.find(line)) << messages;
    EXPECT_EQ(std::string::npos, messages.find("line 1 ")) << messages;
    EXPECT_EQ(std::string::npos, messages.find("line 7 ")) << messages;
    EXPECT_TRUE(dictionary.IsListed("zib"));
    EXPECT_TRUE(dictionary.IsListed("flor"));
    EXPECT_EQ(0, Divide(dictionary, "happy").accent) << "the damaged line changed nothing";
}

// The list's place taken by a FIFO blocked the start; a line's control
// characters reached the terminal in the message.
TEST(UserWordList, PipesAreNotReadAndMessagesShowControlsEscaped) {
    ScratchFile shipped("happy hap.py 0\n");
    SyllableDictionary dictionary(shipped.path());
    ScratchFile user("\x1b[2Jbad line\n");
    const std::string fifo = std::string(user.path()) + ".fifo";
    // Nothing opens this pipe for writing, so an ordinary open for reading would wait forever and
    // the test would hang rather than fail.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    std::ostringstream err;
    UserWordList(fifo).Load(dictionary, err);
    EXPECT_EQ("Quorva: cannot read " + fifo + ": not a regular file (a named pipe)\n", err.str());
    unlink(fifo.c_str());

    std::ostringstream damaged;
    UserWordList(user.path()).Load(dictionary, damaged);
    // The doubled backslash looks for the four visible characters \x1b, while the next check makes
    // sure that the real escape byte is gone.
    EXPECT_NE(std::string::npos, damaged.str().find("\\x1b[2Jbad line")) << damaged.str();
    EXPECT_EQ(std::string::npos, damaged.str().find('\x1b')) << damaged.str();
}

}  // namespace
