#include "FaultTools.h"
#include "LyricsFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Texts {
    std::string original, parody;
};

Texts Parse(const std::string& content) {
    Texts t;
    LyricsFile::Parse(content, t.original, t.parody);
    return t;
}

TEST(LyricsFileWrite, WritesTheTwoTaggedSections) {
    TempFolder dir;
    std::string error;
    ASSERT_TRUE(LyricsFile::Write((dir / "song.txt").c_str(), std::string("a"), std::string("b"), error));
    EXPECT_EQ("<ORIGINAL>\na\n</ORIGINAL>\n<PARODY>\nb\n</PARODY>\n", ReadBytes(dir / "song.txt"));

    ASSERT_TRUE(LyricsFile::Write((dir / "empty.txt").c_str(), std::string(), std::string(), error));
    EXPECT_EQ("<ORIGINAL>\n\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n", ReadBytes(dir / "empty.txt"));
}

// Whatever the panes hold comes back byte for byte, and saving and opening
// again and again never grows the text.
TEST(LyricsFileRoundTrip, GivesBackBothPanesExactly) {
    const std::string longLine = std::string(255, 'x') + "<ORIGINAL> is not a tag here" + std::string(700, 'y');
    const Texts cases[] = {
        {"", ""},
        {"a", "b"},
        {"a\n", "b\n"},
        {"\n", "\n\n"},
        {"one\ntwo\n\nthree", "uno\ndos"},
        {"<not a tag\n<b>bold</b>\n", "  <indented\n<"},
        {"ends with blank line\n\n", "\n\nstarts with blank lines"},
        {longLine + "\n" + longLine, longLine},
        {"tab\there \x80\xff bytes\n", "caf\xc3\xa9"},
        {"</PARODY> later\n<ORIGINAL>\n<<PARODY>", "</ORIGINAL>\n<</ORIGINAL>x\n<<<PARODY>\n<PARODY"},
    };
    TempFolder dir;
    const std::string path = dir / "song.txt";
    for (const Texts& c : cases) {
        Texts now = c;
        for (int cycle = 0; cycle < 3; cycle++) {
            std::string error;
            ASSERT_TRUE(LyricsFile::Write(path.c_str(), now.original, now.parody, error)) << error;
            Texts back;
            ASSERT_TRUE(LyricsFile::Read(path.c_str(), back.original, back.parody, error)) << error;
            EXPECT_EQ(c.original, back.original) << "cycle " << cycle;
            EXPECT_EQ(c.parody, back.parody) << "cycle " << cycle;
            now = back;
        }
    }
    EXPECT_EQ(std::vector<std::string>{"song.txt"}, dir.Names());  // no temporary file is left
}

TEST(LyricsFileParse, ToleratesHandMadeFiles) {
    // Anything after a tag on its line is ignored.
    Texts t = Parse("<ORIGINAL> some words\nx\n</ORIGINAL> more\n<PARODY>junk\ny\n</PARODY>junk\n");
    EXPECT_EQ("x", t.original);
    EXPECT_EQ("y", t.parody);

    // A missing section leaves its pane empty; text outside sections is ignored.
    t = Parse("preface\n<PARODY>\nonly parody\n</PARODY>\nafterword\n");
    EXPECT_EQ("", t.original);
    EXPECT_EQ("only parody", t.parody);

    // Without closing tags the sections run to the end and may overlap.
    t = Parse("<PARODY>\nx\n<ORIGINAL>\ny\n");
    EXPECT_EQ("x\ny\n", t.parody);
    EXPECT_EQ("y\n", t.original);

    // Sections in the other order.
    t = Parse("<PARODY>\np\n</PARODY>\n<ORIGINAL>\no\n</ORIGINAL>\n");
    EXPECT_EQ("o", t.original);
    EXPECT_EQ("p", t.parody);

    // Tags are case-sensitive prefixes: a lower-case tag is text.
    t = Parse("<ORIGINAL>\n<original>\n <ORIGINAL>\n</ORIGINAL>\n");
    EXPECT_EQ("<original>\n <ORIGINAL>", t.original);

    // A last line without line end is kept.
    t = Parse("<ORIGINAL>\nno end");
    EXPECT_EQ("no end", t.original);
}

// What a file holds beside the two panes, and how each kind of file reads.
TEST(LyricsFileParse, KeepsEverythingTheFileHolds) {
    using std::string;
    const char kWithNuls[] = "<ORIGINAL>\na\0b\nc\n</ORIGINAL>\n<PARODY>\n\0\n</PARODY>\n";
    struct Case {
        const char* name;
        string bytes;
        string original, parody, before, between, after;
        LineEnds::Kind lineEnds;
        bool hasSections;
        size_t nulBytes;
    } cases[] = {
        // A NUL byte no longer cuts off the rest of its pane.
        {"nul", string(kWithNuls, sizeof kWithNuls - 1), "a?b\nc", "?", "", "", "", LineEnds::kLf, true, 2},
        // Notes before, between and after the sections are kept where they were.
        {"notes", "Note one.\nNote two.\n<ORIGINAL>\no\n</ORIGINAL>\nmiddle\n<PARODY>\np\n</PARODY>\nthe end", "o", "p",
         "Note one.\nNote two.\n", "middle\n", "the end", LineEnds::kLf, true, 0},
        // A file without tags is a plain text, shown whole in the original pane.
        {"plain", "Just some words\n<b>and a line</b>\n", "Just some words\n<b>and a line</b>\n", "", "", "", "",
         LineEnds::kLf, false, 0},
        // Windows and old Macintosh line ends are line ends.
        {"crlf", "<ORIGINAL>\r\none\r\ntwo\r\n</ORIGINAL>\r\n<PARODY>\r\nuno\r\n</PARODY>\r\n", "one\ntwo", "uno", "",
         "", "", LineEnds::kCrLf, true, 0},
        {"cr", "note\r<ORIGINAL>\rone\r\rtwo\r</ORIGINAL>\r<PARODY>\runo\r</PARODY>\r", "one\n\ntwo", "uno", "note\n",
         "", "", LineEnds::kCr, true, 0},
        {"mixed", "<ORIGINAL>\r\na\r\nb\n\r\n</ORIGINAL>\r\n", "a\nb\n", "", "", "", "", LineEnds::kCrLf, true, 0},
        // A line that begins with a tag after an added "<" is pane text.
        {"escaped", "<ORIGINAL>\n<</PARODY> later\n<<<ORIGINAL>\n<<x\n</ORIGINAL>\n",
         "</PARODY> later\n<<ORIGINAL>\n<<x", "", "", "", "", LineEnds::kLf, true, 0},
    };
    for (const Case& c : cases) {
        LyricsFile::Contents got = LyricsFile::Parse(c.bytes);
        EXPECT_EQ(c.original, got.original) << c.name;
        EXPECT_EQ(c.parody, got.parody) << c.name;
        EXPECT_EQ(c.before, got.before) << c.name;
        EXPECT_EQ(c.between, got.between) << c.name;
        EXPECT_EQ(c.after, got.after) << c.name;
        EXPECT_EQ(c.lineEnds, got.lineEnds) << c.name;
        EXPECT_EQ(c.hasSections, got.hasSections) << c.name;
        EXPECT_EQ(c.nulBytes, got.nulBytes) << c.name;
    }
}

// A file the program wrote, opened and saved again, is the same file, notes
// and line ends included.
TEST(LyricsFileRoundTrip, SavingWhatWasOpenedGivesTheSameBytes) {
    const std::string files[] = {
        "<ORIGINAL>\na\n</ORIGINAL>\n<PARODY>\nb\n</PARODY>\n",
        "My notes.\n\n<ORIGINAL>\na\n</ORIGINAL>\nbetween\n<PARODY>\nb\n</PARODY>\nafter\n",
        "Notes\r\n<ORIGINAL>\r\none\r\n\r\ntwo\r\n</ORIGINAL>\r\n<PARODY>\r\nuno\r\n</PARODY>\r\n",
        "<ORIGINAL>\rone\r</ORIGINAL>\r<PARODY>\r<</PARODY> later\r</PARODY>\r",
        "<ORIGINAL>\n<</ORIGINAL>\n<<<PARODY> x\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n",
        "<ORIGINAL> first draft\r\na\r\n</ORIGINAL> end\r\n<PARODY>by me\r\nb\r\n</PARODY>!\r\n",
    };
    TempFolder dir;
    const std::string path = dir / "song.txt";
    for (const std::string& bytes : files) {
        std::string error;
        ASSERT_TRUE(LyricsFile::Write(path.c_str(), LyricsFile::Parse(bytes), error)) << error;
        EXPECT_EQ(bytes, ReadBytes(path));
    }
}

TEST(LyricsFileWrite, WritesPaneLineEndsAsTheFilesOwn) {
    LyricsFile::Contents c;
    c.original = "a\r\nb\rc\n";
    c.parody = "x\r</PARODY> y";
    c.lineEnds = LineEnds::kCrLf;
    EXPECT_EQ("<ORIGINAL>\r\na\r\nb\r\nc\r\n\r\n</ORIGINAL>\r\n<PARODY>\r\nx\r\n<</PARODY> y\r\n</PARODY>\r\n",
              LyricsFile::Compose(c));
    LyricsFile::Contents back = LyricsFile::Parse(LyricsFile::Compose(c));
    EXPECT_EQ("a\nb\nc\n", back.original);
    EXPECT_EQ("x\n</PARODY> y", back.parody);
}

// A plain text file saved as a lyrics file keeps all of its text.
TEST(LyricsFileRoundTrip, PlainTextBecomesTheOriginalSection) {
    TempFolder dir;
    const std::string path = dir.Put("notes.txt", "shopping list\r\nmilk\r\n");
    LyricsFile::Contents c;
    std::string error;
    ASSERT_TRUE(LyricsFile::Read(path.c_str(), c, error));
    EXPECT_FALSE(c.hasSections);
    c.parody = "juice";
    ASSERT_TRUE(LyricsFile::Write(path.c_str(), c, error)) << error;
    EXPECT_EQ("<ORIGINAL>\r\nshopping list\r\nmilk\r\n\r\n</ORIGINAL>\r\n<PARODY>\r\njuice\r\n</PARODY>\r\n",
              ReadBytes(path));
}

TEST(LyricsFileRead, ReportsWhyAFileCannotBeRead) {
    TempFolder dir;
    std::string original = "keep", parody = "keep", error;
    EXPECT_FALSE(LyricsFile::Read((dir / "missing.txt").c_str(), original, parody, error));
    EXPECT_EQ("No such file or directory", error);

    error.clear();
    EXPECT_FALSE(LyricsFile::Read(dir.Path().c_str(), original, parody, error));
    EXPECT_EQ("Is a directory", error);
}

TEST(LyricsFileWrite, AFailedWriteLeavesThePreviousFileAndNoLeftovers) {
    TempFolder dir;
    const std::string path = dir.Put("song.txt", "previous content\n");
    std::string error;
    {
        FileSizeLimit limit(100);  // as if the disk filled up after 100 bytes
        EXPECT_FALSE(LyricsFile::Write(path.c_str(), std::string(5000, 'a'), std::string("b"), error));
    }
    EXPECT_EQ("could not write: File too large", error);
    EXPECT_EQ("previous content\n", ReadBytes(path));
    EXPECT_EQ(std::vector<std::string>{"song.txt"}, dir.Names());
}

// UTF-16 text was read as a plain text full of NUL marks (and the command
// line called it "not a lyrics file"): it is refused with what to do.
TEST(LyricsFileRead, Utf16TextIsToldToBeSavedAsUtf8) {
    TempFolder dir;
    auto utf16 = [](const std::string& text, bool bigEndian) {
        std::string out;
        for (char c : text) out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
        return out;
    };
    const std::string song = "<ORIGINAL>\nla\n</ORIGINAL>\n";
    const struct {
        const char* name;
        std::string bytes;
        bool refused;
    } cases[] = {
        {"little-endian with its mark", "\xFF\xFE" + utf16(song, false), true},
        {"big-endian with its mark", "\xFE\xFF" + utf16(song, true), true},
        {"little-endian without a mark", utf16(song, false), true},
        {"big-endian without a mark", utf16(song, true), true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + song, false},
        {"UTF-8 with a few NUL bytes", std::string("<ORIGINAL>\nl\0a\0\n", 15), false},
        {"a single letter", "a", false},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Put("song.txt", c.bytes);
        LyricsFile::Contents contents;
        std::string error;
        EXPECT_EQ(!c.refused, LyricsFile::Read(path.c_str(), contents, error)) << c.name;
        EXPECT_EQ(c.refused ? "UTF-16 text: save it as UTF-8" : "", error) << c.name;
        EXPECT_EQ(c.refused ? "UTF-16 text: save it as UTF-8" : "", LyricsFile::NotUtf8(c.bytes)) << c.name;
    }
}

TEST(LyricsFileWrite, RefusesADevice) {
    std::string error;
    EXPECT_FALSE(LyricsFile::Write("/dev/full", std::string("a"), std::string("b"), error));
    EXPECT_EQ("not a regular file (a device)", error);
}

TEST(LyricsFileWrite, ReportsAMissingFolder) {
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(LyricsFile::Write((dir / "no/such/song.txt").c_str(), std::string("a"), std::string("b"), error));
    EXPECT_EQ("could not create a file in the folder: No such file or directory", error);
}

TEST(LyricsFileWrite, ReportsAFolderWithoutWritePermission) {
    if (geteuid() == 0) {
        // Permissions do not bind root; the kernel's own folder refuses even root.
        std::string error;
        EXPECT_FALSE(LyricsFile::Write("/sys/song.txt", std::string("a"), std::string("b"), error));
        EXPECT_EQ("could not create a file in the folder: Permission denied", error);
        return;
    }
    TempFolder dir;
    const std::string path = dir.Put("song.txt", "previous\n");
    chmod(path.c_str(), 0400);  // a writable file would be written in place
    chmod(dir.Path().c_str(), 0500);
    std::string error;
    EXPECT_FALSE(LyricsFile::Write(path.c_str(), std::string("a"), std::string("b"), error));
    EXPECT_EQ("could not create a file in the folder: Permission denied", error);
    EXPECT_EQ("previous\n", ReadBytes(path));
}

TEST(LyricsFileWrite, KeepsPermissionsAndFollowsLinks) {
    TempFolder dir;
    const std::string real = dir.Put("real.txt", "old\n");
    chmod(real.c_str(), 0640);
    const std::string link = dir / "link.txt";
    ASSERT_EQ(0, symlink(real.c_str(), link.c_str()));
    std::string error;
    ASSERT_TRUE(LyricsFile::Write(link.c_str(), std::string("a"), std::string("b"), error)) << error;

    struct stat st;
    ASSERT_EQ(0, lstat(link.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(0, stat(real.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
    EXPECT_EQ("<ORIGINAL>\na\n</ORIGINAL>\n<PARODY>\nb\n</PARODY>\n", ReadBytes(real));
}

// A byte-order mark before the first tag hid the original (the tag no
// longer began its line) and a save wrote a second <ORIGINAL>.
TEST(LyricsFile, AByteOrderMarkIsSetAsideAndWrittenBack) {
    const std::string bom = "\xef\xbb\xbf";
    const std::string cases[] = {
        bom + "<ORIGINAL>\nTwinkle\n</ORIGINAL>\n<PARODY>\nSparkle\n</PARODY>\n",
        bom + "notes\r\n<ORIGINAL>\r\nTwinkle\r\n</ORIGINAL>\r\n<PARODY>\r\nSparkle\r\n</PARODY>\r\n",
    };
    for (const std::string& bytes : cases) {
        EXPECT_TRUE(LyricsFile::HasSection(bytes));
        LyricsFile::Contents c = LyricsFile::Parse(bytes);
        EXPECT_TRUE(c.byteOrderMark);
        EXPECT_EQ("Twinkle", c.original);
        EXPECT_EQ("Sparkle", c.parody);
        EXPECT_EQ(bytes, LyricsFile::Compose(c)) << "byte for byte";
    }
    LyricsFile::Contents plain = LyricsFile::Parse(bom + "just words\n");
    EXPECT_EQ("just words\n", plain.original);
    EXPECT_EQ(0u, LyricsFile::Compose(plain).find(bom + "<ORIGINAL>\njust words\n"));
    EXPECT_FALSE(LyricsFile::Parse("<ORIGINAL>\nx\n</ORIGINAL>\n").byteOrderMark);
}

}  // namespace
