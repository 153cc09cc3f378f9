// Recovery copies on disk: what a copy restores, how a damaged one is told
// apart, and which copies a starting program finds.
#include "ConfigFile.h"
#include "FaultTools.h"
#include "RecoveryStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fills in only the name, the two texts and a fixed time; the text around the panes, the tags and
// the line ends keep their defaults. Two copies made here carry the same time, so a test that
// depends on order has to change savedAt itself.
RecoveryFile::Copy MakeCopy(const std::string& name, const std::string& original, const std::string& parody) {
    RecoveryFile::Copy c;
    c.documentName = name;
    c.savedAt = 1765790000;
    c.contents.original = original;
    c.contents.parody = parody;
    return c;
}

// Compares field by field with EXPECT, so one mismatch does not hide the others, and what names
// the case in a loop. A new field in the copy has to be added here too, or its loss in a round
// trip goes unnoticed.
void ExpectSame(const RecoveryFile::Copy& a, const RecoveryFile::Copy& b, const std::string& what) {
    EXPECT_EQ(a.documentName, b.documentName) << what;
    EXPECT_EQ(a.savedAt, b.savedAt) << what;
    EXPECT_EQ(a.contents.original, b.contents.original) << what;
    EXPECT_EQ(a.contents.parody, b.contents.parody) << what;
    EXPECT_EQ(a.contents.before, b.contents.before) << what;
    EXPECT_EQ(a.contents.between, b.contents.between) << what;
    EXPECT_EQ(a.contents.after, b.contents.after) << what;
    EXPECT_EQ(a.contents.lineEnds, b.contents.lineEnds) << what;
    for (int i = 0; i < 4; i++) EXPECT_EQ(a.contents.afterTag[i], b.contents.afterTag[i]) << what;
}

// The samples are chosen for what could break the format: a name holding a percent sign, a line
// end and a control character, texts that look like the format's own tags, empty texts, a text of
// 70000 characters and bytes beyond ASCII.
std::vector<RecoveryFile::Copy> Copies() {
    std::vector<RecoveryFile::Copy> copies = {
        MakeCopy("/home/me/song.txt", "one\ntwo", "uno\ndos\n"),
        MakeCopy("", "", ""),
        MakeCopy("/odd/100%\nname\x7f.txt", "</PARODY> later\n<<ORIGINAL>", "\n\n"),
        MakeCopy("C:\\Lyrics\\song.txt", std::string(70000, 'x'), "caf\xc3\xa9"),
    };
    // Only the first sample gets text around and between the panes and after a tag. The cutting
    // test below uses this one, so its cuts and changes fall in those parts too.
    copies[0].contents.before = "Notes on the song.\n";
    copies[0].contents.between = "between\n";
    copies[0].contents.after = "after";
    copies[0].contents.afterTag[0] = " first draft";
    copies[0].contents.lineEnds = LineEnds::kCrLf;
    copies[2].contents.lineEnds = LineEnds::kCr;
    return copies;
}

TEST(RecoveryFile, GivesBackTheDocumentItsNameAndTime) {
    for (const RecoveryFile::Copy& c : Copies()) {
        std::string bytes = RecoveryFile::Compose(c);
        RecoveryFile::Copy back;
        std::string error;
        ASSERT_TRUE(RecoveryFile::Parse(bytes, back, error)) << error << "\n" << bytes.substr(0, 200);
        ExpectSame(c, back, c.documentName);
    }
    std::string bytes = RecoveryFile::Compose(Copies()[0]);
    // Finding the text at 0 pins the first four lines, their order and their spelling, which a
    // round trip alone would not: a writer and reader changed together would still agree with each
    // other.
    EXPECT_EQ(0u, bytes.find("Quorva recovery copy 1\nname: /home/me/song.txt\ntime: 1765790000\nline-ends: crlf\n"));
}

// A copy cut anywhere, or with any byte changed, is refused, or (cut only
// in its last line end) gives back exactly the document.
TEST(RecoveryFile, CutOrChangedCopiesAreRefused) {
    const RecoveryFile::Copy c = Copies()[0];
    const std::string bytes = RecoveryFile::Compose(c);
    // Runs from the empty string up to all but the last byte, so the whole copy is never among the
    // cuts.
    for (size_t cut = 0; cut < bytes.size(); cut++) {
        RecoveryFile::Copy back;
        std::string error;
        // Success is allowed only if nothing was lost; a refusal has to come with a reason.
        if (RecoveryFile::Parse(bytes.substr(0, cut), back, error)) ExpectSame(c, back, "cut " + std::to_string(cut));
        else EXPECT_FALSE(error.empty());
    }
    for (size_t at = 0; at < bytes.size(); at++) {
        std::string changed = bytes;
        // A byte that is already 'q' becomes 'Q' and any other becomes 'q', so the byte differs
        // from the original at every position.
        changed[at] = changed[at] == 'q' ? 'Q' : 'q';
        RecoveryFile::Copy back;
        std::string error;
        if (RecoveryFile::Parse(changed, back, error)) ExpectSame(c, back, "changed " + std::to_string(at));
    }
    RecoveryFile::Copy back;
    std::string error;
    // An ordinary song without the heading lines of a copy is not taken for one.
    EXPECT_FALSE(RecoveryFile::Parse("<ORIGINAL>\na\n</ORIGINAL>\n", back, error));
    // The length is passed because a string built from the literal alone would end at its first
    // zero byte and be empty.
    EXPECT_FALSE(RecoveryFile::Parse(std::string("\0\0\0\0\0\n\n\n\n\n", 10), back, error));
}

class RecoveryStoreTest : public ::testing::Test {
protected:
    // Must stay declared before mRecovery, whose initializer uses it: members are initialized in
    // the order of their declaration.
    TempFolder mFolder;
    std::string mRecovery = mFolder / "Quorva/config/recovery";
};

TEST_F(RecoveryStoreTest, ACopyIsLeftForTheNextStartOnlyWhenItsProgramIsGone) {
    // Held by pointer so that the test can end this store midway while the other one lives on.
    auto store = std::make_unique<RecoveryStore>(mRecovery);
    std::string error;
    ASSERT_TRUE(store->Write(MakeCopy("/a.txt", "first", "version"), error)) << error;
    // The second write replaces the first: one copy is found below, and it holds "second".
    ASSERT_TRUE(store->Write(MakeCopy("/a.txt", "second", "version"), error)) << error;
    RecoveryStore starting(mRecovery);
    EXPECT_TRUE(starting.FindLeftCopies().empty()) << "the copy of a running program is its own";

    store.reset();  // as if the program had been killed: the lock is gone, the copy stays
    std::vector<RecoveryStore::Found> found = starting.FindLeftCopies();
    ASSERT_EQ(1u, found.size());
    EXPECT_FALSE(found[0].damaged) << found[0].error;
    EXPECT_EQ("second", found[0].copy.contents.original);
    EXPECT_EQ("/a.txt", found[0].copy.documentName);
}

// Copies had no bound while reading stopped at 16 MB: a song just under it
// with a few letters typed left a copy "too large to be recovered", and the
// window saved songs it would not open. Writer and readers share one bound:
// the copy of the largest song that can be saved is read back, and a larger
// one is refused before it is written.
TEST_F(RecoveryStoreTest, EveryCopyWrittenCanBeReadBack) {
    const std::string frame = LyricsFile::Compose(LyricsFile::Contents());  // the tags around the panes
    // Together with the frame this makes a song of exactly kMaxBytes, since the other pane stays
    // empty.
    const std::string largest(LyricsFile::kMaxBytes - frame.size(), 'x');
    const std::string name = "/" + std::string(4000, '\x01');  // a long name, escaped to three times its length
    auto store = std::make_unique<RecoveryStore>(mRecovery);
    std::string error;
    // The 4000 control characters alone take 12000 bytes once escaped, so this copy is larger than
    // the song limit and must still be accepted.
    ASSERT_TRUE(store->Write(MakeCopy(name, largest, ""), error)) << error;
    // Another 65536 bytes take the copy past its own limit. The refusal must leave the earlier
    // copy in place, as the search below shows.
    EXPECT_FALSE(store->Write(MakeCopy(name, largest + std::string(64 << 10, 'y'), ""), error));
    EXPECT_EQ(0u, error.find("the copy would be too large to read back (")) << error;
    // Ends the store so that its lock no longer hides the copy from the search.
    store.reset();
    std::vector<RecoveryStore::Found> found = RecoveryStore(mRecovery).FindLeftCopies();
    ASSERT_EQ(1u, found.size());
    EXPECT_FALSE(found[0].damaged) << found[0].error;
    EXPECT_EQ(largest, found[0].copy.contents.original);

    std::string bytes;
    // The single "y" in the second pane brings the song from 16777216 to 16777217 bytes, the size
    // the message has to give.
    LyricsFile::Contents song = MakeCopy("", largest, "y").contents;  // one byte over
    EXPECT_FALSE(LyricsFile::ComposeReadable(song, bytes, error));
    EXPECT_EQ("the song would be too large to open again (16777217 bytes; the limit is 16777216 bytes)", error);
    const std::string path = mFolder / "song.txt";
    EXPECT_FALSE(LyricsFile::Write(path.c_str(), song, error));
    EXPECT_EQ("<missing>", ReadBytes(path)) << "nothing is written";
}

TEST_F(RecoveryStoreTest, RemoveTakesTheCopyAndItsLockAway) {
    RecoveryStore store(mRecovery);
    std::string error;
    ASSERT_TRUE(store.Write(MakeCopy("", "a", "b"), error)) << error;
    // ReadBytes gives "<missing>" for a file that is not there, so this shows the copy exists
    // before Remove is tried.
    EXPECT_NE("<missing>", ReadBytes(store.CopyPath()));
    EXPECT_NE("<missing>", ReadBytes(store.CopyPath() + ".lock"));
    store.Remove();
    EXPECT_EQ("<missing>", ReadBytes(store.CopyPath()));
    EXPECT_EQ("<missing>", ReadBytes(store.CopyPath() + ".lock"));
    ASSERT_TRUE(store.Write(MakeCopy("", "again", "b"), error)) << error;  // the next change makes a new one
    EXPECT_NE("<missing>", ReadBytes(store.CopyPath()));
}

TEST_F(RecoveryStoreTest, CopiesOfTwoProgramsAreFoundNewestFirst) {
    std::string error;
    {
        // Both live in the same folder, yet each writes a file of its own. The end of the block
        // releases both, which is what lets the next store find them.
        RecoveryStore one(mRecovery), two(mRecovery);
        RecoveryFile::Copy older = MakeCopy("/one.txt", "1", "1"), newer = MakeCopy("/two.txt", "2", "2");
        // Both copies start with the same time, so without the extra 60 seconds there would be no
        // newest one.
        newer.savedAt = older.savedAt + 60;
        ASSERT_TRUE(one.Write(older, error)) << error;
        ASSERT_TRUE(two.Write(newer, error)) << error;
    }
    RecoveryStore starting(mRecovery);
    std::vector<RecoveryStore::Found> found = starting.FindLeftCopies();
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ("/two.txt", found[0].copy.documentName);
    EXPECT_EQ("/one.txt", found[1].copy.documentName);

    // The one restored becomes the starting program's own copy.
    ASSERT_TRUE(starting.Adopt(found[0].path));
    // Sees one copy instead of two, because the adopted one is now held by a store that is still
    // alive.
    RecoveryStore another(mRecovery);
    ASSERT_EQ(1u, another.FindLeftCopies().size());
    // Remove works on the adopted file, not on a new one: after Adopt that is the store's own
    // copy.
    starting.Remove();
    EXPECT_EQ("<missing>", ReadBytes(found[0].path));
}

TEST_F(RecoveryStoreTest, ADeclinedCopyStaysUntilTheNextSave) {
    std::string error;
    { ASSERT_TRUE(RecoveryStore(mRecovery).Write(MakeCopy("/a.txt", "a", "b"), error)) << error; }
    RecoveryStore starting(mRecovery);
    std::vector<RecoveryStore::Found> found = starting.FindLeftCopies();
    ASSERT_EQ(1u, found.size());
    // Declining deletes nothing and does not hide the copy: another store still finds it on the
    // next line. Only RemoveDeclined takes it away.
    starting.Decline(found[0].path);
    EXPECT_EQ(1u, RecoveryStore(mRecovery).FindLeftCopies().size());
    starting.RemoveDeclined();
    EXPECT_TRUE(RecoveryStore(mRecovery).FindLeftCopies().empty());
}

TEST_F(RecoveryStoreTest, ADamagedCopyIsReportedAndKept) {
    std::string error;
    // The path names a file inside the folder, because it is the folder around the given path that
    // gets made. It has to exist before files are put there by hand.
    ASSERT_TRUE(ConfigFile::MakeFolderFor(mRecovery + "/x", error));
    std::string good = RecoveryFile::Compose(MakeCopy("/a.txt", "whole text", "b"));
    // Loses its last 20 bytes but keeps its heading, so it is recognizable as a copy and still
    // incomplete.
    mFolder.Put("Quorva/config/recovery/copy-1-2-3.lyrics", good.substr(0, good.size() - 20));
    mFolder.Put("Quorva/config/recovery/copy-4-5-6.lyrics", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    mkdir((mRecovery + "/copy-7-8-9.lyrics").c_str(), 0777);  // not even a file
    RecoveryStore starting(mRecovery);
    std::vector<RecoveryStore::Found> found = starting.FindLeftCopies();
    ASSERT_EQ(3u, found.size());
    for (const RecoveryStore::Found& f : found) {
        EXPECT_TRUE(f.damaged) << f.path;
        EXPECT_FALSE(f.error.empty()) << f.path;
    }
    // No copy was declined, so this must leave the damaged ones alone; the bytes are compared to
    // show that the file was not rewritten either.
    starting.RemoveDeclined();
    EXPECT_EQ(good.substr(0, good.size() - 20), ReadBytes(mRecovery + "/copy-1-2-3.lyrics"));
}

TEST_F(RecoveryStoreTest, PipesAndDevicesOfACopysNameArePassedOver) {
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(mRecovery + "/x", error));
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(0, mkfifo((mRecovery + "/copy-1-1-1.lyrics").c_str(), 0600));
    // A read to the end of this device would never finish, and the link gives it a copy's name.
    ASSERT_EQ(0, symlink("/dev/zero", (mRecovery + "/copy-2-2-2.lyrics").c_str()));
    ASSERT_EQ(0, mkfifo((mRecovery + "/copy-3-3-3.lyrics.lock").c_str(), 0600));  // the lock of a real copy
    mFolder.Put("Quorva/config/recovery/copy-3-3-3.lyrics", RecoveryFile::Compose(MakeCopy("/a.txt", "kept", "b")));
    std::vector<RecoveryStore::Found> found = RecoveryStore(mRecovery).FindLeftCopies();  // returns at all
    // The pipe and the device are left out altogether, not listed as damaged like the folder in
    // the test above, while the copy with a pipe for its lock is still found.
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("kept", found[0].copy.contents.original);
}

TEST_F(RecoveryStoreTest, AFullDiskIsReportedAndLeavesThePreviousCopy) {
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(mRecovery + "/x", error));
    // Mounted over the recovery folder, which is why the folder is made first.
    TinyDisk disk(mRecovery, "64k");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    auto store = std::make_unique<RecoveryStore>(mRecovery);
    ASSERT_TRUE(store->Write(MakeCopy("/a.txt", "small", "b"), error)) << error;
    disk.Fill();
    EXPECT_FALSE(store->Write(MakeCopy("/a.txt", std::string(100000, 'x'), "b"), error));
    // The system's own reason has to reach the caller, not just the fact that writing failed.
    EXPECT_NE(std::string::npos, error.find(strerror(ENOSPC))) << error;
    // Gives the space back, so the search below does not run on a full disk.
    unlink((mRecovery + "/filler").c_str());
    store.reset();  // the writer is gone
    std::vector<RecoveryStore::Found> found = RecoveryStore(mRecovery).FindLeftCopies();
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("small", found[0].copy.contents.original);
}

}  // namespace
