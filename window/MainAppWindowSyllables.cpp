// MainAppWindow: syllable highlighting of the current lines and the syllable band.
#include "MainAppWindowParts.h"

#include "ColorSetting.h"
#include "SettingKeys.h"
#include "SyllableBand.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "Utf8.h"

using namespace window_parts;

namespace {

const char kColorTriadHelp[] =
    "A color triad is a group of three colors that are evenly\n"
    "spaced around the color wheel. This maximizes the ability to\n"
    "distinguish between the three colors. If \"Use color triads\" is\n"
    "turned on, whenever you change one of the three colors, the\n"
    "other two colors will be automatically recomputed so that the\n"
    "three colors are triads.";

}  // namespace

// ---------------------------------------------------------------- syllable highlighting

void MainAppWindow::ClearLine(LineData& line) {
    free(line.mpText);
    line.mpText = nullptr;
    line.mLineStart = -1;
    line.mNumSyllables = -1;
}

// A pane off the row the panes share remembers where its cursor is, but no text.
void MainAppWindow::getCurrentLine(Fl_RichTextEditor* editor, LineData& line) {
    free(line.mpText);
    line.mpText = nullptr;
    line.mNumSyllables = -1;
    line.mOffRow = OffSharedRow(editor);
    line.mLineStart = editor->GetCurrentLine(line.mOffRow ? nullptr : &line.mpText);
}

// The line's division is the one its analysis made (the gutter's too).
void MainAppWindow::TakeDivision(LineData& line, const LineAnalysis& analysis) {
    line.mPositions = analysis.starts;
    line.mAccents = analysis.accents;
    line.mNumSyllables = line.mpText ? analysis.syllables : -1;
}

void MainAppWindow::StyleCurrentLine() {
    if (!mWordListsReady) return;  // the panes stay unstyled until the lists are in
    getCurrentLine(mpParodyEditor, mParodyLine);
    getCurrentLine(mpOriginalEditor, mOriginalLine);
    mElasticLines.Update(mOriginalLine.mpText, mParodyLine.mpText);
    TakeDivision(mParodyLine, mElasticLines.Analysis(false));
    TakeDivision(mOriginalLine, mElasticLines.Analysis(true));
    ReserveBandRoom();
    UpdateRhymeColours();
    if (!mSyllableHighlighting) return;
    // With the rows kept in step, current lines on different rows mean that
    // one pane has no line on the other's row (a parody longer than the
    // original): the line there is compared with nothing, not with the
    // other pane's last line.
    const bool level = !mRowHighlighting || mpParodyEditor->GetCursorLine() == mpOriginalEditor->GetCursorLine();
    styleSingleLine(mpParodyEditor, mParodyLine, level && mOriginalLine.mNumSyllables > 0);
    styleSingleLine(mpOriginalEditor, mOriginalLine, level && mParodyLine.mNumSyllables > 0);
}

Fl_Color MainAppWindow::GetColorBySyllableNum(int i) { return ToFlColor(i % 2 == 0 ? mSylColor1 : mSylColor2); }

namespace {

// The division gives byte offsets into the line; the editor counts
// characters. Index i is the character that byte i belongs to; the last
// entry (at the line's byte length) is the line's character count.
std::vector<int> CharacterIndexes(const char* text) { return Utf8::CharacterIndexes(text, strlen(text)); }

// The characters of a remembered line, found with one walk from the start
// of the text (at most `length`; fewer where the text ends).
std::vector<Character*> LineNodes(Fl_RichTextDisplay* editor, int start, int length) {
    std::vector<Character*> nodes;
    Character* c = start >= 0 ? editor->GetChar(start) : nullptr;
    for (; c && static_cast<int>(nodes.size()) < length; c = c->mpNext) nodes.push_back(c);
    return nodes;
}

// The stress marks set or cleared along the text, in its order, laid out
// once when the run is placed: laid out mark by mark, a long line cost its
// length for every syllable.
class MarkRun {
public:
    bool Set(Character* c, bool on) {
        if (!c->SetMarkBoldInPlace(on)) return false;
        if (!mFirst) mFirst = c;
        mLast = c;
        return true;
    }
    void Place() {
        Character::PlaceAfterMarks(mFirst, mLast);
        mFirst = mLast = nullptr;
    }

private:
    Character* mFirst = nullptr;
    Character* mLast = nullptr;
};

// Style changes lay out their own row (MarkRun::Place); with word wrap off
// no other row moves, so only the text width is redone, not the whole text
// as the display's range operations would.
void FinishStyling(Fl_RichTextEditor* editor, bool stylesChanged) {
    if (stylesChanged) {
        editor->RecalcMaxTextWidth();
        editor->UpdateHorScrollbarValues();
    }
    editor->redraw();
}

}  // namespace

void MainAppWindow::styleSingleLine(Fl_RichTextEditor* editor, LineData& line, bool compared) {
    if (!mSyllableHighlighting || !line.mpText) return;
    const int length = static_cast<int>(strlen(line.mpText));
    const std::vector<int> index = CharacterIndexes(line.mpText);
    const std::vector<Character*> nodes = LineNodes(editor, line.mLineStart, index.back());
    const int known = static_cast<int>(nodes.size());
    mRestyleRows[editor == mpParodyEditor].Styled(known ? nodes[0]->mLine : -1, editor->Changes());
    // With elastic words, the places and red marks of the lines as sung.
    const std::vector<SungPair::Syllable>* sung = mElasticLines.Line(editor == mpOriginalEditor, line.mNumSyllables);
    const std::vector<bool>& red = mElasticLines.Red(editor == mpOriginalEditor);
    bool stylesChanged = false;
    MarkRun marks;
    for (int i = 0; i < line.mNumSyllables; i++) {
        // A start the division could not place lies before its word and
        // covers none of its letters: clamped, it gave the word's first
        // letter or the blank before it this syllable's bold and red.
        if (SyllableDictionary::StartsBeforeItsWord(line.mpText, static_cast<size_t>(length), line.mPositions[i]))
            continue;
        int from = line.mPositions[i];
        int to = (i == line.mNumSyllables - 1) ? length - 1 : line.mPositions[i + 1] - 1;
        if (to >= 0 && to < length && (line.mpText[to] == '\n' || line.mpText[to] == ' ')) to--;
        if (to < from) to = from;

        const Fl_Color back = GetColorBySyllableNum(sung ? (*sung)[static_cast<size_t>(i)].place : i);
        const bool bold = line.mAccents[i] == ACCENT_PRIMARY;
        // An empty line (or none) has nothing to compare with: neutral, not all red.
        const bool clash = compared && red[static_cast<size_t>(i)];
        const int last = SyllableBand::CharacterAt(index, to);
        for (int k = SyllableBand::CharacterAt(index, from); k <= last && k < known; k++) {
            Character* c = nodes[static_cast<size_t>(k)];
            c->mBackColor = back;
            if (bold) stylesChanged |= marks.Set(c, true);  // over the user's own marks
            if (clash) c->mColor = FL_RED;
        }
    }
    marks.Place();
    FinishStyling(editor, stylesChanged);
}

namespace {

// Returns whether the node's width may have changed. The user's bold,
// italic, underline and strike-through (mStyle) are never touched.
bool Unstyle(Fl_RichTextEditor* editor, Character* c, MarkRun& marks) {
    c->mBackColor = editor->color();
    c->mColor = FL_BLACK;
    return marks.Set(c, false);
}

}  // namespace

// The remembered line cannot say which nodes were styled once the text has
// changed: its positions and length are those from before the edit, and
// styled nodes also come back from undo records and styled pastes onto
// other lines. The panes give no background colour but the syllables', so
// every node with one is a styled node; those are unstyled on every row
// that may hold one (RestyleRows: the rows edited since the styling and the
// styled row; all rows when the pane cannot say), and then the current
// line as it is now, all of it.
void MainAppWindow::unstyleSingleLine(Fl_RichTextEditor* editor) {
    bool stylesChanged = false;
    MarkRun marks;  // placed after each walk: the walks are not in the text's order
    int firstRow, lastRow, moved;
    if (mRestyleRows[editor == mpParodyEditor].Rows(editor->Changes(), firstRow, lastRow, moved)) {
        // Only the rows edited since the styling and the styled row can hold styled nodes.
        auto unstyleRow = [&](int row) {
            Character* c = row >= 0 ? editor->GetRowStart(row) : nullptr;
            for (; c && c->mLine == row; c = c->mpNext)
                if (c->mBackColor != editor->color()) stylesChanged |= Unstyle(editor, c, marks);
            marks.Place();
        };
        for (int row = firstRow; row <= lastRow && editor->GetRowStart(row); row++) unstyleRow(row);
        unstyleRow(moved);
    } else {
        for (Character* c = editor->mpFirstChar; c; c = c->mpNext)
            if (c->mBackColor != editor->color()) stylesChanged |= Unstyle(editor, c, marks);
        marks.Place();
    }
    Character* first = editor->GetChar(editor->GetCurrentLine(nullptr));
    for (Character* c = first; c && c->mLine == first->mLine; c = c->mpNext) stylesChanged |= Unstyle(editor, c, marks);
    marks.Place();
    FinishStyling(editor, stylesChanged);
}

void MainAppWindow::UnstyleCurrentLine() {
    unstyleSingleLine(mpParodyEditor);
    unstyleSingleLine(mpOriginalEditor);
}

namespace {

// In a pane whose text has not changed since it was styled, the remembered
// record still names exactly the styled nodes: no walk over the whole text.
void UnstyleRememberedLine(Fl_RichTextEditor* editor, const MainAppWindow::LineData& line) {
    if (!line.mpText) return;
    bool stylesChanged = false;
    MarkRun marks;
    for (Character* c : LineNodes(editor, line.mLineStart, CharacterIndexes(line.mpText).back()))
        stylesChanged |= Unstyle(editor, c, marks);
    marks.Place();
    FinishStyling(editor, stylesChanged);
}

}  // namespace

// After an edit only the edited pane (null: none, a cursor move) needs the
// search for styled nodes; the other pane's record is still exact.
void MainAppWindow::UnstyleAfterChange(Fl_RichTextEditor* changed) {
    for (Fl_RichTextEditor* editor : {mpParodyEditor, mpOriginalEditor}) {
        if (editor == changed) unstyleSingleLine(editor);
        else UnstyleRememberedLine(editor, editor == mpParodyEditor ? mParodyLine : mOriginalLine);
    }
}

void MainAppWindow::RestyleAndRedraw() {
    UnstyleCurrentLine();
    StyleCurrentLine();
    mpOriginalEditor->redraw();
    mpParodyEditor->redraw();
}

void MainAppWindow::draw_cb(Fl_RichTextDisplay* display, void* window) {
    WindowOf(window)->DrawSyllableOverlay(static_cast<Fl_RichTextEditor*>(display));
}

namespace {

SyllableBand::Line BandLine(const MainAppWindow::LineData& line) {
    const int placed = static_cast<int>(line.mPositions.size());
    return {line.mpText, line.mLineStart, line.mPositions.data(), std::min(line.mNumSyllables, placed)};
}

}  // namespace

void MainAppWindow::DrawSyllableOverlay(Fl_RichTextEditor* editor) {
    if (!mSyllableHighlighting) return;
    const bool isOriginal = (editor == mpOriginalEditor);
    const LineData& line = isOriginal ? mOriginalLine : mParodyLine;
    if (!line.mpText || line.mNumSyllables <= 0) return;

    // The syllable under the cursor of the pane being written in is marked
    // in both. While the focus is elsewhere (a rhyme panel, a menu, a
    // dialog) that is still the last active pane: each pane taking the
    // other's cursor then gave the two bands different numbers.
    Fl_RichTextEditor* reference = Fl::focus() == mpOriginalEditor || Fl::focus() == mpParodyEditor
                                       ? static_cast<Fl_RichTextEditor*>(Fl::focus())
                                   : mpActiveEditor ? mpActiveEditor
                                                    : editor;
    const LineData& refLine = reference == mpOriginalEditor ? mOriginalLine : mParodyLine;
    int current = SyllableBand::SyllableAtCursor(reference, BandLine(refLine));

    const std::vector<SungPair::Syllable>* sung = mElasticLines.Line(isOriginal, line.mNumSyllables);
    if (sung) {  // the band counts sung places: the current one is where the cursor's syllable is sung
        const std::vector<SungPair::Syllable>* refSung =
            mElasticLines.Line(&refLine == &mOriginalLine, refLine.mNumSyllables);
        if (refSung && current < static_cast<int>(refSung->size()))
            current = (*refSung)[static_cast<size_t>(current)].place;
    }
    const SyllableBand band(mTextSize, GetColorBySyllableNum(0), GetColorBySyllableNum(1));
    const std::string& weights = mElasticLines.Weights(isOriginal);
    band.Draw(editor, BandLine(line), current, sung,
              static_cast<int>(weights.size()) == line.mNumSyllables ? weights : std::string());
}

void MainAppWindow::syllableHighlight_cb(Fl_Widget* w, void* window) {
    MainAppWindow* self = WindowOf(window);
    self->mSyllableHighlighting = static_cast<Fl_Check_Button*>(w)->value() == 1;
    self->UnstyleCurrentLine();
    self->StyleCurrentLine();
}

void MainAppWindow::colorBtn_cb(Fl_Widget* w, void* window) {
    MainAppWindow* self = WindowOf(window);
    int* cycle[3] = {self->mRowColor, self->mSylColor1, self->mSylColor2};
    int number = (w == self->mpRowColorButton) ? 0 : (w == self->mpSylColor1Button) ? 1 : 2;
    int* rgb = cycle[number];
    uchar r = static_cast<uchar>(rgb[0] & 255), g = static_cast<uchar>(rgb[1] & 255),
          b = static_cast<uchar>(rgb[2] & 255);
    if (!Desktop().ChooseColor("Choose color", r, g, b)) return;
    SetRgb(rgb, r, g, b);
    if (self->mUseColorTriads) {
        SetRgb(cycle[(number + 1) % 3], g, b, r);
        SetRgb(cycle[(number + 2) % 3], b, r, g);
    }
    self->updateBtnColors();
    if (number == 0 || self->mUseColorTriads) self->SetRowColorOfEditors();
    self->RestyleAndRedraw();
    self->StoreHighlightColors();
}

void MainAppWindow::colorTriad_cb(Fl_Widget* w, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (static_cast<Fl_Check_Button*>(w)->value() != 1) {
        self->mUseColorTriads = false;
        self->StoreHighlightColors();
        return;
    }
    self->mUseColorTriads = true;
    const int* row = self->mRowColor;
    int r = row[0], g = row[1], b = row[2];
    SetRgb(self->mSylColor1, g, b, r);
    SetRgb(self->mSylColor2, b, r, g);
    self->updateBtnColors();
    self->RestyleAndRedraw();
    self->StoreHighlightColors();
}

void MainAppWindow::colorTriadHelp_cb(Fl_Widget*, void*) { Desktop().Message(kColorTriadHelp); }

void MainAppWindow::RestoreHighlightColors() {
    ColorSetting::Load(mSettings, SettingKey::kRowColor, mRowColor);
    ColorSetting::Load(mSettings, SettingKey::kSyllableColor1, mSylColor1);
    ColorSetting::Load(mSettings, SettingKey::kSyllableColor2, mSylColor2);
    mUseColorTriads = mSettings.GetBool(SettingKey::kUseColorTriads, true);
}

// Remembered at once, as every setting the user changes.
void MainAppWindow::StoreHighlightColors() {
    ColorSetting::Store(mSettings, SettingKey::kRowColor, mRowColor);
    ColorSetting::Store(mSettings, SettingKey::kSyllableColor1, mSylColor1);
    ColorSetting::Store(mSettings, SettingKey::kSyllableColor2, mSylColor2);
    mSettings.SetBool(SettingKey::kUseColorTriads, mUseColorTriads);
    SaveSettings();
}
