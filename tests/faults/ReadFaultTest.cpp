// Reading under faults: missing, unreadable, misplaced or corrupt files are
// reported or tolerated, and what depends on them keeps working.
#include "ConfigFile.h"
#include "FaultTools.h"
#include "LyricsFile.h"
#include "RhymeDictionary.h"
#include "SyllableDictionary.h"
#include "TempFolder.h"
#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a lyrics file read gives, and the reason when it fails.
struct LyricsRead {
    // Has no starting value; ReadLyrics sets it before the result is used.
    bool ok;
    std::string original, parody, error;
};

// Reads with the override dropped, because root could otherwise open a file of mode 0 and the
// permission case would not fail.
LyricsRead ReadLyrics(const std::string& path) {
    LyricsRead r;
    NoFileOverride asOrdinaryUser;
    r.ok = LyricsFile::Read(path.c_str(), r.original, r.parody, r.error);
    return r;
}

TEST(LyricsReadFault, MissingUnreadableAndFolderAreRefusedWithTheReason) {
    TempFolder folder;
    std::string unreadable = folder.Put("locked.txt", "<ORIGINAL>\nsecret\n</ORIGINAL>\n");
    chmod(unreadable.c_str(), 0);
    mkdir((folder / "folder.txt").c_str(), 0777);
    // Each path is paired with the errno whose text must be the whole error message, with nothing
    // added around it.
    const struct {
        std::string path;
        int err;
    } cases[] = {
        {folder / "missing.txt", ENOENT},
        {unreadable, EACCES},
        {folder / "folder.txt", EISDIR},
    };
    for (const auto& c : cases) {
        LyricsRead r = ReadLyrics(c.path);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.error, strerror(c.err)) << c.path;
        EXPECT_TRUE(r.original.empty() && r.parody.empty()) << c.path;
    }
}

// Reads are bounded: only regular files (after links), and none larger than
// the window opens, with the size named. A FIFO blocked the open and
// /dev/zero ran until memory was gone.
TEST(LyricsReadFault, PipesDevicesAndHugeFilesAreRefused) {
    TempFolder folder;
    const std::string fifo = folder / "pipe.txt";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string zero = folder / "zero.txt";
    ASSERT_EQ(0, symlink("/dev/zero", zero.c_str()));
    const std::string huge = folder / "huge.txt";
    // 200 << 20 is 209715200 bytes, the 200 MB named in the message. Extending an empty file this
    // way takes almost no disk space.
    ASSERT_EQ(0, truncate(folder.Put("huge.txt", "").c_str(), 200 << 20));  // sparse
    const std::string limit = folder / "limit.txt";
    // Exactly 16777216 bytes, the largest size still accepted; the read below with a limit one
    // byte lower must refuse the same file.
    ASSERT_EQ(0, truncate(folder.Put("limit.txt", "").c_str(), WholeFile::kDefaultLimit));
    const struct {
        std::string path;
        const char* error;
    } cases[] = {
        {fifo, "not a regular file (a named pipe)"},
        {zero, "not a regular file (a device)"},
        {"/dev/null", "not a regular file (a device)"},
        {huge, "the file is too large (200 MB; the limit is 16 MB)"},
    };
    for (const auto& c : cases) {
        LyricsRead r = ReadLyrics(c.path);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(c.error, r.error) << c.path;
    }
    EXPECT_TRUE(ReadLyrics(limit).ok) << "the limit itself is allowed";
    std::string bytes, error;
    EXPECT_FALSE(WholeFile::Read(limit, bytes, error, WholeFile::kDefaultLimit - 1));
    // Sizes one byte apart would both round to 16 MB, so the message gives them in bytes.
    EXPECT_EQ("the file is too large (16777216 bytes; the limit is 16777215 bytes)", error);
    EXPECT_TRUE(bytes.empty());
}

TEST(LyricsReadFault, BinaryGarbageReadsWithoutHarm) {
    TempFolder folder;
    std::string bytes;
    // 7919 is odd, so the low byte runs through all 256 values in every 256 steps; zeros and line
    // ends therefore occur among the garbage. The largest product, 4999 * 7919, still fits an int.
    for (int i = 0; i < 5000; i++) bytes += static_cast<char>((i * 7919) & 0xff);
    const char tail[] = "\n<ORIGINAL>\n\xff\xfe\0x\n</ORIGINAL>\n";
    // The length is passed because the text contains a zero byte, at which a plain C string would
    // end. The section then holds four bytes, 0xff, 0xfe, 0 and x, its last line end being
    // dropped.
    bytes.append(tail, sizeof tail - 1);
    LyricsRead r = ReadLyrics(folder.Put("garbage.txt", bytes));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.original.size(), 4u);
}

// The flag starts false and the list empty, so a failed read that touches neither shows up as the
// defaults.
struct ConfigRead {
    bool ok;
    bool hasGeometry = false;
    ConfigFile::Geometry geometry;
    std::vector<std::string> recent;
};

ConfigRead ReadConfig(const std::string& path) {
    ConfigRead r;
    NoFileOverride asOrdinaryUser;
    r.ok = ConfigFile::Read(path, r.geometry, r.hasGeometry, r.recent);
    return r;
}

TEST(ConfigReadFault, MissingOrUnreadableGivesTheDefaults) {
    TempFolder folder;
    std::string locked = folder.Put("config.dat", "1 2 3 4\n/a\n");
    chmod(locked.c_str(), 0);
    for (const std::string& path : {folder / "none.dat", locked}) {
        ConfigRead r = ReadConfig(path);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_FALSE(r.hasGeometry);
        EXPECT_TRUE(r.recent.empty());
    }
}

TEST(ConfigReadFault, CorruptFileRestoresNoGeometryAndKeepsGoing) {
    TempFolder folder;
    // The size is given apart from the bytes because the first case contains zeros. The paths
    // value is an upper bound, not an exact count: the loop only checks that no more are returned.
    const struct {
        const char* bytes;
        size_t size;
        size_t paths;
    } cases[] = {
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16, 3},
        {"100 200\n/one\n/two\n", 18, 2},
        {"99999999999999999999 1 2 3\n/x\n", 30, 1},
        {"", 0, 0},
        {"\n\n\n\n", 4, 0},
    };
    for (const auto& c : cases) {
        ConfigRead r = ReadConfig(folder.Put("config.dat", std::string(c.bytes, c.size)));
        // Damaged content is no failure: the read still reports success and gives what it can.
        EXPECT_TRUE(r.ok);
        EXPECT_LE(r.recent.size(), c.paths) << c.bytes;
    }
    // Two numbers are no geometry, which needs four, yet that line is still used up and does not
    // turn into a recent path.
    ConfigRead partial = ReadConfig(folder.Put("config.dat", "100 200\n/one\n"));
    EXPECT_FALSE(partial.hasGeometry);
    EXPECT_EQ(partial.recent, std::vector<std::string>{"/one"});
}

TEST(ConfigReadFault, FolderInPlaceOfTheFileReadsAsEmpty) {
    TempFolder folder;
    mkdir((folder / "config.dat").c_str(), 0777);
    // The returned ok is left unchecked, since on Linux a folder can be opened for reading and
    // only the read itself fails; what matters is that nothing comes out of it.
    ConfigRead r = ReadConfig(folder / "config.dat");
    EXPECT_FALSE(r.hasGeometry);
    EXPECT_TRUE(r.recent.empty());
}

// The word lists: a missing or unreadable list leaves its dictionary empty;
// rhymes find nothing and every word is divided by rule.
TEST(WordListFault, MissingOrUnreadableListsLeaveEmptyWorkingDictionaries) {
    TempFolder folder;
    // Both locked lists contain "mother", so finding no entry for it below shows that they were
    // not read.
    std::string lockedRhymes = folder.Put("cmudict.0.7a", "MOTHER  M AH1 DH ER0\n");
    std::string lockedSyllables = folder.Put("websters.txt", "mother moth.er 0\n");
    chmod(lockedRhymes.c_str(), 0);
    chmod(lockedSyllables.c_str(), 0);
    const struct {
        std::string rhymes, syllables;
    } cases[] = {
        {folder / "missing.dict", folder / "missing.txt"},
        {lockedRhymes, lockedSyllables},
        {folder.Path(), folder.Path()},
    };
    for (const auto& c : cases) {
        // Must come before the dictionaries, which load their lists while they are constructed.
        NoFileOverride asOrdinaryUser;
        RhymeDictionary rhymes(c.rhymes.c_str());
        SyllableDictionary syllables(c.syllables.c_str());
        EXPECT_EQ(rhymes.mWords.mCount, 0) << c.rhymes;
        EXPECT_EQ(rhymes.GetWord("mother"), nullptr);
        EXPECT_EQ(syllables.mWords.mCount, 0) << c.syllables;
        int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
        AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
        int count = 0;
        syllables.GetSyllableDivisionsInLine("mother happy", positions, count, accents);
        // Two words of two syllables each, moth-er and hap-py, give 4 although no list was loaded.
        EXPECT_EQ(count, 4);
    }
}

}  // namespace
