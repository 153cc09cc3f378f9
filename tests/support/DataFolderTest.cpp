// Where the program finds its word lists, images and help page: beside
// itself (the build folder), then ../share/quorva from its bin folder, then
// under quorva/ in each folder of $XDG_DATA_DIRS.
#include "DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::string>;

struct CandidateCase {
    const char* what;
    const char* programFolder;
    const char* xdgDataDirs;  // null: not set
    Folders expected;
};

// The share folder is taken from the parent of the program's folder, whatever that folder is
// called: /home/me/build gives /home/me/share/quorva. Repeats are kept, so a program in /usr/bin
// gets /usr/share/quorva twice. A slash at the end of an entry is not doubled, and an empty
// program folder drops both of the entries made from it.
const CandidateCase kCandidateCases[] = {
    {"unset: the system's default data folders",
     "/opt/q/bin",
     nullptr,
     {"/opt/q/bin", "/opt/q/share/quorva", "/usr/local/share/quorva", "/usr/share/quorva"}},
    {"empty counts as unset",
     "/usr/bin",
     "",
     {"/usr/bin", "/usr/share/quorva", "/usr/local/share/quorva", "/usr/share/quorva"}},
    {"each folder of the list, in order",
     "/home/me/build",
     "/a/share:/b/share/",
     {"/home/me/build", "/home/me/share/quorva", "/a/share/quorva", "/b/share/quorva"}},
    {"empty and relative entries are skipped",
     "/p/bin",
     ":relative/share::/c:",
     {"/p/bin", "/p/share/quorva", "/c/quorva"}},
    {"unknown program folder: only the data folders", "", "/d", {"/d/quorva"}},
};

TEST(DataFolder, CandidatesInOrder) {
    for (const CandidateCase& c : kCandidateCases)
        EXPECT_EQ(c.expected, DataFolder::Candidates(c.programFolder, c.xdgDataDirs)) << c.what;
}

// A scratch tree: a build folder, an installation prefix and two data folders.
class DataFolderFind : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/quorva-datafolder-XXXXXX";
        mRoot = mkdtemp(pattern);
        for (const char* dir : {"build", "prefix/bin", "first", "second"}) fs::create_directories(mRoot / dir);
    }
    void TearDown() override { fs::remove_all(mRoot); }
    // A subfolder named "data" is what makes a folder count as holding the program's files;
    // missing parents are made along with it.
    void GiveData(const std::string& folder) { fs::create_directories(mRoot / folder / "data"); }
    std::string At(const std::string& relative) const { return (mRoot / relative).string(); }
    // Returns a temporary; calling c_str() on it inside the call to Find is fine because it lives
    // until that whole expression ends.
    std::string Dirs() const { return At("first") + ":" + At("second"); }

    fs::path mRoot;
};

TEST_F(DataFolderFind, BesideTheProgramComesFirst) {
    GiveData("build");
    // The later candidate has data too, so only the order can decide.
    GiveData("first/quorva");
    EXPECT_EQ(At("build"), DataFolder::Find(At("build"), Dirs().c_str()));
}

TEST_F(DataFolderFind, InstalledProgramFindsShareBesideItsBinFolder) {
    GiveData("prefix/share/quorva");
    GiveData("first/quorva");
    EXPECT_EQ(At("prefix/share/quorva"), DataFolder::Find(At("prefix/bin"), Dirs().c_str()));
}

TEST_F(DataFolderFind, DataFoldersOfTheSystemInTheirOrder) {
    GiveData("second/quorva");
    EXPECT_EQ(At("second/quorva"), DataFolder::Find(At("prefix/bin"), Dirs().c_str()));
    // The second search must see a folder made after the first one, so an earlier answer may not
    // be kept.
    GiveData("first/quorva");
    EXPECT_EQ(At("first/quorva"), DataFolder::Find(At("prefix/bin"), Dirs().c_str()));
}

TEST_F(DataFolderFind, AFolderWithoutDataIsPassedOver) {
    fs::create_directories(mRoot / "first/quorva/images");  // images, but no word lists
    GiveData("second/quorva");
    EXPECT_EQ(At("second/quorva"), DataFolder::Find(At("prefix/bin"), Dirs().c_str()));
}

TEST_F(DataFolderFind, NoDataAnywhereGivesTheProgramFolder) {
    // The fallback is the program's folder, not an empty string, though it holds no data.
    EXPECT_EQ(At("prefix/bin"), DataFolder::Find(At("prefix/bin"), Dirs().c_str()));
}

TEST(DataFolder, ProgramFolderIsTheFolderOfThisTestProgram) {
    std::string folder = DataFolder::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // The folder is recognised by the test program's own file name, so renaming that target breaks
    // this check.
    EXPECT_TRUE(fs::exists(fs::path(folder) / "support_tests"));
}

}  // namespace
