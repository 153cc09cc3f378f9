// Saving a lyrics file that cannot be replaced by a new one: the file is
// written in place, so a folder the user may not write, hard links and the
// file's owner do not stop or spoil the save; should the write fail, the
// previous bytes stay.
#include "FaultTools.h"
#include "LyricsFile.h"
#include "SafeFileWriter.h"
#include "TempFolder.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const char kPrevious[] = "<ORIGINAL>\nthe words before\n</ORIGINAL>\n<PARODY>\nkept\n</PARODY>\n";
// Must match byte for byte what LyricsFile writes for the two texts in SaveNew, since the tests
// compare whole files.
const char kNew[] = "<ORIGINAL>\nnew\n</ORIGINAL>\n<PARODY>\nwords\n</PARODY>\n";

bool SaveNew(const std::string& path, std::string& error) {
    return LyricsFile::Write(path.c_str(), std::string("new"), std::string("words"), error);
}

// The result starts zeroed, so a file that cannot be examined gives inode, owner and link count 0
// rather than random values.
struct stat StatOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

// The song lies in a folder of its own below the temporary one, so that its permissions can be
// changed without touching the rest. The members build on each other and must stay declared in
// this order.
class InPlaceSave : public ::testing::Test {
protected:
    TempFolder mFolder;
    std::string mFolderPath = mFolder / "songs";
    std::string mSong = mFolderPath + "/song.txt";

    void SetUp() override {
        mkdir(mFolderPath.c_str(), 0755);
        FILE* f = fopen(mSong.c_str(), "w");
        fputs(kPrevious, f);
        fclose(f);
    }
    // Runs before mFolder is destroyed, so the song's folder is writable again by then, even after
    // a failed assertion.
    void TearDown() override { chmod(mFolderPath.c_str(), 0755); }

    // Saves with the folder read-only, as an ordinary user would.
    bool SaveInReadOnlyFolder(std::string& error) {
        // The folder stays read-only after the return; FolderNames or TearDown opens it again. The
        // lowered rights end with the return, after the save has given its result.
        chmod(mFolderPath.c_str(), 0555);
        NoFileOverride asOrdinaryUser;
        return SaveNew(mSong, error);
    }
    // Makes the folder writable as a side effect, so call it after the save under test. The names
    // come in no fixed order, which is enough for callers that expect a single one.
    std::vector<std::string> FolderNames() {
        chmod(mFolderPath.c_str(), 0755);
        std::vector<std::string> names;
        DIR* d = opendir(mFolderPath.c_str());
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        closedir(d);
        return names;
    }
};

TEST_F(InPlaceSave, ReadOnlyFolderWithAWritableFileIsSavedInPlace) {
    ino_t inode = StatOf(mSong).st_ino;
    std::string error;
    EXPECT_TRUE(SaveInReadOnlyFolder(error)) << error;
    EXPECT_EQ(ReadBytes(mSong), kNew);
    // The same inode shows that the bytes went into the existing file; a replacement by renaming
    // would have brought another.
    EXPECT_EQ(StatOf(mSong).st_ino, inode);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"song.txt"});
}

TEST_F(InPlaceSave, ShorterContentLeavesNoTailOfTheOldOne) {
    // The old file is over 10000 bytes longer than the new text, so a save in place that did not
    // cut the file would leave a run of x behind.
    std::string longer = std::string(kPrevious) + std::string(10000, 'x');
    mFolder.Put("songs/song.txt", longer);
    std::string error;
    EXPECT_TRUE(SaveInReadOnlyFolder(error)) << error;
    EXPECT_EQ(ReadBytes(mSong), kNew);
}

TEST_F(InPlaceSave, DiskFillingUpKeepsThePreviousFile) {
    std::string error;
    bool saved;
    {
        // The previous text has 64 bytes, 65 with the closing zero, so the limit is 75: the old
        // bytes still fit when they are put back, while the 5000 new ones do not.
        FileSizeLimit limit(sizeof kPrevious + 10);
        chmod(mFolderPath.c_str(), 0555);
        NoFileOverride asOrdinaryUser;
        saved = LyricsFile::Write(mSong.c_str(), std::string(5000, 'a'), std::string("b"), error);
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(strerror(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(mSong), kPrevious);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"song.txt"});
}

TEST_F(InPlaceSave, FullDiskKeepsThePreviousFile) {
    TinyDisk disk(mFolder / "disk", "64k");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    std::string song = mFolder / "disk/song.txt";
    mFolder.Put("disk/song.txt", kPrevious);
    // The song has to be there before the disk is filled. The 50000 new letters would fit on an
    // empty 64k disk, so it is the filler that makes the save fail.
    disk.Fill();
    chmod((mFolder / "disk").c_str(), 0555);
    std::string error;
    bool saved;
    {
        NoFileOverride asOrdinaryUser;
        saved = LyricsFile::Write(song.c_str(), std::string(50000, 'a'), std::string("b"), error);
    }
    chmod((mFolder / "disk").c_str(), 0755);
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(strerror(ENOSPC)), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(song), kPrevious);
}

TEST_F(InPlaceSave, HardLinksKeepSharingTheFile) {
    std::string other = mFolder / "other-name.txt";
    // The folder is writable here, so the second name alone is what calls for writing in place. It
    // lies outside the song's folder, which is why FolderNames still lists one file.
    ASSERT_EQ(0, link(mSong.c_str(), other.c_str()));
    std::string error;
    ASSERT_TRUE(SaveNew(mSong, error)) << error;
    EXPECT_EQ(ReadBytes(other), kNew);
    EXPECT_EQ(StatOf(mSong).st_ino, StatOf(other).st_ino);
    EXPECT_EQ(StatOf(mSong).st_nlink, 2u);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"song.txt"});
}

// Saved by root (an administrator editing a user's song), the file keeps
// its owner and group, whichever way it is written.
TEST_F(InPlaceSave, OwnerAndGroupAreKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ASSERT_EQ(0, chown(mSong.c_str(), 4321, 4322));
    std::string error;
    ASSERT_TRUE(SaveNew(mSong, error)) << error;
    EXPECT_EQ(StatOf(mSong).st_uid, 4321u);
    EXPECT_EQ(StatOf(mSong).st_gid, 4322u);

    // With the override dropped, root counts as one of the others for a file owned by user 4321,
    // so the file needs write permission for everybody to be written in place.
    chmod(mSong.c_str(), 0666);
    ASSERT_TRUE(SaveInReadOnlyFolder(error)) << error;
    EXPECT_EQ(StatOf(mSong).st_uid, 4321u);
    EXPECT_EQ(StatOf(mSong).st_gid, 4322u);
    EXPECT_EQ(ReadBytes(mSong), kNew);
}

TEST_F(InPlaceSave, ReadOnlyFileInReadOnlyFolderIsRefused) {
    chmod(mSong.c_str(), 0444);
    std::string error;
    EXPECT_FALSE(SaveInReadOnlyFolder(error));
    // When neither way is open, the error names the failed attempt to create a file in the folder.
    EXPECT_EQ(error, std::string("could not create a file in the folder: ") + strerror(EACCES));
    EXPECT_EQ(ReadBytes(mSong), kPrevious);
}

// Other files of the program (config.dat, recovery copies) are only ever
// replaced whole.
TEST_F(InPlaceSave, OtherWritersNeverWriteInPlace) {
    chmod(mFolderPath.c_str(), 0555);
    NoFileOverride asOrdinaryUser;
    // No flag for writing in place is given. SetUp left the file writable by its owner, so the
    // null stream comes from that choice and not from the file's mode.
    SafeFileWriter out(mSong.c_str());
    EXPECT_EQ(out.Stream(), nullptr);
    EXPECT_FALSE(out.WritesInPlace());
}

}  // namespace
