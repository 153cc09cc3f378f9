// What saving and opening leave on disk in the uncommon cases: a link whose
// file does not exist yet, a save killed while it writes a file in place,
// a folder the copy of the previous version cannot go to; and how a file's
// stamp and a document's full name are found.
#include "DiskFileStamp.h"
#include "DocumentPath.h"
#include "FaultTools.h"
#include "PreviousVersion.h"
#include "RecoveryStore.h"
#include "SafeFileWriter.h"
#include "TempFolder.h"

#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char kOld[] = "<ORIGINAL>\nthe words before\n</ORIGINAL>\n";

bool IsLink(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Saving through a link whose file is missing makes that file; the link stays.
TEST(DanglingLink, SaveCreatesTheFileTheLinkPointsTo) {
    struct Case {
        const char* name;
        std::string target;  // as written in the link
        std::string made;    // the file that is to appear, under the folder
    };
    TempFolder folder;
    mkdir((folder / "sub").c_str(), 0755);
    const Case cases[] = {
        {"relative", "song.txt", "song.txt"},
        {"relative into a folder", "sub/song.txt", "sub/song.txt"},
        {"absolute", folder / "sub/abs.txt", "sub/abs.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = folder / "link.txt";
        unlink(link.c_str());
        ASSERT_EQ(0, symlink(c.target.c_str(), link.c_str()));
        std::string error;
        ASSERT_TRUE(SafeFileWriter::Write(link.c_str(), "new", error, SafeFileWriter::kMayWriteInPlace)) << error;
        EXPECT_TRUE(IsLink(link));
        EXPECT_EQ("new", ReadBytes(folder / c.made));
    }
    // A chain of two links.
    unlink((folder / "song.txt").c_str());
    ASSERT_EQ(0, symlink("link.txt", (folder / "first.txt").c_str()));
    std::string error;
    ASSERT_TRUE(SafeFileWriter::Write((folder / "first.txt").c_str(), "chain", error)) << error;
    EXPECT_TRUE(IsLink(folder / "first.txt"));
    EXPECT_EQ("chain", ReadBytes(folder / "sub/abs.txt"));
}

TEST(StaleTemporaries, OnlyTheWritersOwnPatternForThatFileIsRemoved) {
    TempFolder folder;
    const std::string song = folder.Put("song.txt", kOld);
    for (const char* name : {".song.txt.quorva-AbC123", ".song.txt.quorva-zzzzzz", ".song.txt.backup",
                             ".song.txt.quorva-AbC12", ".song.txt.quorva-AbC1234", ".other.txt.quorva-AbC123"})
        folder.Put(name, "x");
    mkdir((folder / ".song.txt.quorva-folder").c_str(), 0755);
    EXPECT_EQ(2, SafeFileWriter::RemoveStaleTemporaries(song));
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{".other.txt.quorva-AbC123", ".song.txt.backup", ".song.txt.quorva-AbC12",
                                        ".song.txt.quorva-AbC1234", ".song.txt.quorva-folder", "song.txt"}),
              names);
}

// A song with a second name is written in place. The save is killed while
// it writes (the file-size limit ends the process with SIGXFSZ); the old
// version is whole beside the song, also where an earlier save that did
// not finish had left a copy of an older one.
TEST(InPlaceSaveKilled, ThePreviousVersionIsKeptWhole) {
    TempFolder folder;
    const std::string song = folder.Put("song.txt", kOld);
    folder.Put("song.txt.quorva-previous", "a version from before an earlier save");
    ASSERT_EQ(0, link(song.c_str(), (folder / "other name.txt").c_str()));
    const std::string longer(100000, 'n');
    pid_t child = fork();
    if (child == 0) {
        PreviousVersion previous(song, nullptr);
        auto keep = [&previous](const std::string& bytes, std::string& error) {
            if (!previous.Keep(bytes, error)) _exit(3);
            rlimit limit = {20, 20};  // the next write beyond 20 bytes ends the process
            signal(SIGXFSZ, SIG_DFL);
            setrlimit(RLIMIT_FSIZE, &limit);
            return true;
        };
        std::string error;
        SafeFileWriter::Write(song.c_str(), longer, error, SafeFileWriter::kMayWriteInPlace, keep);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was to be killed";
    EXPECT_EQ(SIGXFSZ, WTERMSIG(status));
    EXPECT_EQ(kOld, ReadBytes(PreviousVersion::BesidePath(song)));
}

// In a folder the user may not write, the previous version goes to the
// recovery folder, where the next start finds it as what it is.
TEST(InPlaceSaveKilled, AReadOnlyFolderSendsThePreviousVersionToTheRecoveryFolder) {
    TempFolder folder;
    mkdir((folder / "songs").c_str(), 0755);
    const std::string song = folder.Put("songs/song.txt", kOld);
    RecoveryStore store(folder / "recovery");
    PreviousVersion previous(
        song, [&store](const std::string& document, const std::string& bytes, std::string& where, std::string& error) {
            return store.KeepPreviousVersion(document, bytes, where, error);
        });
    chmod((folder / "songs").c_str(), 0555);
    std::string error;
    {
        NoFileOverride asOrdinaryUser;
        ASSERT_TRUE(previous.Keep(kOld, error)) << error;
    }
    EXPECT_EQ(0u, previous.Where().rfind(folder / "recovery/copy-previous-", 0)) << previous.Where();
    std::vector<RecoveryStore::Found> found = RecoveryStore(folder / "recovery").FindLeftCopies();
    ASSERT_EQ(1u, found.size());
    EXPECT_TRUE(found[0].previousVersion);
    EXPECT_FALSE(found[0].damaged) << found[0].error;
    EXPECT_EQ(song, found[0].copy.documentName);
    EXPECT_EQ("the words before", found[0].copy.contents.original);

    previous.Finish(true);  // the save went through: the copy is not needed
    EXPECT_TRUE(RecoveryStore(folder / "recovery").FindLeftCopies().empty());
    chmod((folder / "songs").c_str(), 0755);
}

// A copy an earlier unfinished save left beside the song is replaced by the
// version before the next save and goes once that save completes; a save
// that kept nothing (the file replaced by renaming) removes it too. Only a
// failed save leaves it, and a link in its place is neither followed nor removed.
TEST(InPlaceSaveKilled, ACopyLeftBesideTheSongGivesWayToTheLatestSave) {
    TempFolder folder;
    const std::string song = folder.Put("song.txt", "<ORIGINAL>\nhalf written");
    const std::string beside = folder / "song.txt.quorva-previous";
    folder.Put("song.txt.quorva-previous", kOld);
    std::string error;
    PreviousVersion previous(song, nullptr);
    ASSERT_TRUE(previous.Keep("<ORIGINAL>\nhalf written", error)) << error;
    EXPECT_EQ(beside, previous.Where());
    EXPECT_EQ("<ORIGINAL>\nhalf written", ReadBytes(beside));
    previous.Finish(true);
    EXPECT_EQ("<missing>", ReadBytes(beside));

    folder.Put("song.txt.quorva-previous", kOld);
    PreviousVersion failed(song, nullptr);
    failed.Finish(false);
    EXPECT_EQ(kOld, ReadBytes(beside));
    PreviousVersion renamed(song, nullptr);
    renamed.Finish(true);
    EXPECT_EQ("<missing>", ReadBytes(beside));

    const std::string other = folder.Put("other.txt", "not ours");
    ASSERT_EQ(0, symlink(other.c_str(), beside.c_str()));
    PreviousVersion linked(song, nullptr);
    EXPECT_FALSE(linked.Keep("x", error));
    EXPECT_EQ(beside + " is in the way", error);
    linked.Finish(true);
    EXPECT_EQ("not ours", ReadBytes(beside));
    EXPECT_EQ("not ours", ReadBytes(other));
}

TEST(DiskFileStamp, TellsEveryKindOfChange) {
    TempFolder folder;
    const std::string path = folder.Put("song.txt", kOld);
    const DiskFileStamp opened = DiskFileStamp::Of(path);
    EXPECT_TRUE(opened.Exists());
    EXPECT_EQ(opened, DiskFileStamp::Of(path));
    EXPECT_NE(DiskFileStamp(), DiskFileStamp()) << "an unknown stamp matches nothing";

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"appended",
         [&] {
             FILE* f = fopen(path.c_str(), "a");
             fputs("x", f);
             fclose(f);
         }},
        {"replaced, same size",
         [&] {
             std::string e;
             SafeFileWriter::Write(path.c_str(), kOld, e);
         }},
        {"written again, same size",
         [&] {
             usleep(20000);
             FILE* f = fopen(path.c_str(), "r+");
             fputs("<", f);
             fclose(f);
         }},
        {"deleted", [&] { unlink(path.c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DiskFileStamp before = DiskFileStamp::Of(path);
        c.change();
        EXPECT_NE(before, DiskFileStamp::Of(path));
    }
    EXPECT_FALSE(DiskFileStamp::Of(path).Exists());
    EXPECT_EQ(DiskFileStamp::Of(path), DiskFileStamp::Of(path)) << "missing both times";
    EXPECT_FALSE(DiskFileStamp::Of(path).ReadOnly());

    folder.Put("song.txt", kOld);
    chmod(path.c_str(), 0444);
    EXPECT_TRUE(DiskFileStamp::Of(path).ReadOnly());
}

TEST(DocumentPath, NamesAreMadeFullAndPlain) {
    TempFolder folder;
    mkdir((folder / "r").c_str(), 0755);
    ASSERT_EQ(0, symlink((folder / "r").c_str(), (folder / "linked").c_str()));
    char here[PATH_MAX];
    ASSERT_TRUE(getcwd(here, sizeof here));
    ASSERT_EQ(0, chdir(folder.Path().c_str()));
    const std::string base = DocumentPath::Absolute(".");
    struct Case {
        std::string given, full;
    };
    const Case cases[] = {
        {"song.txt", base + "/song.txt"},
        {"r/song.txt", base + "/r/song.txt"},
        {"./r//../r/./song.txt", base + "/r/song.txt"},
        {"linked/song.txt", base + "/r/song.txt"},
        {"missing/../x/song.txt", base + "/x/song.txt"},
        {"/a/./b//c/../song.txt", "/a/b/song.txt"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.full, DocumentPath::Absolute(c.given)) << c.given;
    ASSERT_EQ(0, chdir(here));
    char real[PATH_MAX];
    ASSERT_TRUE(realpath(folder.Path().c_str(), real));
    EXPECT_EQ(std::string(real), base);
}

}  // namespace
