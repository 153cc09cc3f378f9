/*
 * Builds the status text, finds the cursor's place and handles the right-click menu. CursorPlace
 * gives the numbers that Text puts into words, and SetText shows them. Picking the menu item flips
 * mCountsShown and tells the handler, but leaves the text as it is.
 */
#include "StatusLine.h"

#include "Fl_RichTextDisplay.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>

namespace {

const char kSeparator[] = " \xC2\xB7 ";  // a middle dot between the parts

}  // namespace

StatusLine::StatusLine(int x, int y, int w) : Fl_Box(x, y, w, kHeight) {
    box(FL_THIN_DOWN_BOX);
    align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    labelsize(12);
    tooltip("Right-click to show or hide the song counts");
}

std::string StatusLine::Text(int line, int column, const PaneCounts* original, const PaneCounts* parody) {
    std::string text = "  Line " + std::to_string(line) + ", col " + std::to_string(column);
    if (original) text += kSeparator + std::string("Original ") + SongCounts::Describe(*original);
    if (parody) text += kSeparator + std::string("Parody ") + SongCounts::Describe(*parody);
    return text;
}

void StatusLine::CursorPlace(Fl_RichTextDisplay* display, int& line, int& column) {
    Character* cursor = display->mpCurrentChar;  // the cursor stands after it
    line = 1;
    column = 1;
    if (!cursor) return;
    if (cursor->mChar == '\n') {
        line = cursor->mLine + 2;
        return;
    }
    line = cursor->mLine + 1;
    // Counts characters, not bytes: after the c of a line "abc" the column is 4.
    for (Character* c = cursor; c && c->mChar != '\n'; c = c->mpPrev) column++;
}

void StatusLine::SetText(const std::string& text) {
    if (text == mText) return;
    mText = text;
    // label() keeps the pointer without copying the text, so it is set again after each change of
    // mText, whose buffer may have moved.
    label(mText.c_str());
    redraw();
}

int StatusLine::handle(int event) {
    if (event == FL_PUSH && Fl::event_button() == FL_RIGHT_MOUSE) {
        Fl_Menu_Item items[] = {
            {kCountsItem, 0, nullptr, nullptr, FL_MENU_TOGGLE | (mCountsShown ? FL_MENU_VALUE : 0), 0, 0, 0, 0},
            {nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0},
        };
        const Fl_Menu_Item* picked = items->popup(Fl::event_x(), Fl::event_y());
        if (picked) {
            mCountsShown = !mCountsShown;
            if (mCountsHandler) mCountsHandler(mCountsShown);
        }
        return 1;
    }
    return Fl_Box::handle(event);
}
