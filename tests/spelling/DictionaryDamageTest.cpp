// DictionaryDamage: a garbled Hunspell dictionary is told, naming its file
// and first bad line; a whole one, the fixture's or the installed en_US, is not.
#include "DictionaryDamage.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The encoding named here decides how the .dic is judged: the byte E9 alone is refused under UTF-8
// but accepted under ISO8859-1.
const std::string kAff = "SET UTF-8\nTRY esianrt\n";

TEST(DictionaryDamage, AGarbledDictionaryIsToldWithItsFileAndLine) {
    const struct {
        const char* name;
        std::string aff, dic;
        const char* file;  // the file the message names, "" for none
        const char* said;  // a part of the message
    } cases[] = {
        {"whole", kAff, "3\nthe\nday\ncafé\n", "", ""},
        {"loose count", kAff, "5\nthe\nday\ncafé\n", "", ""},
        {"no count", kAff, "the\nday\n", "x.dic", "line 1"},
        {"cut short", kAff, "4000\nthe\nday\n", "x.dic", "holds only 2"},
        {"NUL byte", kAff, std::string("3\nthe\nd\0y\ncafe\n", 15), "x.dic", "line 3"},
        {"not UTF-8", kAff, "3\nthe\nday\ncaf\xE9\n", "x.dic", "line 4"},
        {"Latin-1 as it says", "SET ISO8859-1\n", "3\nthe\nday\ncaf\xE9\n", "", ""},
        {"garbled .aff", "SET UTF-8\nTRY \xFF\xFE\n", "1\nthe\n", "x.aff", "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string message = DictionaryDamage::Of(dir.Put("x.aff", c.aff), dir.Put("x.dic", c.dic));
        if (*c.file == '\0') {
            EXPECT_EQ("", message);
            continue;
        }
        EXPECT_NE(std::string::npos, message.find(dir / c.file)) << message;
        EXPECT_NE(std::string::npos, message.find(c.said)) << message;
        EXPECT_EQ(std::string::npos, message.find('\xFF')) << "raw bytes reach the message";
    }
}

TEST(DictionaryDamage, TheFixtureAndTheInstalledDictionaryAreWhole) {
    // The path is relative, so the tests have to run from the source folder.
    EXPECT_EQ("",
              DictionaryDamage::Of("tests/spelling/data/hunspell/en_US.aff", "tests/spelling/data/hunspell/en_US.dic"));
    struct stat s {};
    // Only the installed half is skipped; the fixture has been checked by then.
    if (stat("/usr/share/hunspell/en_US.dic", &s) != 0) GTEST_SKIP() << "no en_US dictionary installed";
    EXPECT_EQ("", DictionaryDamage::Of("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic"));
}

TEST(DictionaryDamage, AFifoIsRefusedWithoutWaiting) {
    TempFolder dir;
    const std::string fifo = dir / "x.dic";
    // Nothing opens the writing end, so an ordinary open for reading would block and the test
    // would hang instead of failing.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    EXPECT_NE(std::string::npos, DictionaryDamage::Of(dir.Put("x.aff", kAff), fifo).find("x.dic"));
}

}  // namespace
