// MainAppWindow: syllable highlighting of the current lines and the syllable band.
#include "MainAppWindowParts.h"

#include "ColorSetting.h"
#include "SettingKeys.h"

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

void MainAppWindow::getCurrentLine(Fl_RichTextEditor* editor, LineData& line) {
    free(line.mpText);
    line.mpText = nullptr;
    line.mNumSyllables = -1;
    line.mLineStart = editor->GetCurrentLine(&line.mpText);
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
std::vector<int> CharacterIndexes(const char* text) {
    return Utf8::CharacterIndexes(text, strlen(text));
}

int CharacterAt(const std::vector<int>& index, int byte) {
    const int last = static_cast<int>(index.size()) - 1;
    return index[static_cast<size_t>(byte < 0 ? 0 : byte > last ? last : byte)];
}

// The characters of a remembered line, found with one walk from the start
// of the text (at most `length`; fewer where the text ends).
std::vector<Character*> LineNodes(Fl_RichTextDisplay* editor, int start, int length) {
    std::vector<Character*> nodes;
    Character* c = start >= 0 ? editor->GetChar(start) : nullptr;
    for (; c && static_cast<int>(nodes.size()) < length; c = c->mpNext) nodes.push_back(c);
    return nodes;
}

// Style changes lay out their own row as they are made (Character::SetStyle);
// with word wrap off no other row moves, so only the text width is redone,
// not the whole text as the display's range operations would.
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
    mRestyleRows[editor == mpParodyEditor].Styled(known ? nodes[0]->mLine : -1, editor->mRestyleLines.Take());
    // With elastic words, the places and red marks of the lines as sung.
    const std::vector<SungPair::Syllable>* sung = mElasticLines.Line(editor == mpOriginalEditor, line.mNumSyllables);
    const std::vector<bool>& red = mElasticLines.Red(editor == mpOriginalEditor);
    bool stylesChanged = false;
    for (int i = 0; i < line.mNumSyllables; i++) {
        // A start the division could not place lies before its word and
        // covers none of its letters: clamped, it gave the word's first
        // letter or the blank before it this syllable's bold and red.
        if (SyllableDictionary::StartsBeforeItsWord(line.mpText, line.mPositions[i])) continue;
        int from = line.mPositions[i];
        int to = (i == line.mNumSyllables - 1) ? length - 1 : line.mPositions[i + 1] - 1;
        if (to >= 0 && to < length && (line.mpText[to] == '\n' || line.mpText[to] == ' ')) to--;
        if (to < from) to = from;

        const Fl_Color back = GetColorBySyllableNum(sung ? (*sung)[static_cast<size_t>(i)].place : i);
        const bool bold = line.mAccents[i] == ACCENT_PRIMARY;
        // An empty line (or none) has nothing to compare with: neutral, not all red.
        const bool clash = compared && red[static_cast<size_t>(i)];
        const int last = CharacterAt(index, to);
        for (int k = CharacterAt(index, from); k <= last && k < known; k++) {
            Character* c = nodes[static_cast<size_t>(k)];
            c->mBackColor = back;
            if (bold) stylesChanged |= c->SetMarkBold(true);  // over the user's own marks
            if (clash) c->mColor = FL_RED;
        }
    }
    FinishStyling(editor, stylesChanged);
}

namespace {

// Returns whether the node's width may have changed. The user's bold,
// italic, underline and strike-through (mStyle) are never touched.
bool Unstyle(Fl_RichTextEditor* editor, Character* c) {
    c->mBackColor = editor->color();
    c->mColor = FL_BLACK;
    return c->SetMarkBold(false);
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
    int firstRow, lastRow, moved;
    if (mRestyleRows[editor == mpParodyEditor].Rows(editor->mRestyleLines.Take(), firstRow, lastRow, moved)) {
        // Only the rows edited since the styling and the styled row can hold styled nodes.
        auto unstyleRow = [&](int row) {
            Character* c = row >= 0 ? editor->GetRowStart(row) : nullptr;
            for (; c && c->mLine == row; c = c->mpNext)
                if (c->mBackColor != editor->color()) stylesChanged |= Unstyle(editor, c);
        };
        for (int row = firstRow; row <= lastRow && editor->GetRowStart(row); row++) unstyleRow(row);
        unstyleRow(moved);
    } else {
        for (Character* c = editor->mpFirstChar; c; c = c->mpNext)
            if (c->mBackColor != editor->color()) stylesChanged |= Unstyle(editor, c);
    }
    Character* first = editor->GetChar(editor->GetCurrentLine(nullptr));
    for (Character* c = first; c && c->mLine == first->mLine; c = c->mpNext) stylesChanged |= Unstyle(editor, c);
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
    for (Character* c : LineNodes(editor, line.mLineStart, CharacterIndexes(line.mpText).back()))
        stylesChanged |= Unstyle(editor, c);
    FinishStyling(editor, stylesChanged);
}

}  // namespace

// After an edit only the edited pane (null: none, a cursor move) needs the
// search for styled nodes; the other pane's record is still exact.
void MainAppWindow::UnstyleAfterChange(Fl_RichTextEditor* changed) {
    for (Fl_RichTextEditor* editor : {mpParodyEditor, mpOriginalEditor}) {
        if (editor == changed)
            unstyleSingleLine(editor);
        else
            UnstyleRememberedLine(editor, editor == mpParodyEditor ? mParodyLine : mOriginalLine);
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

void MainAppWindow::DrawSyllableOverlay(Fl_RichTextEditor* editor) {
    if (!mSyllableHighlighting) return;
    const bool isOriginal = (editor == mpOriginalEditor);
    LineData& line = isOriginal ? mOriginalLine : mParodyLine;
    if (!line.mpText || line.mNumSyllables <= 0) return;

    // The syllable under the cursor of the pane being written in is marked
    // in both. While the focus is elsewhere (a rhyme panel, a menu, a
    // dialog) that is still the last active pane: each pane taking the
    // other's cursor then gave the two bands different numbers.
    Fl_RichTextEditor* reference = Fl::focus() == mpOriginalEditor || Fl::focus() == mpParodyEditor
                                       ? static_cast<Fl_RichTextEditor*>(Fl::focus())
                                       : mpActiveEditor ? mpActiveEditor : editor;
    LineData* refLine = reference == mpOriginalEditor ? &mOriginalLine : &mParodyLine;

    // Left edges of the syllables, one walk along the line.
    const int count = line.mNumSyllables;
    const std::vector<int> lineIndex = CharacterIndexes(line.mpText);
    const int lastIndex = lineIndex.back() - 1;
    std::vector<int> left(static_cast<size_t>(count) + 1, 0);
    int baseline = 0;
    Character* c = editor->GetChar(line.mLineStart);
    const int lineRow = c ? c->mLine : 0;  // rows below a room for a band sit lower
    int index = 0;  // index within the line of c
    int lineX = c ? c->mX : 0;
    auto edgeAt = [&](int wanted, int& x) {
        if (wanted < 0) {  // a start the division could not place
            x = lineX;
            return;
        }
        while (c && index < wanted) {
            c = c->mpNext;
            index++;
        }
        if (c && index == wanted) {
            x = c->mX;
            baseline = c->mY;
        }
    };
    for (int i = 0; i < count; i++) {
        const int at = line.mPositions[i];
        edgeAt(at < 0 ? at : CharacterAt(lineIndex, at), left[static_cast<size_t>(i)]);
    }
    edgeAt(lastIndex, left[static_cast<size_t>(count)]);

    int current = 0;
    if (reference->mpCurrentChar && refLine->mpText && refLine->mNumSyllables > 0) {
        int pos = reference->GetCharNum(reference->mpCurrentChar);
        const std::vector<int> refIndex = CharacterIndexes(refLine->mpText);
        auto start = [&](int u) { return refLine->mLineStart + CharacterAt(refIndex, refLine->mPositions[u]); };
        if (pos >= start(0)) {
            for (int u = 0; u < refLine->mNumSyllables; u++)
                if (start(u) <= pos) current = u;
        }
    }

    // The band and its boxes grow with the text (lengths for the default size).
    const TextSize& size = mTextSize;
    const int box = size.Scaled(14);
    const int ox = editor->x() - editor->mHorScrollPos;
    const int top = editor->y() - editor->mTopLine * editor->mLineHeight + baseline + size.Scaled(4) +
                    editor->RowOffset(lineRow);
    fl_color(fl_rgb_color(150, 150, 150));
    fl_rectf(ox, top, editor->w(), size.Scaled(16));
    const std::vector<SungPair::Syllable>* sung = mElasticLines.Line(isOriginal, count);
    if (sung) {
        const std::vector<SungPair::Syllable>* refSung = mElasticLines.Line(refLine == &mOriginalLine, refLine->mNumSyllables);
        const int currentPlace = refSung && current < static_cast<int>(refSung->size())
                                     ? (*refSung)[static_cast<size_t>(current)].place
                                     : current;
        DrawSungBand(*sung, left, ox, top, box, currentPlace);
        return;
    }
    for (int i = 0; i < count; i++) {
        int cx = (left[static_cast<size_t>(i)] + left[static_cast<size_t>(i) + 1]) / 2;
        int bx = ox + cx - box / 2;
        bool isCurrent = (i == current);
        fl_color(isCurrent ? FL_GREEN : GetColorBySyllableNum(i));
        fl_rectf(bx, top, box, box);
        fl_color(FL_BLUE);
        fl_font(isCurrent ? FL_HELVETICA_BOLD : FL_HELVETICA, size.Scaled(isCurrent ? 11 : 10));
        char number[16];
        snprintf(number, sizeof number, "%d", i + 1);
        fl_draw(number, bx, top, box, box, FL_ALIGN_CENTER, nullptr, 1);
    }
}

// The band of a line with elastic words: one box per sung place. A dropped
// syllable has no box (its letters join the box before it), a stretched
// one two side by side, and every elastic syllable's box a dotted frame.
void MainAppWindow::DrawSungBand(const std::vector<SungPair::Syllable>& sung, const std::vector<int>& left, int ox,
                                 int top, int box, int currentPlace) {
    const int count = static_cast<int>(sung.size());
    auto drawBox = [&](int cx, int place, bool elastic) {
        const int bx = ox + cx - box / 2;
        const bool isCurrent = place == currentPlace;
        fl_color(isCurrent ? FL_GREEN : GetColorBySyllableNum(place));
        fl_rectf(bx, top, box, box);
        if (elastic) {
            fl_color(FL_BLACK);
            fl_line_style(FL_DOT, 1);
            fl_rect(bx - 1, top - 1, box + 2, box + 2);
            fl_line_style(FL_SOLID);
        }
        fl_color(FL_BLUE);
        fl_font(isCurrent ? FL_HELVETICA_BOLD : FL_HELVETICA, mTextSize.Scaled(isCurrent ? 11 : 10));
        char number[16];
        snprintf(number, sizeof number, "%d", place + 1);
        fl_draw(number, bx, top, box, box, FL_ALIGN_CENTER, nullptr, 1);
    };
    for (int i = 0; i < count; i++) {
        const SungPair::Syllable& s = sung[static_cast<size_t>(i)];
        if (s.dropped) continue;
        int end = i + 1;  // the letters of the dropped syllables after it join it
        bool joined = false;
        while (end < count && sung[static_cast<size_t>(end)].dropped) {
            end++;
            joined = true;
        }
        const int from = left[static_cast<size_t>(i)], to = left[static_cast<size_t>(end)];
        if (s.stretched) {
            drawBox(from + (to - from) / 4, s.place, true);
            drawBox(from + 3 * (to - from) / 4, s.place + 1, true);
        } else {
            drawBox((from + to) / 2, s.place, s.elastic || joined);
        }
    }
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
