/*
 * Typesets the parody, alone or beside the original, into a PDF held in a string. Render() opens a
 * cairo surface that writes into the string, has a Typesetter measure the fonts and split the rows
 * into pages, and only then draws, so that each footer can name the page count. Paginate() and
 * DrawPiece() both lay a row out through Set(), in the same layouts with the same font and width,
 * so the line numbers in a Piece still hold when it is drawn. WritePdf() touches the file only
 * after a rendering without error.
 */
#include "LyricSheet.h"

#include "SafeFileWriter.h"
#include "Utf8.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace {

// Sizes in points.
const double kMargin = 54;
const double kColumnGap = 24;
const double kCountWidth = 24;  // the syllable-count margin before a column's text
const double kLineGap = 2;      // between two lines, on top of the font's own spacing
const double kTitleGap = 12;
const double kHeadingGap = 4;
const double kFooterDrop = 24;  // from the last text line's bottom limit to the footer's top
const size_t kMaxTitleBytes = 400;
const int kMaxTitleLines = 3;

const char kBodyFont[] = "Sans 11";
const char kTitleFont[] = "Sans Bold 18";
const char kHeadingFont[] = "Sans Bold 9";
const char kSmallFont[] = "Sans 8";

// Text pango takes as it is: each byte that starts no UTF-8 sequence
// becomes U+FFFD, each control character a space.
std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The length left is passed along so that a sequence is not read past the end. After a 0
        // the scan moves on by one byte and tries again there.
        int length = Utf8::SequenceLength(text.data() + i, text.size() - i);
        if (length == 0) {
            out += Utf8::kReplacementMark;
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        // This also turns a line break in the title into a space, which would otherwise start a
        // new paragraph in the layout.
        if (length == 1 && (c < 0x20 || c == 0x7f)) out += ' ';
        else out.append(text, i, length);
        i += length;
    }
    return out;
}

// A layout is a reference-counted GObject, so it is given up by dropping a reference, not by
// delete.
struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Lines `first` to `first + count` of one row, all of it or a part that
// fits on the page.
struct Piece {
    int row;
    int first;
    int count;
};

// Cairo hands the PDF over in consecutive chunks; `closure` is the string that Render() fills.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The pages of one rendering: where everything goes, measured with the
// surface's own fonts, then drawn.
class Typesetter {
public:
    // Measures all that Paginate() and DrawPage() rely on. The options and both columns are held
    // by reference, so they must outlive this object.
    Typesetter(cairo_t* cr, const LyricSheet::Options& options, const LyricSheet::Column& original,
               const LyricSheet::Column& parody)
        : mCr(cr), mOptions(options), mOriginal(original), mParody(parody), mContext(pango_cairo_create_context(cr)) {
        pango_cairo_context_set_resolution(mContext, 72);  // one unit a point, as the surface
        const double contentWidth = options.paper.width - 2 * kMargin;
        const int columns = options.sideBySide ? 2 : 1;
        // On paper 595 wide the content is 595 - 108 = 487; two columns get (487 - 24) / 2 = 231.5
        // each, a single one all 487.
        mColumnWidth = (contentWidth - (columns - 1) * kColumnGap) / columns;
        mTextOffset = options.syllableCounts ? kCountWidth : 0;
        for (int c = 0; c < columns; ++c) mBody[c] = MakeLayout(kBodyFont, mColumnWidth - mTextOffset);
        // This sample sets one line height for the whole sheet, so a piece's height is simply its
        // line count times mLineHeight.
        pango_layout_set_text(mBody[0].get(), "Ág", -1);
        PangoRectangle logical;
        pango_layout_get_extents(mBody[0].get(), nullptr, &logical);
        mLineHeight = static_cast<double>(logical.height) / PANGO_SCALE + kLineGap;
        // Half of the line gap goes above the text, the other half stays below it.
        mBaseline = static_cast<double>(pango_layout_get_baseline(mBody[0].get())) / PANGO_SCALE + kLineGap / 2;

        mTitle = MakeLayout(kTitleFont, contentWidth);
        std::string title = Printable(options.title.substr(0, kMaxTitleBytes));
        pango_layout_set_text(mTitle.get(), title.c_str(), -1);
        // A negative height is a number of lines per paragraph, not a length: a long title stops
        // after three lines, with an ellipsis.
        pango_layout_set_height(mTitle.get(), -kMaxTitleLines);
        pango_layout_set_ellipsize(mTitle.get(), PANGO_ELLIPSIZE_END);
        // An empty title takes no room, and DrawPage() skips it by this zero.
        mTitleHeight = title.empty() ? 0 : Height(mTitle.get()) + kTitleGap;
        mHeadingHeight = options.sideBySide ? Height(Heading("Original").get()) + kHeadingGap : 0;
    }
    ~Typesetter() { g_object_unref(mContext); }

    int Rows() const {
        int parody = static_cast<int>(mParody.lines.size());
        // Side by side the longer column decides; LineOf() gives empty lines for the shorter one.
        return mOptions.sideBySide ? std::max(parody, static_cast<int>(mOriginal.lines.size())) : parody;
    }

    // Splits the rows into pages.
    std::vector<std::vector<Piece>> Paginate() {
        // Starts with one page, so a sheet without rows still gets its title and footer.
        std::vector<std::vector<Piece>> pages(1);
        int room = Capacity(true);
        for (int row = 0; row < Rows(); ++row) {
            int lines = RowLines(row);
            // A full page counts as the top of the next, where this row would go. Blank rows are
            // dropped there so that no later page opens with a gap; on the first page they stay.
            const bool atPageTop = room == 0 || (pages.back().empty() && pages.size() > 1);
            if (atPageTop && RowIsBlank(row)) continue;
            // A row that would fit a fresh page is not split: with 2 lines of room, a row of 3
            // moves on whole.
            if (lines > room && lines <= Capacity(false) && !pages.back().empty()) {
                pages.emplace_back();
                room = Capacity(false);
            }
            // Only a row longer than a page is split, from where it stands: with 40 lines to a
            // page and 5 left, a row of 50 gives pieces of 5, 40 and 5.
            for (int first = 0; first < lines;) {
                if (room == 0) {
                    pages.emplace_back();
                    room = Capacity(false);
                }
                int count = std::min(room, lines - first);
                pages.back().push_back({row, first, count});
                first += count;
                room -= count;
            }
        }
        return pages;
    }

    void DrawPage(const std::vector<Piece>& pieces, int number, int pageCount) {
        // The steps of y must match what Capacity() subtracts: the title on page 1, the headings
        // on each page, then the lines. Otherwise the text would run past the bottom margin.
        double y = kMargin;
        if (number == 1 && mTitleHeight > 0) {
            cairo_set_source_rgb(mCr, 0, 0, 0);
            cairo_move_to(mCr, kMargin, y);
            pango_cairo_show_layout(mCr, mTitle.get());
            y += mTitleHeight;
        }
        if (mOptions.sideBySide) {
            cairo_set_source_rgb(mCr, 0.35, 0.35, 0.35);
            const char* headings[] = {"Original", "Parody"};
            for (int c = 0; c < 2; ++c) {
                cairo_move_to(mCr, ColumnX(c) + mTextOffset, y);
                pango_cairo_show_layout(mCr, Heading(headings[c]).get());
            }
            y += mHeadingHeight;
        }
        for (const Piece& piece : pieces) {
            if (mOptions.sideBySide) {
                DrawPiece(0, mOriginal, piece, y);
                DrawPiece(1, mParody, piece, y);
            } else {
                DrawPiece(0, mParody, piece, y);
            }
            // Moves on by the whole piece, even where one column has fewer lines, so that both
            // columns stay level row by row.
            y += piece.count * mLineHeight;
        }
        DrawFooter(number, pageCount);
    }

private:
    Layout MakeLayout(const char* font, double width) {
        Layout layout(pango_layout_new(mContext));
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_layout_set_font_description(layout.get(), description);
        pango_font_description_free(description);
        pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
        // Breaks between words, and inside a word only when it is too wide for the line by itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        return layout;
    }

    Layout Heading(const char* text) {
        Layout layout = MakeLayout(kHeadingFont, mColumnWidth);
        pango_layout_set_text(layout.get(), text, -1);
        return layout;
    }

    static double Height(PangoLayout* layout) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        return static_cast<double>(logical.height) / PANGO_SCALE;
    }

    // Text lines that fit between the top and the bottom margin.
    int Capacity(bool firstPage) const {
        double top = kMargin + mHeadingHeight + (firstPage ? mTitleHeight : 0);
        double bottom = mOptions.paper.height - kMargin;
        // For paper 842 high, no title or headings and a line height of 18, (788 - 54) / 18 gives
        // 40 lines. The floor of 1 matters: with a capacity of 0, Paginate() would add pages
        // without end.
        return std::max(1, static_cast<int>((bottom - top) / mLineHeight));
    }

    double ColumnX(int column) const { return kMargin + column * (mColumnWidth + kColumnGap); }

    static const std::string& LineOf(const LyricSheet::Column& pane, int row) {
        // Static, so that the reference returned for a missing row stays valid after the call.
        static const std::string none;
        return row < static_cast<int>(pane.lines.size()) ? pane.lines[row] : none;
    }

    // The column's layout holding the row's text.
    PangoLayout* Set(int column, const LyricSheet::Column& pane, int row) {
        // The result is the column's shared layout, so it shows this row only until the next Set()
        // for the same column.
        std::string text = Printable(LineOf(pane, row));
        pango_layout_set_text(mBody[column].get(), text.c_str(), static_cast<int>(text.size()));
        return mBody[column].get();
    }

    int RowLines(int row) {
        // The cell that wraps to more lines sets the height of the row, and an empty row still
        // takes one line.
        int lines = pango_layout_get_line_count(Set(0, mOptions.sideBySide ? mOriginal : mParody, row));
        if (mOptions.sideBySide) lines = std::max(lines, pango_layout_get_line_count(Set(1, mParody, row)));
        return std::max(1, lines);
    }

    bool RowIsBlank(int row) const {
        auto blank = [](const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; };
        // Side by side, a row counts as blank only when both cells are, so no text of the original
        // is lost at a page top.
        return blank(LineOf(mParody, row)) && (!mOptions.sideBySide || blank(LineOf(mOriginal, row)));
    }

    void DrawPiece(int column, const LyricSheet::Column& pane, const Piece& piece, double top) {
        PangoLayout* layout = Set(column, pane, piece.row);
        const double x = ColumnX(column) + mTextOffset;
        cairo_set_source_rgb(mCr, 0, 0, 0);
        const int lines = pango_layout_get_line_count(layout);
        // The other column may have wrapped to more lines than this one, so the piece can reach
        // past this layout's end; nothing is drawn there.
        for (int i = 0; i < piece.count && piece.first + i < lines; ++i) {
            // A single layout line is drawn from its baseline, while a whole layout is drawn from
            // its top left corner, hence mBaseline here.
            cairo_move_to(mCr, x, top + i * mLineHeight + mBaseline);
            pango_cairo_show_layout_line(mCr, pango_layout_get_line_readonly(layout, piece.first + i));
        }
        const bool hasCount = piece.row < static_cast<int>(pane.syllables.size()) && pane.syllables[piece.row] >= 0;
        // The count stands beside the row's first line only, so a row carried over to another page
        // does not repeat it. A negative or absent count draws nothing.
        if (mOptions.syllableCounts && piece.first == 0 && hasCount)
            DrawSmall(std::to_string(pane.syllables[piece.row]), ColumnX(column), kCountWidth - 8, top + 2,
                      PANGO_ALIGN_RIGHT);
    }

    void DrawFooter(int number, int pageCount) {
        std::string footer = "page " + std::to_string(number) + " of " + std::to_string(pageCount);
        std::string title = Printable(mOptions.title.substr(0, kMaxTitleBytes));
        if (!title.empty()) footer = title + " \u00b7 " + footer;
        DrawSmall(footer, kMargin, mOptions.paper.width - 2 * kMargin,
                  mOptions.paper.height - kMargin + kFooterDrop - 12, PANGO_ALIGN_CENTER);
    }

    void DrawSmall(const std::string& text, double x, double width, double y, PangoAlignment align) {
        Layout layout = MakeLayout(kSmallFont, width);
        pango_layout_set_alignment(layout.get(), align);
        // A long title loses its middle, so the "page 2 of 5" at the end of the footer stays
        // readable.
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_MIDDLE);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        cairo_set_source_rgb(mCr, 0.4, 0.4, 0.4);
        cairo_move_to(mCr, x, y);
        pango_cairo_show_layout(mCr, layout.get());
    }

    cairo_t* mCr;
    const LyricSheet::Options& mOptions;
    const LyricSheet::Column& mOriginal;
    const LyricSheet::Column& mParody;
    PangoContext* mContext;
    // The second layout stays null unless the sheet is side by side, so column 1 must not be used
    // otherwise.
    Layout mBody[2];
    Layout mTitle;
    double mColumnWidth = 0, mTextOffset = 0, mLineHeight = 0, mBaseline = 0, mTitleHeight = 0, mHeadingHeight = 0;
};

}  // namespace

LyricSheet::LyricSheet(const Options& options) : mOptions(options) {}

LyricSheet::Column LyricSheet::ColumnOf(const std::string& text, const std::vector<int>& syllables) {
    Column column;
    column.syllables = syllables;
    size_t start = 0;
    // "a\n\nb" gives "a", "" and "b". A line break at the very end adds no empty line, and empty
    // text gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        column.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return column;
}

bool LyricSheet::Render(std::string& pdf, std::string& error) {
    pdf.clear();
    mPageCount = 0;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendToString, &pdf, mOptions.paper.width, mOptions.paper.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, Printable(mOptions.title).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Quorva");
    cairo_t* cr = cairo_create(surface);
    {
        // The block ends the typesetter, and with it the pango context made from `cr`, before `cr`
        // is destroyed.
        Typesetter typesetter(cr, mOptions, mOriginal, mParody);
        std::vector<std::vector<Piece>> pages = typesetter.Paginate();
        mPageCount = static_cast<int>(pages.size());
        for (int i = 0; i < mPageCount; ++i) {
            typesetter.DrawPage(pages[i], i + 1, mPageCount);
            cairo_show_page(cr);
        }
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF and can still fail, so the status is read after it
    // and before the surface is destroyed.
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("the PDF could not be made: ") + cairo_status_to_string(status);
        mPageCount = 0;
        return false;
    }
    return true;
}

bool LyricSheet::WritePdf(const std::string& path, std::string& error) {
    std::string pdf;
    return Render(pdf, error) && SafeFileWriter::Write(path.c_str(), pdf, error);
}
