// LyricSheet and PaperSize: the PDF read back with poppler's pdftotext and pdfinfo.
#include "LyricSheet.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

// Runs the command through the shell and gathers its standard output until fread returns 0. The
// exit status is dropped and error output is not caught, so a tool that is not installed shows up
// as empty text.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The text of a PDF as pdftotext reads it, in reading order.
std::string TextOf(const std::string& pdf) { return Output("pdftotext -enc UTF-8 '" + pdf + "' -"); }

// Takes the number after "Pages:", whose 6 characters are skipped; stoi passes over the blanks
// that follow. Gives -1 when pdfinfo printed no such line, a count no real PDF has.
int PagesOf(const std::string& pdf) {
    std::string info = Output("pdfinfo '" + pdf + "'");
    size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

std::string Lines(int count, const std::string& stem) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += stem + " " + std::to_string(i) + "\n";
    return text;
}

// What came out of one sheet: `pages` is counted by pdfinfo in the finished file, `sheetPages` is
// what LyricSheet itself answers, so a test can hold one against the other.
struct Written {
    std::string path, text;
    int pages;
    int sheetPages;
};

// Each call writes the same sheet.pdf in the folder, so a second call replaces the first PDF;
// whatever needs `path` has to run before that, while `text` and the counts stay valid. A failed
// write is reported with EXPECT, since ASSERT cannot be used in a function that returns a value.
Written Write(const TempFolder& folder, LyricSheet::Options options, const std::string& original,
              const std::string& parody, std::vector<int> originalCounts = {}, std::vector<int> parodyCounts = {}) {
    LyricSheet sheet(options);
    sheet.SetOriginal(LyricSheet::ColumnOf(original, originalCounts));
    sheet.SetParody(LyricSheet::ColumnOf(parody, parodyCounts));
    Written w{folder / "sheet.pdf", "", -1, -1};
    std::string error;
    EXPECT_TRUE(sheet.WritePdf(w.path, error)) << error;
    w.text = TextOf(w.path);
    w.pages = PagesOf(w.path);
    w.sheetPages = sheet.PageCount();
    return w;
}

// Only the territory decides: the character set and the modifier after it are ignored, and it must
// match whole, so en_USA gets A4 although it begins like en_US.
TEST(PaperSize, LetterWhereTheLocalePrintsOnLetterA4Elsewhere) {
    const struct {
        const char* locale;
        const char* paper;
    } cases[] = {
        {"en_US.UTF-8", "Letter"},
        {"en_CA", "Letter"},
        {"es_MX.UTF-8@euro", "Letter"},
        {"fr_CA.utf8", "Letter"},
        {"en_GB.UTF-8", "A4"},
        {"de_DE@euro", "A4"},
        {"C", "A4"},
        {"POSIX", "A4"},
        {"", "A4"},
        {"en_USA", "A4"},
        {"pt_BR.UTF-8", "A4"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.paper, PaperSize::ForLocale(c.locale).name) << c.locale;

    // Begins as A4, so the width of 612 points shows that FromName replaced it, and that the case
    // of the name does not matter.
    PaperSize paper = PaperSize::A4();
    EXPECT_TRUE(PaperSize::FromName("LETTER", paper));
    EXPECT_EQ(612, paper.width);
    EXPECT_FALSE(PaperSize::FromName("legal", paper));
}

TEST(LyricSheet, ParodyAloneOrBesideTheOriginal) {
    TempFolder folder;
    const std::string original = "Twinkle, twinkle, little star,\nHow I wonder what you are!\n";
    const std::string parody = "Sparkle, sparkle, coffee cup,\nOnly you can wake me up!\n";
    LyricSheet::Options options;
    options.title = "The Cup";

    // The original is handed over here too, although only the parody may be printed while
    // sideBySide is off.
    Written alone = Write(folder, options, original, parody);
    EXPECT_EQ(0u, alone.text.find("The Cup\n")) << alone.text;
    EXPECT_NE(std::string::npos, alone.text.find("Sparkle, sparkle, coffee cup,\nOnly you can wake me up!"))
        << alone.text;
    EXPECT_EQ(std::string::npos, alone.text.find("Twinkle")) << alone.text;
    EXPECT_NE(std::string::npos, alone.text.find("The Cup · page 1 of 1")) << alone.text;
    EXPECT_EQ(1, alone.pages);

    options.sideBySide = true;
    Written both = Write(folder, options, original, parody);
    for (const char* expected :
         {"Original", "Parody", "Twinkle, twinkle, little star,", "Sparkle, sparkle, coffee cup,",
          "How I wonder what you are!", "Only you can wake me up!"})
        EXPECT_NE(std::string::npos, both.text.find(expected)) << expected << " in " << both.text;
    // Each pair stands on one row: the layout mode puts them on one text line.
    std::string layout = Output("pdftotext -layout -enc UTF-8 '" + both.path + "' -");
    EXPECT_NE(std::string::npos, layout.find("Twinkle, twinkle, little star,")) << layout;
    // The search for "Sparkle" starts at the original's line and must succeed before that line's
    // newline; a parody set one row lower would be found after it.
    size_t row = layout.find("Twinkle, twinkle, little star,");
    EXPECT_NE(std::string::npos, layout.find("Sparkle", row)) << layout;
    EXPECT_LT(layout.find("Sparkle", row), layout.find('\n', row)) << layout;
}

TEST(LyricSheet, CurlyQuotesAccentsAndDamagedBytesComeThrough) {
    TempFolder folder;
    LyricSheet::Options options;
    options.title = "Café “Noël”";
    // The byte ff must come out as U+FFFD, and the control byte 01 must vanish, which leaves "and
    // control". The expected pieces stop on either side of the tab, so what it turns into is left
    // open.
    Written w = Write(folder, options, "",
                      "When the day’s still dragging on,\nThen I’ll brew a café pot,\n"
                      "Ça m’énerve, Straße, ñandú\nbad \xff byte\tand\x01 control\n");
    for (const char* expected : {"Café “Noël”", "day’s still", "I’ll brew a café pot", "Ça m’énerve, Straße, ñandú",
                                 "bad \xEF\xBF\xBD byte", "and control"})
        EXPECT_NE(std::string::npos, w.text.find(expected)) << expected << " in " << w.text;
}

TEST(LyricSheet, SyllableCountsStandBeforeTheirLines) {
    TempFolder folder;
    LyricSheet::Options options;
    options.syllableCounts = true;
    // One count for each line, the blank one included, so 13 belongs to "Only you". The -1 marks a
    // line without a count and must not be printed.
    Written w = Write(folder, options, "", "Sparkle, sparkle, coffee cup,\n\nOnly you\n", {}, {7, -1, 13});
    std::string layout = Output("pdftotext -layout -enc UTF-8 '" + w.path + "' -");
    // The text of the row that holds `text`, without its leading blanks.
    auto row = [&layout](const std::string& text) {
        size_t at = layout.find(text);
        if (at == std::string::npos) return std::string();
        // On the first row rfind gives npos, and adding 1 wraps it to 0, the start of the text.
        size_t start = layout.rfind('\n', at) + 1;
        return layout.substr(layout.find_first_not_of(' ', start),
                             at + text.size() - layout.find_first_not_of(' ', start));
    };
    // Position 0 means the count opens the row. If the line is missing, row() gives an empty
    // string, the search gives npos and the check fails as well.
    EXPECT_EQ(0u, row("Sparkle, sparkle, coffee cup,").find("7 ")) << layout;
    EXPECT_EQ(0u, row("Only you").find("13 ")) << layout;
    EXPECT_EQ(std::string::npos, layout.find("-1")) << layout;

    options.syllableCounts = false;
    Written without = Write(folder, options, "", "Sparkle, sparkle, coffee cup,\n", {}, {7});
    // Neither the lyric nor the empty title holds a 7, so one found here could only be the count.
    EXPECT_EQ(std::string::npos, without.text.find("7")) << without.text;
}

// A long song goes on over many pages, each filled, none overfull; a line
// longer than a page wraps and goes on over the next.
TEST(LyricSheet, LongSongsAndLongLinesFillPages) {
    TempFolder folder;
    LyricSheet::Options options;
    options.title = "Long";

    Written song = Write(folder, options, "", Lines(20000, "line"));
    EXPECT_EQ(song.sheetPages, song.pages);
    // The two bounds leave room for changes of layout: 20000 lines on more than 200 and fewer than
    // 600 pages means between 34 and 99 lines a page on average.
    EXPECT_GT(song.pages, 200);
    EXPECT_LT(song.pages, 600);
    EXPECT_NE(std::string::npos, song.text.find("line 20000\n")) << "the last line is printed";
    EXPECT_NE(std::string::npos,
              song.text.find("Long · page " + std::to_string(song.pages) + " of " + std::to_string(song.pages)));

    // 8000 letters without a blank, so wrapping has to break inside the word instead of between
    // words.
    std::string word;
    for (int i = 0; i < 4000; ++i) word += "la";
    options.paper = PaperSize::Letter();
    Written line = Write(folder, options, "", "before\n" + word + "\nafter\n");
    EXPECT_GE(line.pages, 2);
    EXPECT_NE(std::string::npos, line.text.find("after"));
    std::string info = Output("pdfinfo '" + line.path + "'");
    EXPECT_NE(std::string::npos, info.find("612 x 792")) << info;
}

// Blank lines at a page's top are left out; an empty song is one page with its title.
TEST(LyricSheet, EmptySongAndBlankLinesAtAPageTop) {
    TempFolder folder;
    LyricSheet::Options options;
    options.title = "Nothing yet";
    Written empty = Write(folder, options, "", "");
    EXPECT_EQ(1, empty.pages);
    EXPECT_NE(std::string::npos, empty.text.find("Nothing yet"));

    Written one = Write(folder, options, "", Lines(50, "first"));
    // The page count of the 50 lines alone is measured, not assumed. The 100 blank lines run past
    // the end of that last page; those that would open the next one are dropped, so "last" needs
    // exactly one page more.
    Written blanks = Write(folder, options, "", Lines(50, "first") + std::string(100, '\n') + "last\n");
    EXPECT_EQ(one.pages + 1, blanks.pages) << "only the blank lines of the first page's end, then \"last\"";
}

TEST(LyricSheet, AFileThatCannotBeWrittenIsToldAndLeavesNothing) {
    TempFolder folder;
    std::string notFolder = folder.Put("file", "x");
    LyricSheet sheet(LyricSheet::Options{});
    sheet.SetParody(LyricSheet::ColumnOf("la\n"));
    // Two ways to fail: a folder that does not exist, which WritePdf does not make, and a regular
    // file standing where the folder should be.
    for (const std::string& path : {folder / "missing/sheet.pdf", notFolder + "/sheet.pdf"}) {
        std::string error;
        EXPECT_FALSE(sheet.WritePdf(path, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    // The one name left is the file put there at the start, so neither attempt left a partial PDF
    // or made the missing folder.
    EXPECT_EQ(1u, folder.Names().size());
}

}  // namespace
