// Saving under faults: whatever goes wrong, the save says so with a reason,
// the previous file keeps its bytes and no scratch file is left behind.
#include "ConfigFile.h"
#include "FaultTools.h"
#include "LyricsFile.h"
#include "TempFolder.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

const char kPrevious[] = "<ORIGINAL>\nthe words before\n</ORIGINAL>\n<PARODY>\nkept\n</PARODY>\n";

// One of the program's two writers, with content large enough to need
// several blocks on the disk.
struct Saver {
    const char* name;
    std::function<bool(const std::string& path, std::string& error)> save;
};

// Test listings name the writer rather than dump its bytes.
void PrintTo(const Saver& saver, std::ostream* os) { *os << saver.name; }

std::string Big(char letter) { return std::string(200000, letter); }

const Saver kSavers[] = {
    {"lyrics", [](const std::string& path,
                  std::string& error) { return LyricsFile::Write(path.c_str(), Big('o'), Big('p'), error); }},
    {"config",
     [](const std::string& path, std::string& error) {
         std::vector<std::string> recent(2000, "/home/someone/a rather long folder name/song.txt");
         return ConfigFile::Write(path, {1, 2, 3, 4}, recent, error);
     }},
};

class SaveFault : public ::testing::TestWithParam<Saver> {
protected:
    TempFolder mFolder;

    // The folder holds exactly the previous file, unchanged.
    void ExpectOnlyPrevious(const std::string& folder, const std::string& path) {
        EXPECT_EQ(ReadBytes(path), kPrevious);
        std::vector<std::string> names;
        DIR* d = opendir(folder.c_str());
        ASSERT_TRUE(d);
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != ".." && n != "filler") names.push_back(n);
        }
        closedir(d);
        EXPECT_EQ(names, std::vector<std::string>{path.substr(path.rfind('/') + 1)});
    }
};

// Only a regular file is written. Opening a named pipe to write waited for
// a reader for ever (config.dat as a pipe kept the window from showing); a
// device took the bytes (/dev/full said "no space"). Each is refused at
// once with the reason, also through a link, and stays what it was. The
// save runs in a child, so that a hang fails the test instead of stopping it.
TEST_P(SaveFault, PipesAndDevicesAreRefusedAtOnce) {
    const std::string fifo = mFolder / "pipe.txt";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string linked = mFolder / "linked.txt";
    ASSERT_EQ(0, symlink(fifo.c_str(), linked.c_str()));
    const struct {
        std::string path;
        const char* error;
    } cases[] = {
        {fifo, "not a regular file (a named pipe)"},
        {linked, "not a regular file (a named pipe)"},
        {"/dev/full", "not a regular file (a device)"},
        {"/dev/null", "not a regular file (a device)"},
        {mFolder.Path(), strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        pid_t child = fork();
        if (child == 0) {
            std::string error;
            _exit(!GetParam().save(c.path, error) && error == c.error ? 0 : 1);
        }
        int status = -1;
        for (int waited = 0; waited < 500 && waitpid(child, &status, WNOHANG) == 0; waited++) usleep(10000);
        if (status == -1) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << c.path << ": the save did not return";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.path;
    }
    struct stat st;
    ASSERT_EQ(0, stat(fifo.c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_P(SaveFault, DiskFillingUpDuringTheSaveKeepsThePreviousFile) {
    std::string path = mFolder.Put("song.txt", kPrevious);
    std::string error;
    bool saved;
    {
        FileSizeLimit limit(64 * 1024);
        saved = GetParam().save(path, error);
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(strerror(EFBIG)), std::string::npos) << error;
    ExpectOnlyPrevious(mFolder.Path(), path);
}

TEST_P(SaveFault, FullDiskKeepsThePreviousFile) {
    TinyDisk disk(mFolder / "disk", "64k");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    std::string folder = mFolder / "disk";
    std::string path = folder + "/song.txt";
    {
        FILE* f = fopen(path.c_str(), "w");
        fputs(kPrevious, f);
        fclose(f);
    }
    disk.Fill();
    std::string error;
    EXPECT_FALSE(GetParam().save(path, error));
    EXPECT_NE(error.find(strerror(ENOSPC)), std::string::npos) << error;
    ExpectOnlyPrevious(folder, path);
}

TEST_P(SaveFault, ReadOnlyFolderAndFileKeepThePreviousFile) {
    std::string path = mFolder.Put("song.txt", kPrevious);
    chmod(path.c_str(), 0444);  // a writable file may be written in place
    chmod(mFolder.Path().c_str(), 0555);
    std::string error;
    bool saved;
    {
        NoFileOverride asOrdinaryUser;
        saved = GetParam().save(path, error);
    }
    chmod(mFolder.Path().c_str(), 0755);
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(strerror(EACCES)), std::string::npos) << error;
    ExpectOnlyPrevious(mFolder.Path(), path);
}

TEST_P(SaveFault, VanishedFolderIsReportedAndNothingIsCreated) {
    std::string folder = mFolder / "gone";
    mkdir(folder.c_str(), 0777);
    rmdir(folder.c_str());
    std::string error;
    EXPECT_FALSE(GetParam().save(folder + "/song.txt", error));
    EXPECT_NE(error.find(strerror(ENOENT)), std::string::npos) << error;
    EXPECT_TRUE(mFolder.Names().empty());
}

TEST_P(SaveFault, SaveAfterAFailedOneSucceeds) {
    std::string path = mFolder.Put("song.txt", kPrevious);
    std::string error;
    {
        FileSizeLimit limit(1024);
        ASSERT_FALSE(GetParam().save(path, error));
    }
    EXPECT_TRUE(GetParam().save(path, error)) << error;
    EXPECT_NE(ReadBytes(path), kPrevious);
    EXPECT_EQ(mFolder.Names().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveFault, ::testing::ValuesIn(kSavers),
                         [](const ::testing::TestParamInfo<Saver>& info) { return info.param.name; });

TEST(ConfigFolderFault, FolderThatCannotBeMadeIsReported) {
    TempFolder folder;
    std::string blocker = folder.Put("Quorva", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(ConfigFile::MakeFolderFor(blocker + "/config/config.dat", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(blocker), "a file where the folder should be");
}

}  // namespace
