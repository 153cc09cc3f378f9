// MainAppWindow: the window's geometry. WindowLayout says where the tool
// bar's sections, the logo, the panes and the bars go; this places the
// widgets there, keeps the shares the user sets with the panes' dividers,
// and shows or hides the rhyme column.
#include "MainAppWindowParts.h"

#include "FindBar.h"
#include "SettingKeys.h"
#include "StatusLine.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>

using namespace window_parts;

namespace {

void Place(Fl_Widget* widget, const WindowLayout::Rect& r) {
    if (widget->x() != r.x || widget->y() != r.y || widget->w() != r.w || widget->h() != r.h)
        widget->resize(r.x, r.y, r.w, r.h);
}

WindowLayout::Rect RectOf(const Fl_Widget* widget) { return {widget->x(), widget->y(), widget->w(), widget->h()}; }

// A button of a narrow rhyme row shows its icon only; the tooltip still names it.
void PlaceButton(Fl_Widget* button, const WindowLayout::Rect& r, const char* label, bool withLabel) {
    Place(button, r);
    const char* wanted = withLabel ? label : nullptr;
    if (button->label() != wanted) button->label(wanted);
}

// The hidden column leaves the tile, whose dividers would otherwise still
// catch the mouse where its edges were; the window keeps it meanwhile.
void MoveRhymeColumn(MainAppWindow& window, bool shown) {
    window.mRhymeColumnShown = shown;
    for (Fl_Group* pane : {window.TopPanel().Pane(), window.BotPanel().Pane()}) {
        if (shown) {
            window.mpTile->add(pane);
            pane->show();
        } else {
            pane->hide();
            window.add(pane);
        }
    }
}

}  // namespace

// The theme's row sits under the upper panel's buttons, the listing below it.
void MainAppWindow::PlaceThemeRow() {
    Fl_Group* row = mpThemeField->parent();
    const WindowLayout::Rect pane = RectOf(TopPanel().Pane());
    const int top = pane.y + WindowLayout::kRowHeight;
    const int labelWidth = mpThemeField->x() - row->x();
    Place(row, {pane.x, top, pane.w, row->h()});
    Place(mpThemeField, {pane.x + labelWidth, top + 1, pane.w - labelWidth - 2, row->h() - 2});
    Place(TopRhymes(), {pane.x, top + row->h(), pane.w, pane.y + pane.h - top - row->h()});
}

void MainAppWindow::setupLayout() {
    WindowLayout::PaneShares shares;
    shares.original = mSettings.GetInt(SettingKey::kPaneShareOriginal, shares.original);
    shares.parody = mSettings.GetInt(SettingKey::kPaneShareParody, shares.parody);
    shares.rhymeTop = mSettings.GetInt(SettingKey::kPaneShareRhymeTop, shares.rhymeTop);
    mPaneShares = WindowLayout::Sane(shares);
    mShortcuts.Bind(WindowShortcuts::kRhymeColumn, [this] { ShowRhymeColumn(!mRhymeColumnShown); });
    if (!mSettings.GetBool(SettingKey::kRhymeColumn, true)) MoveRhymeColumn(*this, false);
    LayoutWindow();
}

void MainAppWindow::LayoutWindow() {
    if (!mpTile || !mpToolbar || !mpFindBar || !mpStatusLine) return;  // still being built
    WindowLayout::Input in;
    in.width = w();
    in.height = h();
    for (Fl_Group* section : mToolbarSections) in.sectionWidths.push_back(section->w());
    in.logoWidth = iconQuorva ? iconQuorva->w() : 0;
    in.logoHeight = iconQuorva ? iconQuorva->h() : 0;
    const int bar = mpFindBar->visible() ? FindBar::kHeight : 0;
    const int status = mpStatusLine->visible() ? StatusLine::kHeight : 0;
    in.bottomHeight = bar + status;
    in.shares = mPaneShares;
    in.rhymesShown = mRhymeColumnShown;
    in.top = mpMenuBar ? WindowLayout::kMenuBarHeight : 0;
    const WindowLayout::Result r = WindowLayout::Compute(in);

    if (mpMenuBar) Place(mpMenuBar, {0, 0, w(), WindowLayout::kMenuBarHeight});
    Place(mpToolbar, r.toolbar);  // its children only move with it
    for (size_t i = 0; i < mToolbarSections.size() && i < r.sections.size(); i++)
        Place(mToolbarSections[i], r.sections[i]);  // the same size: its buttons move with it
    if (r.logo.w == 0) {
        mpLogo->hide();
    } else {
        if (r.logo.w == iconQuorva->w()) {
            mpLogo->image(iconQuorva);
        } else if (!mpShrunkLogo || mpShrunkLogo->w() != r.logo.w) {
            std::unique_ptr<Fl_Image> shrunk(iconQuorva->copy(r.logo.w, r.logo.h));
            mpLogo->image(shrunk.get());
            mpShrunkLogo = std::move(shrunk);
        } else {
            mpLogo->image(mpShrunkLogo.get());
        }
        Place(mpLogo, r.logo);
        mpLogo->show();
    }

    Place(mpTile, r.panes);
    Place(mpOriginalPane, r.original);
    Place(mpParodyPane, r.parody);
    if (mRhymeColumnShown) {
        Place(TopPanel().Pane(), r.rhymeTop);
        Place(BotPanel().Pane(), r.rhymeBottom);
        for (const std::unique_ptr<RhymePanel>& panel : mpRhymePanels) {
            const Fl_Group* pane = panel->Pane();
            const RhymePanel::Buttons& b = panel->Row();
            const WindowLayout::RhymeRow row = WindowLayout::RowOfRhymeButtons(pane->x(), pane->y(), pane->w());
            Place(b.getRhymes->parent(), {pane->x(), pane->y(), pane->w(), WindowLayout::kRowHeight});
            PlaceButton(b.getRhymes, row.getRhymes, b.labels[0], row.getRhymesLabel);
            Place(panel->Options(), row.options);
            PlaceButton(b.replace, row.replace, b.labels[1], row.otherLabels);
            PlaceButton(b.copy, row.copy, b.labels[2], row.otherLabels);
        }
        if (mpThemeField) PlaceThemeRow();
    }
    mpTile->init_sizes();  // the dividers are dragged from where they are now

    const int panesEnd = r.panes.y + r.panes.h;
    Place(mpFindBar, {0, panesEnd, w(), FindBar::kHeight});
    Place(mpStatusLine, {0, h() - status, w(), StatusLine::kHeight});
    init_sizes();
    redraw();
}

void MainAppWindow::ShowRhymeColumn(bool shown) {
    if (shown == mRhymeColumnShown) return;
    MoveRhymeColumn(*this, shown);
    if (!shown && (Fl::focus() == TopRhymes() || Fl::focus() == BotRhymes()) && mpActiveEditor)
        mpActiveEditor->take_focus();
    LayoutWindow();
    mSettings.SetBool(SettingKey::kRhymeColumn, shown);
    SaveSettings();
}

// While the mouse drags a divider the tile moves the panes itself; at its
// release the panes' widths become the shares, held to each pane's minimum.
void MainAppWindow::tile_cb(Fl_Widget*, void* window) {
    MainAppWindow* self = WindowOf(window);
    if (Fl::event() != FL_RELEASE) return;
    WindowLayout::Result dragged;
    dragged.original = RectOf(self->mpOriginalPane);
    dragged.parody = RectOf(self->mpParodyPane);
    if (self->mRhymeColumnShown) {
        dragged.rhymeTop = RectOf(self->TopPanel().Pane());
        dragged.rhymeBottom = RectOf(self->BotPanel().Pane());
    }
    const WindowLayout::PaneShares shares = WindowLayout::SharesOf(dragged, self->mRhymeColumnShown, self->mPaneShares);
    self->mPaneShares = shares;
    self->LayoutWindow();
    if (self->mpActiveEditor) self->mpActiveEditor->ScrollToCursor();
    self->mSettings.SetInt(SettingKey::kPaneShareOriginal, shares.original);
    self->mSettings.SetInt(SettingKey::kPaneShareParody, shares.parody);
    self->mSettings.SetInt(SettingKey::kPaneShareRhymeTop, shares.rhymeTop);
    self->SaveSettings();
}
