// The lyric sheet on any bytes: a lyrics file of any content is laid out
// and rendered as a PDF without a crash, damaged UTF-8 and control
// characters included, with at least one page, and the same number of pages
// twice in a row. The first bytes choose the options.
#include "FuzzCheck.h"
#include "LyricSheet.h"
#include "LyricsFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;  // a page of pango per line: keep runs quick
    LyricSheet::Options options;
    options.sideBySide = data[0] & 1;
    options.syllableCounts = data[0] & 2;
    options.paper = (data[0] & 4) ? PaperSize::Letter() : PaperSize::A4();
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    LyricsFile::Contents song = LyricsFile::Parse(content);
    options.title = song.before.substr(0, 200);
    std::vector<int> counts;
    for (unsigned char c : content) counts.push_back(static_cast<int>(c) - 2);
    LyricSheet sheet(options);
    sheet.SetOriginal(LyricSheet::ColumnOf(song.original, counts));
    sheet.SetParody(LyricSheet::ColumnOf(song.parody, counts));
    std::string pdf, error;
    FUZZ_CHECK(sheet.Render(pdf, error));
    const int pages = sheet.PageCount();
    FUZZ_CHECK(pages >= 1);
    FUZZ_CHECK(pdf.compare(0, 5, "%PDF-") == 0);
    FUZZ_CHECK(sheet.Render(pdf, error) && sheet.PageCount() == pages);
    return 0;
}
