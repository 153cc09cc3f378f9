/*
 * Pins down the text form in which the window geometry and the recent paths are kept: four numbers
 * on the first line, then one path a line. A write is compared byte for byte before it is read
 * back, while odd contents go straight to the parser without a file. Files stay inside a temporary
 * folder made by each test; the last test changes LOCALAPPDATA for the whole process instead and
 * has to put it back.
 */
#include "ConfigFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Paths = std::vector<std::string>;

TEST(ConfigFile, WritesGeometryThenPathsOldestFirstAndReadsThemBack) {
    TempFolder dir;
    const std::string path = dir / "config.dat";
    const std::string longPath = "/music/" + std::string(600, 'n') + ".txt";
    const Paths recent = {"/a/old.txt", "/b/<odd> & name_.txt", longPath, "C:\\Lyrics\\song.txt"};
    std::string error;
    ASSERT_TRUE(ConfigFile::Write(path, {10, 20, 1300, 800}, recent, error)) << error;
    EXPECT_EQ("10 20 1300 800\n/a/old.txt\n/b/<odd> & name_.txt\n" + longPath + "\nC:\\Lyrics\\song.txt\n",
              ReadBytes(path));

    ConfigFile::Geometry g;
    bool hasGeometry = false;
    Paths back;
    ASSERT_TRUE(ConfigFile::Read(path, g, hasGeometry, back));
    EXPECT_TRUE(hasGeometry);
    EXPECT_EQ(10, g.x);
    EXPECT_EQ(20, g.y);
    EXPECT_EQ(1300, g.w);
    EXPECT_EQ(800, g.h);
    EXPECT_EQ(recent, back);  // the 600-byte path comes back whole
}

TEST(ConfigFile, ParsesFilesOfEveryShape) {
    struct Case {
        const char* content;
        bool hasGeometry;
        Paths recent;
    } cases[] = {
        {"1 2 3 4\n", true, {}},
        {"1 2 3 4", true, {}},
        {"1\n2\t3  4\n/x\n\n/y\n", true, {"/x", "/y"}},   // scanf-style white space, empty lines skipped
        {"1 2 three 4\n/x\n", false, {"three 4", "/x"}},  // reading paths goes on where the numbers stopped
        {"/only/a/path\n", false, {"/only/a/path"}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        ConfigFile::Geometry g;
        // Starts as the opposite of the expected answer, so a Parse that never sets the flag fails
        // in every case.
        bool hasGeometry = !c.hasGeometry;
        Paths recent;
        ConfigFile::Parse(c.content, g, hasGeometry, recent);
        EXPECT_EQ(c.hasGeometry, hasGeometry) << c.content;
        EXPECT_EQ(c.recent, recent) << c.content;
    }
}

TEST(ConfigFile, MissingFileIsNotAnError) {
    TempFolder dir;
    ConfigFile::Geometry g;
    bool hasGeometry;
    Paths recent;
    EXPECT_FALSE(ConfigFile::Read(dir / "config.dat", g, hasGeometry, recent));
}

TEST(ConfigFile, CreatesTheFolderWithItsParents) {
    TempFolder dir;
    const std::string path = dir / "Quorva/config/config.dat";
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(path, error)) << error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(path, error)) << error;  // already there
    ASSERT_TRUE(ConfigFile::Write(path, {1, 2, 3, 4}, {}, error)) << error;
    EXPECT_EQ("1 2 3 4\n", ReadBytes(path));

    // A regular file in the folder's place makes creation fail whatever the user's rights, even
    // for root, and the message has to name the path.
    dir.Put("blocker", "a file where a folder should be");
    EXPECT_FALSE(ConfigFile::MakeFolderFor(dir / "blocker/config/config.dat", error));
    EXPECT_NE(std::string::npos, error.find("blocker")) << error;
}

TEST(ConfigFile, DefaultPathFollowsTheLocalAppDataFolder) {
    const char* saved = getenv("LOCALAPPDATA");
    // Copied before setenv, which may invalidate the text that getenv pointed to. The pointer
    // itself serves later only to tell an unset variable from an empty one.
    std::string keep = saved ? saved : "";
    setenv("LOCALAPPDATA", "/tmp/somewhere", 1);
    EXPECT_EQ("/tmp/somewhere/Quorva/config/config.dat", ConfigFile::DefaultPath());
    if (saved) setenv("LOCALAPPDATA", keep.c_str(), 1);
    else unsetenv("LOCALAPPDATA");
}

}  // namespace
