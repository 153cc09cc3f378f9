/*
 * Draws a column of syllable counts and rhyme letters in the editor's left margin, and finds and
 * describes the line at a point in it. SetShown measures the column and gives its width to the
 * editor as extra left margin, which keeps the text clear of it. Draw and RowAt start at the
 * editor's top line and take their heights from RowBaseline, so a row is found where it was drawn.
 * Nothing about the song is kept here: counts and marks are read from mSong when needed, with the
 * editor's row number used as the line number.
 */
#include "MeterGutter.h"

#include "RhymeFinder.h"

#include "Fl_RichTextEditor.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdio>

namespace {

const Fl_Color kGutterBack = fl_rgb_color(236, 236, 236);
const Fl_Color kGutterEdge = fl_rgb_color(190, 190, 190);
const Fl_Color kCountColor = fl_rgb_color(70, 70, 70);
const Fl_Color kLetterColor = fl_rgb_color(30, 60, 150);
const Fl_Color kWrongColor = FL_RED;

SongAnalysis::Pane Other(SongAnalysis::Pane pane) {
    return pane == SongAnalysis::ORIGINAL ? SongAnalysis::PARODY : SongAnalysis::ORIGINAL;
}

}  // namespace

MeterGutter::MeterGutter(Fl_RichTextEditor* editor, const SongAnalysis& song, SongAnalysis::Pane pane)
    : mpEditor(editor), mSong(song), mPane(pane) {}

int MeterGutter::FontSize() const {
    // A little smaller than the text it counts, whatever size that is.
    const Character* first = mpEditor->mpFirstChar;
    // The first character stands for the whole text, and an empty text counts as the plain size. A
    // size of 16 with no size change gives 12; a size of 10 would give 7 and is raised to 8.
    const int textSize = (first ? first->mSize : Character::kPlainSize) + mpEditor->mSizeChange;
    const int size = textSize * 3 / 4;
    return size < 8 ? 8 : size;
}

int MeterGutter::MeasureWidth() const {
    // fl_width measures in the current font, so the font is set first, and it must be the one Draw
    // uses.
    fl_font(FL_HELVETICA_BOLD, FontSize());
    // The sample has room for two-digit counts and the widest letter. The literal is split after
    // the dash because a hex escape would take the digits 99 as its own.
    return static_cast<int>(fl_width(mRanges ? "99\xE2\x80\x93"
                                               "99 W"
                                             : "99 W")) +
           8;
}

void MeterGutter::SetRanges(bool on) {
    if (mRanges == on) return;
    mRanges = on;
    // While hidden there is nothing to measure: the next SetShown(true) reads mRanges itself.
    if (mShown) SetShown(true);  // measured again
}

// Calling this again with true is useful: it measures anew, as after a change of text size, and
// lays the text out again only if the margin really changed.
void MeterGutter::SetShown(bool shown) {
    mShown = shown;
    mWidth = shown ? MeasureWidth() : 0;
    const int margin = kTextMargin + mWidth;
    if (mpEditor->mLeftMargin == margin) return;
    mpEditor->mLeftMargin = margin;
    mpEditor->ResizeText();
}

int MeterGutter::RowBaseline(int row) const {
    const Fl_RichTextEditor* e = mpEditor;
    return e->y() + e->mTopMargin + (row - e->mTopLine) * e->mLineHeight + e->RowOffset(row);
}

void MeterGutter::Draw() const {
    if (!mShown) return;
    const Fl_RichTextEditor* e = mpEditor;
    const int left = e->x() + Fl::box_dx(e->box());
    fl_color(kGutterBack);
    fl_rectf(left, e->y(), mWidth, e->h());
    fl_color(kGutterEdge);
    fl_yxline(left + mWidth - 1, e->y(), e->y() + e->h());

    fl_font(FL_HELVETICA_BOLD, FontSize());
    const int letterWidth = static_cast<int>(fl_width("W"));
    // The 8 pixels added in MeasureWidth are shared out here: 4 between count and letter, 4 after
    // the widest letter. Counts end at this x, so their last digits line up.
    const int countRight = left + mWidth - letterWidth - 8;
    fl_push_clip(left, e->y(), mWidth, e->TextAreaHeight());  // where the text is drawn, and no lower
    for (int row : RowsDrawn()) {
        const LineAnalysis& line = mSong.Line(mPane, row);
        const int baseline = RowBaseline(row);
        char count[16];
        if (mRanges && line.shortest != line.longest)  // an en dash between the ends
            snprintf(count, sizeof count,
                     "%d\xE2\x80\x93"
                     "%d",
                     line.shortest, line.longest);
        else snprintf(count, sizeof count, "%d", line.syllables);
        fl_color(CountIsWrong(row) ? kWrongColor : kCountColor);
        fl_draw(count, countRight - static_cast<int>(fl_width(count)), baseline);
        const SchemeMark& mark = mSong.Mark(mPane, row);
        if (!mark.letter) continue;
        const char letter[2] = {mark.letter, '\0'};
        fl_color(mark.broken ? kWrongColor : kLetterColor);
        fl_draw(letter, countRight + 4, baseline);
        if (mark.near) DrawNearMark(countRight + 4, baseline, static_cast<int>(fl_width(letter)));
    }
    fl_pop_clip();
}

std::vector<int> MeterGutter::RowsDrawn() const {
    std::vector<int> rows;
    if (!mShown) return rows;
    const int last = mpEditor->mTopLine + mpEditor->mNumVisibleLines;  // the rows the text is drawn in
    for (int row = mpEditor->mTopLine; row <= last && row < mSong.LineCount(mPane); row++)
        if (!mSong.Line(mPane, row).blank) rows.push_back(row);
    return rows;
}

// A near rhyme's letter is underlined with a small wave.
void MeterGutter::DrawNearMark(int x, int baseline, int width) const {
    const int y = baseline + 2;
    // Steps of 2 pixels go down and up by one in turn. A width of 7 gives three of them, as a
    // fourth would end at 8.
    for (int at = x; at + 2 <= x + width; at += 2) fl_line(at, y + (at - x) / 2 % 2, at + 2, y + 1 - (at - x) / 2 % 2);
}

// A line the other pane leaves empty, or has not got yet (a parody longer
// than its original), is not written yet: nothing to differ from.
bool MeterGutter::CountIsWrong(int line) const {
    return mSong.CountDiffers(line) && !mSong.Line(Other(mPane), line).blank;
}

int MeterGutter::RowAt(int x, int y) const {
    const Fl_RichTextEditor* e = mpEditor;
    if (!mShown || x < e->x() || x >= e->x() + mWidth || y < e->y() || y >= e->y() + e->h()) return -1;
    const int lh = e->mLineHeight;
    for (int row = e->mTopLine; row <= e->mTopLine + e->mNumVisibleLines; row++) {
        const int baseline = RowBaseline(row);
        // Each row owns one line height of pixels, reaching 4 below its baseline for the
        // descenders. With a height of 20 and a baseline of 100 that is 85 to 104, so rows 20
        // apart neither overlap nor leave a gap.
        if (y > baseline - lh + 4 && y <= baseline + 4) return row;
    }
    return -1;
}

std::string MeterGutter::Describe(int line) const {
    const LineAnalysis& mine = mSong.Line(mPane, line);
    if (mine.blank || line >= mSong.LineCount(mPane)) return "";
    const LineAnalysis& other = mSong.Line(Other(mPane), line);
    // The tooltip gives the single count even where the gutter draws a range.
    std::string text = std::to_string(mine.syllables) + " syllables";
    if (CountIsWrong(line))
        text += " (the " + std::string(mPane == SongAnalysis::ORIGINAL ? "parody" : "original") + " line has " +
                std::to_string(other.syllables) + ")";
    const SchemeMark& mark = mSong.Mark(mPane, line);
    const LineAnalysis& partner = mSong.Line(mPane, mark.partner);
    if (mark.letter && mark.partner >= 0 && !partner.lastWord.empty()) {
        text += std::string("\nRhyme ") + mark.letter + ": ";
        if (mark.broken) text += "\"" + mine.lastWord + "\" should rhyme with ";
        else text += "rhymes with ";
        text += "line " + std::to_string(mark.partner + 1) + " (\"" + partner.lastWord + "\")";
        if (mark.near) text += std::string(", a near rhyme (") + RhymeFinder::TypeName(mark.nearType) + ")";
    }
    return text;
}
