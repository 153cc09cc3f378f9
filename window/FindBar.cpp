/*
 * Lays out a row of search controls and turns their clicks and keys into Action values for one
 * handler. Buttons reach Act() through button_cb(), the two text fields through their own key
 * handling, which runs before normal text editing. The fields also report text changes, which
 * decides whether undo keys act on the field or on the pane. Layout() computes all positions, at
 * construction and after each resize.
 */
#include "FindBar.h"

#include "WindowShortcuts.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include <algorithm>

namespace {

const int kTextSize = 12;
const int kGap = 6;
const int kRowHeight = 24;

// A field of the bar: the window's keys go on to the window, Enter and
// Escape are the bar's.
class BarField : public Fl_Input {
public:
    BarField(int x, int y, int w, int h, FindBar* bar, FindBar::Action onEnter)
        : Fl_Input(x, y, w, h), mpBar(bar), mOnEnter(onEnter) {}

    int handle(int event) override {
        if (event == FL_KEYBOARD) {
            const int key = Fl::event_key();
            // Returning 0 leaves the key unused, so FLTK goes on to offer it to other widgets as a
            // shortcut.
            if (WindowShortcuts::Claims(key, Fl::event_state())) return 0;
            if (key == FL_Escape) {
                // Escape is used up here; left unhandled, FLTK would pass it on to the window,
                // whose callback usually closes it.
                mpBar->Act(FindBar::kClose);
                return 1;
            }
            if (key == FL_Enter || key == FL_KP_Enter) {
                // Shift reverses only the field whose Enter means kNext; in the replacement field
                // Shift+Enter still replaces.
                const bool back = Fl::event_state(FL_SHIFT) && mOnEnter == FindBar::kNext;
                mpBar->Act(back ? FindBar::kPrevious : mOnEnter);
                return 1;
            }
            // The mask drops Caps Lock, Num Lock and mouse button bits, which would otherwise
            // defeat the exact comparisons in PaneUndo().
            const int undo = PaneUndo(key, Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META));
            if (undo >= 0 && mpBar->UndoesInPane()) {
                mpBar->Act(static_cast<FindBar::Action>(undo));
                return 1;
            }
        }
        // Comparing the text before and after catches every kind of edit, typed, pasted or cut,
        // while moving the cursor changes nothing. A copy is needed because value() points into
        // the field's own buffer. After a replacement, typing "s" after "cat" ends pane undo, and
        // the next Ctrl+Z belongs to the field.
        const std::string before = value();
        const int used = Fl_Input::handle(event);
        if (before != value()) mpBar->FieldEdited();
        return used;
    }

private:
    // kUndo or kRedo for the pane's undo and redo keys; -1 for any other.
    static int PaneUndo(int key, int state) {
        // The modifiers must match exactly, so Ctrl+Alt+Z gives -1. That value is free because the
        // actions count up from 0.
        if (key == 'z' && state == FL_CTRL) return FindBar::kUndo;
        if ((key == 'y' && state == FL_CTRL) || (key == 'z' && state == (FL_CTRL | FL_SHIFT))) return FindBar::kRedo;
        return -1;
    }

    FindBar* mpBar;
    FindBar::Action mOnEnter;
};

template <class W>
W* Styled(W* widget) {
    widget->labelsize(kTextSize);
    return widget;
}

}  // namespace

// The positions and 10 pixel widths given to the children are placeholders until Layout() runs at
// the end, once they all exist.
FindBar::FindBar(int x, int y, int w) : Fl_Group(x, y, w, kHeight) {
    box(FL_THIN_UP_BOX);
    mpFindLabel = Styled(new Fl_Box(x, y, 10, kRowHeight, "Find"));
    mpFind = new BarField(x, y, 10, kRowHeight, this, kNext);
    mpReplaceLabel = Styled(new Fl_Box(x, y, 10, kRowHeight, "Replace with"));
    mpReplace = new BarField(x, y, 10, kRowHeight, this, kReplace);
    mpMatchCase = Styled(new Fl_Check_Button(x, y, 10, kRowHeight, "Match case"));
    mpWholeWord = Styled(new Fl_Check_Button(x, y, 10, kRowHeight, "Whole word"));
    mpPrevious = Styled(new Fl_Button(x, y, 10, kRowHeight, "@<-"));
    mpNext = Styled(new Fl_Button(x, y, 10, kRowHeight, "@->"));
    mpReplaceOne = Styled(new Fl_Button(x, y, 10, kRowHeight, "Replace"));
    mpReplaceAll = Styled(new Fl_Button(x, y, 10, kRowHeight, "Replace All"));
    mpNoticeBox = Styled(new Fl_Box(x, y, 10, kRowHeight));
    mpClose = Styled(new Fl_Button(x, y, 10, kRowHeight, "@1+"));
    end();
    for (Fl_Input* field : {mpFind, mpReplace}) field->textsize(kTextSize);
    mpNoticeBox->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    const struct {
        Fl_Button* button;
        Action action;
        const char* tooltip;
    } buttons[] = {
        {mpPrevious, kPrevious, "Previous (Shift+F3)"},
        {mpNext, kNext, "Next (F3)"},
        {mpReplaceOne, kReplace, "Replace this match and find the next"},
        {mpReplaceAll, kReplaceAll, "Replace every match in the pane (one undo step)"},
        {mpClose, kClose, "Close the find bar (Esc)"},
    };
    for (const auto& b : buttons) {
        // The action's number itself travels in the user data pointer; button_cb() casts it back,
        // and nothing may dereference it.
        b.button->callback(button_cb, reinterpret_cast<void*>(static_cast<long>(b.action)));
        b.button->tooltip(b.tooltip);
    }
    mpFind->tooltip("What to find in the pane with the focus (Enter: next, Shift+Enter: previous)");
    mpReplace->tooltip("What to put in its place (Enter: replace)");
    mpMatchCase->tooltip("Upper and lower case must be as typed");
    mpWholeWord->tooltip("Only where it is a whole word");
    Layout();
}

// Fixed widths for the labels, choices and buttons; the two fields share
// what is left with the notice, up to a comfortable width each. The notice
// keeps room for the longest it says ("Wrapped to the bottom"): on a narrow
// window the fields give up width first, then the two choices their long
// labels (the tooltips still say what they are).
void FindBar::Layout() {
    const int choice = 96, shortChoice = 60, noticeRoom = 156, minField = 60;
    // The fixed widths add up to 540 and the gaps to 54, so a bar 1000 wide has 406 left for the
    // fields and the notice.
    const int used = 34 + 84 + 2 * choice + 28 + 28 + 66 + 84 + 24;
    const int gaps = 9 * kGap;
    int left = std::max(0, w() - used - gaps);
    int field = std::min(260, std::max(minField, left * 35 / 100));
    // True from a width of 870: 276 are left, and two fields of 60 still spare the notice its 156.
    const bool roomy = left - 2 * minField >= noticeRoom;
    const int choiceWidth = roomy ? choice : shortChoice;
    // Each shortened choice gives back 36 pixels. At a width of 800, left grows from 206 to 278.
    if (!roomy) left += 2 * (choice - shortChoice);
    // At 1000 the fields shrink from 142 to 125 each and the notice gets exactly 156; at 800 they
    // go from 72 to 61. The minimum of 60 wins on narrower bars, and the notice then shrinks, down
    // to 0.
    if (left - 2 * field < noticeRoom) field = std::max(minField, (left - noticeRoom) / 2);
    const int notice = std::max(0, left - 2 * field);
    mpMatchCase->label(roomy ? "Match case" : "Case");
    mpWholeWord->label(roomy ? "Whole word" : "Word");
    const int top = y() + (h() - kRowHeight) / 2;
    int at = x() + kGap;
    // Each call moves `at` onward, so the order of the calls below is the order on screen.
    auto place = [&](Fl_Widget* widget, int width, int gapAfter) {
        widget->resize(at, top, width, kRowHeight);
        at += width + gapAfter;
    };
    place(mpFindLabel, 34, 0);
    place(mpFind, field, kGap);
    place(mpReplaceLabel, 84, 0);
    place(mpReplace, field, kGap);
    place(mpMatchCase, choiceWidth, 0);
    place(mpWholeWord, choiceWidth, kGap);
    place(mpPrevious, 28, 0);
    place(mpNext, 28, kGap);
    place(mpReplaceOne, 66, 2);
    place(mpReplaceAll, 84, kGap);
    place(mpNoticeBox, notice, 0);
    // Placed from the right edge, not from `at`, so it stays in the corner whatever the other
    // widths come to.
    mpClose->resize(x() + w() - 24 - 3, top, 24, kRowHeight);
}

void FindBar::resize(int x, int y, int w, int h) {
    Fl_Widget::resize(x, y, w, h);  // the children are placed by Layout, not scaled
    // Comes after the base call because it reads the new x(), y(), w() and h().
    Layout();
}

void FindBar::Act(Action action) {
    if (mHandler) mHandler(action);
}

void FindBar::button_cb(Fl_Widget* button, void* action) {
    // Works only for direct children of the bar, since the parent is cast without a check.
    static_cast<FindBar*>(button->parent())->Act(static_cast<Action>(reinterpret_cast<long>(action)));
}

void FindBar::Open(bool inReplace, const std::string& pattern) {
    // An empty pattern keeps the previous search text. Setting the value in code bypasses the
    // field's handle(), so it does not count as an edit and pane undo stays as it was.
    if (!pattern.empty()) mpFind->value(pattern.c_str());
    Say("");
    show();
    Fl_Input* field = inReplace ? mpReplace : mpFind;
    field->take_focus();
    field->position(field->size(), 0);  // all of it selected: typing replaces it
}

std::string FindBar::Pattern() const { return mpFind->value(); }

std::string FindBar::Replacement() const { return mpReplace->value(); }

TextSearch::Options FindBar::Options() const {
    TextSearch::Options options;
    options.matchCase = mpMatchCase->value() != 0;
    options.wholeWord = mpWholeWord->value() != 0;
    return options;
}

void FindBar::Say(const std::string& notice, bool bad) {
    mNotice = notice;
    mpNoticeBox->copy_label(mNotice.c_str());
    // Set on every call, so a red notice does not colour the next ordinary one.
    mpNoticeBox->labelcolor(bad ? FL_RED : FL_FOREGROUND_COLOR);
    mpNoticeBox->redraw();
}
