// MainAppWindow: wiring of the meter gutters, their tooltips, the "Syllable
// counts" setting and the room kept for the syllable band.
#include "MainAppWindowParts.h"

#include "ElasticSetting.h"
#include "SettingKeys.h"
#include "SongMeter.h"
#include "UnknownWordMarks.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>

using namespace window_parts;

void MainAppWindow::setupSongMeter() {
    mpSongMeter = std::make_unique<SongMeter>(mSyllableDictionary, mRhymeDictionary, mpOriginalEditor, mpParodyEditor);
    mpSongMeter->SetListsReady(mWordListsReady);  // the user's words come with the lists (InstallWordLists)
    mpSongMeter->SetShown(mSettings.GetBool(SettingKey::kSyllableCounts, true));
    mpSongMeter->Analysis().SetNearRhymes(mSettings.GetBool(SettingKey::kSchemeNearRhymes, true));
    SetElasticSyllables(ElasticSetting::Get(mSettings));
    SetWeighSyllables(mSettings.GetBool(SettingKey::kWeighSyllables, true));
    // After the syllable band's callback, so the gutter stays in front of it.
    mpOriginalEditor->AddDrawCallback(gutterDraw_cb, this);
    mpParodyEditor->AddDrawCallback(gutterDraw_cb, this);
}

void MainAppWindow::gutterDraw_cb(Fl_RichTextDisplay* display, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (!self->mpSongMeter || !self->mWordListsReady) return;
    Fl_RichTextEditor* editor = static_cast<Fl_RichTextEditor*>(display);
    MeterGutter* gutter = self->mpSongMeter->GutterOf(editor);
    if (!gutter || !gutter->Shown()) return;
    const SongAnalysis::Pane pane = editor == self->mpOriginalEditor ? SongAnalysis::ORIGINAL : SongAnalysis::PARODY;
    UnknownWordMarks::Draw(editor, self->mpSongMeter->Analysis(), pane);
    gutter->Draw();
}

void MainAppWindow::syllableCounts_cb(Fl_Widget* w, void* window) {
    MainAppWindow* self = WindowOf(window);
    const bool shown = static_cast<Fl_Check_Button*>(w)->value() == 1;
    self->mpSongMeter->SetShown(shown);
    self->mSettings.SetBool(SettingKey::kSyllableCounts, shown);
    self->SaveSettings();
    self->RestyleAndRedraw();
}

// Each pane draws its band under its own current row; both panes get room
// under both rows (one room when the rows agree), so no row is hidden by a
// band and the rows stay level.
// Room under the row of each band, and under the leading pane's row even
// before its line has a syllable (a first letter typed would move the rows
// below); none under a pane's row that shows no band (an empty parody, a
// pane off the shared row), where it would be a blank row in the other pane.
void MainAppWindow::ReserveBandRoom() {
    if (!mpOriginalEditor || !mpParodyEditor) return;
    Fl_RichTextEditor* lead = mpLeadEditor ? mpLeadEditor : mpActiveEditor;
    auto roomRow = [&](Fl_RichTextEditor* editor, const LineData& line) {
        const bool band = editor == lead || (line.mpText && line.mNumSyllables > 0);
        return mSyllableHighlighting && band ? editor->GetCursorLine() : -1;
    };
    const int original = roomRow(mpOriginalEditor, mOriginalLine);
    const int parody = roomRow(mpParodyEditor, mParodyLine);
    for (Fl_RichTextEditor* editor : {mpOriginalEditor, mpParodyEditor})
        editor->SetRoomBelowRows(original, parody, mTextSize.Scaled(kBandRoom));
}

void MainAppWindow::ShowGutterTooltip(int x, int y) {
    if (!mpSongMeter || !mWordListsReady) return;
    Fl_RichTextEditor* editor = nullptr;
    std::string text = mpSongMeter->TooltipAt(x, y, &editor);
    int row = -1;
    if (editor) row = mpSongMeter->GutterOf(editor)->RowAt(x, y);
    if (text.empty()) {
        if (mpGutterTipEditor) Fl_Tooltip::exit(mpGutterTipEditor);
        mpGutterTipEditor = nullptr;
        mGutterTipRow = -1;
        return;
    }
    if (editor == mpGutterTipEditor && row == mGutterTipRow && text == mGutterTip) return;
    mGutterTip = text;
    mGutterTipRow = row;
    mpGutterTipEditor = editor;
    const MeterGutter* gutter = mpSongMeter->GutterOf(editor);
    // The area is given relative to the editor, as FLTK adds the editor's own
    // place: in window coordinates the tip showed an editor's height too low.
    const int rowTop = gutter->RowBaseline(row) - editor->mLineHeight + 4 - editor->y();
    Fl_Tooltip::enter_area(editor, 0, rowTop, gutter->Width(), editor->mLineHeight, mGutterTip.c_str());
}
