/*
 * Exercises the FileManip helpers for files, folders, backups and C strings, using real files in a
 * scratch folder and tables of inputs with their expected results. LoadFile and GetDir fill a List
 * with heap strings that the caller owns, which FreeAll releases at the end of a test. Failures
 * are mostly told by -1, in some cases with a line on stderr that the tests capture. The
 * environment belongs to the whole process, so tests that change it put the old values back.
 */
#include "FileManip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A scratch folder removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/quorva-fm-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempDir() {
        std::string cmd = "rm -rf '" + path_ + "'";
        (void)!system(cmd.c_str());
    }
    // Written in binary mode, so the bytes are exactly those given. An existing file of that name
    // is replaced, which the backup test uses to change x.txt halfway.
    std::string File(const char* name, const std::string& content) const {
        std::string p = path_ + "/" + name;
        FILE* f = fopen(p.c_str(), "wb");
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
        return p;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string Read(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    // A missing file gives a text no test expects, so a comparison fails readably instead of
    // crashing.
    if (!f) return "<missing>";
    std::string s;
    // An int, not a char, so that the byte FF is not mistaken for EOF.
    int c;
    while ((c = fgetc(f)) != EOF) s += static_cast<char>(c);
    fclose(f);
    return s;
}

// Frees the strings and sets the count to 0, so the same list can be filled again; the item array
// stays with the List. Every item must therefore come from malloc or strdup.
void FreeAll(List<char*>& lines) {
    for (int i = 0; i < lines.mCount; i++) free(lines.mpItems[i]);
    lines.mCount = 0;
}

}  // namespace

TEST(FileManipLoadFile, KeepsEmptyLinesAsNewlineWhetherStrippedOrNot) {
    TempDir dir;
    // An empty line keeps its newline even when newlines are stripped, so it arrives as "\n" and
    // not as an empty string. The last line counts although no newline ends it.
    std::string path = dir.File("t.txt", "a\n\nb");
    struct {
        bool strip;
        const char* expected[3];
    } cases[] = {
        {true, {"a", "\n", "b"}},
        {false, {"a\n", "\n", "b"}},
    };
    for (const auto& c : cases) {
        List<char*> lines;
        EXPECT_EQ(FileManip::LoadFile(path.c_str(), lines, c.strip), 3);
        for (int i = 0; i < 3; i++) EXPECT_STREQ(lines.mpItems[i], c.expected[i]) << "strip=" << c.strip;
        FreeAll(lines);
    }
}

TEST(FileManipLoadFile, SplitsLongLinesInto255BytePieces) {
    TempDir dir;
    // 301 bytes with the newline: one piece of 255, then 45 and the newline. The result counts
    // pieces, not lines of the file.
    std::string path = dir.File("long.txt", std::string(300, 'x') + "\n");
    List<char*> lines;
    ASSERT_EQ(FileManip::LoadFile(path.c_str(), lines, false), 2);
    EXPECT_EQ(strlen(lines.mpItems[0]), 255u);
    EXPECT_EQ(std::string(lines.mpItems[1]), std::string(45, 'x') + "\n");
    FreeAll(lines);
}

TEST(FileManipLoadFile, MissingEmptyAndAppending) {
    TempDir dir;
    List<char*> lines;
    testing::internal::CaptureStderr();
    std::string missing = dir.path() + "/nope.txt";
    EXPECT_EQ(FileManip::LoadFile(missing.c_str(), lines, true), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: could not open " + missing + " for reading\n");
    EXPECT_EQ(lines.mCount, 0);

    EXPECT_EQ(FileManip::LoadFile(dir.File("empty", "").c_str(), lines, true), 0);
    // These are strdup copies, not literals, because FreeAll frees every item in the list.
    for (int i = 0; i < 5; i++) lines.Add(strdup("old"));
    // The result is the length of the whole list, not the lines just read: 5 old and 3 new give 8.
    EXPECT_EQ(FileManip::LoadFile(dir.File("three", "1\n2\n3\n").c_str(), lines, true), 8);
    EXPECT_STREQ(lines.mpItems[7], "3");
    FreeAll(lines);
}

// A word list's place taken by a FIFO blocked the start; a device never ended.
TEST(FileManipLoadFile, PipesDevicesAndFoldersAreNotRead) {
    TempDir dir;
    const std::string fifo = dir.path() + "/words.txt";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    // Opening the pipe could block, /dev/zero never ends, and a folder is no text. Each is
    // reported with the same words as a missing file and leaves the list empty.
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.path()}) {
        List<char*> lines;
        testing::internal::CaptureStderr();
        EXPECT_EQ(FileManip::LoadFile(path.c_str(), lines, true), -1) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: could not open " + path + " for reading\n");
        EXPECT_EQ(lines.mCount, 0);
    }
}

TEST(FileManipFolders, AppPathIsTheFolderOfThisTestProgram) {
    char buf[256];
    ASSERT_EQ(FileManip::GetAppPath(buf), 1);
    char exe[512];
    // readlink adds no terminator, so one byte is held back for the NUL written below. Cutting at
    // the last slash then leaves the folder.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = '\0';
    *strrchr(exe, '/') = '\0';
    EXPECT_STREQ(buf, exe);
}

TEST(FileManipFolders, LocalAppDataPrefersLocalAppDataThenXdgThenHome) {
    const char* saved[3] = {getenv("LOCALAPPDATA"), getenv("XDG_CONFIG_HOME"), getenv("HOME")};
    // The values are copied because a pointer from getenv may no longer hold the old value once
    // setenv has run; from then on the saved pointers only tell whether a variable was set.
    std::string keep[3];
    for (int i = 0; i < 3; i++) keep[i] = saved[i] ? saved[i] : "";

    setenv("LOCALAPPDATA", "/la", 1);
    setenv("XDG_CONFIG_HOME", "/xdg", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_STREQ(FileManip::GetLocalAppData(), "/la");
    unsetenv("LOCALAPPDATA");
    EXPECT_STREQ(FileManip::GetLocalAppData(), "/xdg");
    unsetenv("XDG_CONFIG_HOME");
    // Only HOME gets "/.config" appended; the other two are taken as they are.
    EXPECT_STREQ(FileManip::GetLocalAppData(), "/home/u/.config");

    const char* names[3] = {"LOCALAPPDATA", "XDG_CONFIG_HOME", "HOME"};
    for (int i = 0; i < 3; i++) {
        // A variable that was not set is removed again, since set but empty is a different state.
        if (saved[i]) setenv(names[i], keep[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

// An empty or relative value is passed over, as if the variable were unset.
TEST(FileManipFolders, LocalAppDataTakesOnlyAbsoluteFolders) {
    const char* names[3] = {"LOCALAPPDATA", "XDG_CONFIG_HOME", "HOME"};
    std::string keep[3];
    bool had[3];
    for (int i = 0; i < 3; i++) {
        const char* value = getenv(names[i]);
        had[i] = value != nullptr;
        keep[i] = value ? value : "";
    }
    struct Case {
        const char *local, *xdg, *home, *expected;
    };
    // Each variable is judged by itself, so a bad one passes the choice on to the next. When none
    // holds an absolute path the result is null, which callers have to expect.
    const Case cases[] = {
        {"", "/xdg", "/home/u", "/xdg"},
        {"", "", "/home/u", "/home/u/.config"},
        {"relative", "x/y", "/home/u", "/home/u/.config"},
        {"", "", "", nullptr},
        {"", "", "home", nullptr},
        {"/la", "", "", "/la"},
    };
    for (const Case& c : cases) {
        setenv("LOCALAPPDATA", c.local, 1);
        setenv("XDG_CONFIG_HOME", c.xdg, 1);
        setenv("HOME", c.home, 1);
        const char* found = FileManip::GetLocalAppData();
        if (c.expected) EXPECT_STREQ(found, c.expected) << c.local << "|" << c.xdg << "|" << c.home;
        else EXPECT_EQ(found, nullptr) << c.local << "|" << c.xdg << "|" << c.home;
    }
    for (int i = 0; i < 3; i++) {
        if (had[i]) setenv(names[i], keep[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

TEST(FileManipFolders, IsDirIgnoresOneTrailingSlash) {
    TempDir dir;
    EXPECT_TRUE(FileManip::IsDir(dir.path().c_str()));
    EXPECT_TRUE(FileManip::IsDir((dir.path() + "/").c_str()));
    // For the root the slash is the whole path, so dropping it must not leave an empty name.
    EXPECT_TRUE(FileManip::IsDir("/"));
    EXPECT_FALSE(FileManip::IsDir(dir.File("f", "x").c_str()));
    EXPECT_FALSE(FileManip::IsDir((dir.path() + "/none").c_str()));
}

TEST(FileManipFolders, GetDirListsDotsAndEntries) {
    TempDir dir;
    dir.File("one", "");
    List<char*> names;
    EXPECT_EQ(FileManip::GetDir(dir.path().c_str(), names), 3);
    // A directory is listed in no fixed order, so the names are counted and not compared by
    // position.
    int found = 0;
    for (int i = 0; i < names.mCount; i++)
        found += !strcmp(names.mpItems[i], ".") + !strcmp(names.mpItems[i], "..") + !strcmp(names.mpItems[i], "one");
    EXPECT_EQ(found, 3);
    FreeAll(names);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManip::GetDir((dir.path() + "/none").c_str(), names), -1);
    // The number is errno: 2 is ENOENT, no such file or directory.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR 2\n");
}

TEST(FileManipBackups, NeverReplacesAnExistingBackup) {
    TempDir dir;
    std::string file = dir.File("x.txt", "new");
    std::string backup = dir.File("x.txt.bak", "old");
    // With a backup already there the call fails and leaves the old backup as it was.
    EXPECT_EQ(FileManip::MakeBackup(file.c_str()), -1);
    EXPECT_EQ(Read(backup), "old");

    // Restoring copies the backup and does not use it up: removing it afterwards still succeeds,
    // and only a second removal fails.
    EXPECT_EQ(FileManip::RestoreFromBackup(file.c_str()), 1);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(FileManip::RemoveBackupFile(file.c_str()), 1);
    EXPECT_FALSE(FileManip::FileExists(backup.c_str()));
    EXPECT_EQ(FileManip::RemoveBackupFile(file.c_str()), -1);

    dir.File("x.txt", "fresh");
    EXPECT_EQ(FileManip::MakeBackup(file.c_str()), 1);
    EXPECT_EQ(Read(backup), "fresh");
    EXPECT_EQ(FileManip::DeleteFileA(file.c_str()), 1);
    EXPECT_EQ(FileManip::DeleteFileA(file.c_str()), -1);
    EXPECT_EQ(FileManip::MakeBackup(file.c_str()), -1);
}

TEST(FileManipStrings, Suffixes) {
    // The result is the position where the suffix starts, 7 - 3 = 4 for "singing". A match may
    // therefore be 0, when the suffix is the whole word, and only -1 means no match. An empty
    // suffix matches at the end of the text.
    struct {
        const char* s;
        const char* suffix;
        bool fold;
        int expected;
    } cases[] = {
        {"singing", "ing", false, 4}, {"ing", "ing", false, 0},      {"in", "ing", false, -1},
        {"RUNNING", "ing", true, 4},  {"RUNNING", "ing", false, -1}, {"abc", "", false, 3},
    };
    for (const auto& c : cases) {
        int got = c.fold ? FileManip::EndsCaseIn(c.s, c.suffix) : FileManip::EndsIn(c.s, c.suffix);
        EXPECT_EQ(got, c.expected) << c.s << " / " << c.suffix;
    }
}

TEST(FileManipStrings, SubStrOrdersAndCutsItsBounds) {
    // Both bounds are inclusive and may come in either order: 3 and 1 give characters 1 to 3,
    // "ell". An end past the text is cut to it, and a start at its length gives an empty string.
    struct {
        int a, b;
        const char* expected;
    } cases[] = {{3, 1, "ell"}, {2, 99, "llo"}, {5, 9, ""}, {0, 0, "h"}};
    for (const auto& c : cases) {
        char out[16];
        FileManip::SubStr("hello", c.a, c.b, out);
        EXPECT_STREQ(out, c.expected) << c.a << ".." << c.b;
    }
}

TEST(FileManipStrings, SearchesAndCharacterEdits) {
    EXPECT_EQ(FileManip::StrPos("parody", "od"), 3);
    EXPECT_EQ(FileManip::StrPos("parody", "x"), -1);
    EXPECT_EQ(FileManip::StrPos("parody", ""), 0);
    EXPECT_EQ(FileManip::LastPos("a/b/c", '/'), 3);
    EXPECT_EQ(FileManip::LastPos("", '/'), -1);
    // Occurrences are counted from 1, so asking for number 0 finds nothing, just like asking for
    // one too many.
    EXPECT_EQ(FileManip::StrNchr("a.b.c", '.', 2), 3);
    EXPECT_EQ(FileManip::StrNchr("a.b.c", '.', 3), -1);
    EXPECT_EQ(FileManip::StrNchr("a.b.c", '.', 0), -1);

    // Receives the position of each hit, so it needs room for as many as the text can hold.
    int at[4];
    EXPECT_EQ(FileManip::StrAllChr("a\\b\\c", '\\', at), 2);
    EXPECT_EQ(at[0], 1);
    EXPECT_EQ(at[1], 3);

    // An array and not a pointer to a literal, because both edits are made in place. Each returns
    // how many characters it removed or replaced.
    char word[] = "well-to-do";
    EXPECT_EQ(FileManip::StrDelChr(word, '-'), 2);
    EXPECT_STREQ(word, "welltodo");
    EXPECT_EQ(FileManip::StrRepChr(word, 'o', '0'), 2);
    EXPECT_STREQ(word, "wellt0d0");

    // Every insertion lengthens the text by one: "*abc*" needs 6 bytes with its NUL. A position
    // equal to the length, 3 here, appends.
    char ins[8] = "abc";
    FileManip::InsertChr(ins, '*', 3);
    EXPECT_STREQ(ins, "abc*");
    FileManip::InsertChr(ins, '*', 0);
    EXPECT_STREQ(ins, "*abc*");
}

TEST(FileManipStrings, WhiteSpaceAndNumbers) {
    // Trim takes blanks off the front only and leaves a text of nothing but blanks alone. Squeeze
    // clears both ends, turns each inner run into one space and treats the byte 80 as a blank.
    // SqueezeNumeric drops zeros from the end of a fraction but keeps one digit after the point,
    // so "2.000" becomes "2.0", while "10", without a point, stays.
    struct {
        const char* in;
        void (*fn)(char*);
        const char* out;
    } cases[] = {
        {"  ab ", FileManip::Trim, "ab "},
        {"   ", FileManip::Trim, "   "},
        {"", FileManip::Trim, ""},
        {" a \t b  ", FileManip::Squeeze, "a b"},
        {"x\x80y", FileManip::Squeeze, "x y"},
        {"", FileManip::Squeeze, ""},
        {"1.500", FileManip::SqueezeNumeric, "1.5"},
        {"2.000", FileManip::SqueezeNumeric, "2.0"},
        {"3.10", FileManip::SqueezeNumeric, "3.1"},
        {"4.0", FileManip::SqueezeNumeric, "4.0"},
        {"1.05", FileManip::SqueezeNumeric, "1.05"},
        {"10", FileManip::SqueezeNumeric, "10"},
    };
    for (const auto& c : cases) {
        char buf[32];
        // The functions change their argument in place, so each works on a copy and not on the
        // literal.
        strcpy(buf, c.in);
        c.fn(buf);
        EXPECT_STREQ(buf, c.out) << "input '" << c.in << "'";
    }
    // A leading blank and an exponent are accepted; a trailing blank, hexadecimal and an empty
    // text are not.
    for (const char* yes : {"3.14", " 42", "-2.5e-3", ".5"}) EXPECT_TRUE(FileManip::IsNumeric(yes)) << yes;
    for (const char* no : {"", "42 ", "abc", "0x10"}) EXPECT_FALSE(FileManip::IsNumeric(no)) << no;
}

TEST(FileManipStrings, ReplaceNewlinesGrowsTheTextForLongReplacements) {
    // The text is passed by address because a longer replacement may need a new block: 5
    // characters become 7 here. It has to come from the heap, and the pointer to free is the one
    // held after the call.
    char* text = strdup("a\nb\nc");
    EXPECT_EQ(FileManip::ReplaceNewlines(&text, "<>"), 2);
    EXPECT_STREQ(text, "a<>b<>c");
    free(text);

    text = strdup("a\nb");
    EXPECT_EQ(FileManip::ReplaceNewlines(&text, " "), 1);
    EXPECT_STREQ(text, "a b");
    free(text);

    // When nothing is replaced the result is -1, not 0. That includes a text that begins with a
    // newline, which stays whole, its later newline too.
    for (const char* unchanged : {"\na\nb", "", "plain"}) {
        text = strdup(unchanged);
        EXPECT_EQ(FileManip::ReplaceNewlines(&text, "<br>"), -1);
        EXPECT_STREQ(text, unchanged);
        free(text);
    }
}
