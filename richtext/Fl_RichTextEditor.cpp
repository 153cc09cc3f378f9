#include "Fl_RichTextEditor.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "UndoGroup.h"
#include "UndoInsert.h"
#include "UndoStack.h"
#include "UndoStyle.h"

namespace {
const int kUndoCapacity = 100;
const int kRightButton = FL_Button + 3;
const int kModifierMask = FL_SHIFT | FL_CTRL | FL_ALT | FL_META;
const int kCtrlShift = FL_CTRL | FL_SHIFT;
}  // namespace

// Searched in order; the first row whose key matches and whose state is -1
// or equals the held modifiers wins.
const KeyBinding Fl_RichTextEditor::DefaultKeyBindings[kNumKeyBindings] = {
    {FL_Escape, -1, HandleKeyIgnore},
    {FL_Enter, -1, HandleKeyEnter},
    {FL_KP_Enter, -1, HandleKeyEnter},
    {FL_Escape, -1, HandleKeyIgnore},
    {FL_BackSpace, -1, HandleKeyBackspace},
    {FL_Delete, 0, HandleKeyDelete},
    {FL_Home, 0, HandleKeyHome},
    {FL_End, 0, HandleKeyEnd},
    {FL_Left, 0, HandleKeyLeft},
    {FL_Right, 0, HandleKeyRight},
    {FL_Up, 0, HandleKeyUp},
    {FL_Down, 0, HandleKeyDown},
    {FL_Home, FL_SHIFT, HandleKeyShiftHome},
    {FL_End, FL_SHIFT, HandleKeyShiftEnd},
    {FL_Left, FL_SHIFT, HandleKeyShiftLeft},
    {FL_Right, FL_SHIFT, HandleKeyShiftRight},
    {FL_Up, FL_SHIFT, HandleKeyShiftUp},
    {FL_Down, FL_SHIFT, HandleKeyShiftDown},
    {FL_Home, FL_CTRL, HandleKeyCtrlHome},
    {FL_End, FL_CTRL, HandleKeyCtrlEnd},
    {FL_Left, FL_CTRL, HandleKeyCtrlLeft},
    {FL_Right, FL_CTRL, HandleKeyCtrlRight},
    {FL_Home, kCtrlShift, HandleKeyCtrlShiftHome},
    {FL_End, kCtrlShift, HandleKeyCtrlShiftEnd},
    {FL_Left, kCtrlShift, HandleKeyCtrlShiftLeft},
    {FL_Right, kCtrlShift, HandleKeyCtrlShiftRight},
    {FL_Up, kCtrlShift, HandleKeyIgnore},
    {FL_Down, kCtrlShift, HandleKeyIgnore},
    {FL_Delete, FL_CTRL, HandleKeyCtrlDelete},
    {'c', FL_CTRL, HandleKeyCtrlC},
    {'x', FL_CTRL, HandleKeyCtrlX},
    {'v', FL_CTRL, HandleKeyCtrlV},
    {'a', FL_CTRL, HandleKeyCtrlA},
    {'b', FL_CTRL, HandleKeyStyle},
    {'i', FL_CTRL, HandleKeyStyle},
    {'u', FL_CTRL, HandleKeyStyle},
    {'s', FL_CTRL, HandleKeyStyle},
    {'z', FL_CTRL, HandleKeyUndo},
};

const KeyBinding Fl_RichTextEditor::ExtraKeyBindings[kNumExtraKeyBindings] = {
    {'y', FL_CTRL, HandleKeyRedo},
    {'z', kCtrlShift, HandleKeyRedo},
};

// ---------------------------------------------------------------------------
// Construction

Fl_RichTextEditor::Fl_RichTextEditor(int x, int y, int w, int h)
    : Fl_RichTextDisplay(x, y, w, h),
      mpUndoStack(new UndoStack(kUndoCapacity)),
      mpRedoStack(new UndoStack(kUndoCapacity)),
      mpClipboard(nullptr),
      mClipboardText(nullptr),
      mDragging(false),
      mUndoTypingRuns(true) {
    mHasCursor = true;
}

Fl_RichTextEditor::~Fl_RichTextEditor() {
    delete mpUndoGroup;
    EmptyUndoStack();
    delete mpUndoStack;
    delete mpRedoStack;
    FreeClipboard();
    free(mClipboardText);
}

// ---------------------------------------------------------------------------
// Notification lists

void Fl_RichTextEditor::AddTextModifiedCallback(EditorCallback fn, void* data) {
    mTextModifiedCallbacks.Add(fn);
    mTextModifiedCallbackData.Add(data);
}

void Fl_RichTextEditor::AddSelectionModifiedCallback(EditorCallback fn, void* data) {
    mSelectionModifiedCallbacks.Add(fn);
    mSelectionModifiedCallbackData.Add(data);
}

void Fl_RichTextEditor::AddCursorMovedCallback(EditorCallback fn, void* data) {
    mCursorMovedCallbacks.Add(fn);
    mCursorMovedCallbackData.Add(data);
}

void Fl_RichTextEditor::RemoveCallback(List<EditorCallback>& fns, List<void*>& data, EditorCallback fn) {
    for (int i = 0; i < fns.mCount; i++) {
        if (fns.mpItems[i] == fn) {
            fns.Remove(i);
            data.Remove(i);
            return;
        }
    }
}

void Fl_RichTextEditor::RemoveTextModifiedCallback(EditorCallback fn) {
    RemoveCallback(mTextModifiedCallbacks, mTextModifiedCallbackData, fn);
}

void Fl_RichTextEditor::RemoveSelectionModifiedCallback(EditorCallback fn) {
    RemoveCallback(mSelectionModifiedCallbacks, mSelectionModifiedCallbackData, fn);
}

void Fl_RichTextEditor::RemoveCursorMovedCallback(EditorCallback fn) {
    RemoveCallback(mCursorMovedCallbacks, mCursorMovedCallbackData, fn);
}

// The count is read afresh before each call: a callback may add or remove.
void Fl_RichTextEditor::RunCallbacks(Fl_RichTextEditor* editor, List<EditorCallback>& fns, List<void*>& data) {
    for (int i = 0; i < fns.mCount; i++) {
        void* d = i < data.mCount ? data.mpItems[i] : nullptr;
        fns.mpItems[i](editor, d);
    }
}

void Fl_RichTextEditor::DoTextModifiedCallbacks() {
    RunCallbacks(this, mTextModifiedCallbacks, mTextModifiedCallbackData);
}

// ---------------------------------------------------------------------------
// Actions: the one place the text-modified notifications run from

Fl_RichTextEditor::Action::Action(Fl_RichTextEditor* editor, bool always) : mpEditor(editor) {
    if (editor->mActionDepth++ == 0) editor->mActionChanged = editor->mActionAlways = false;
    if (always) editor->mActionAlways = true;
}

Fl_RichTextEditor::Action::~Action() {
    Fl_RichTextEditor* editor = mpEditor;
    if (--editor->mActionDepth > 0) return;
    if (editor->mActionChanged || editor->mActionAlways) editor->DoTextModifiedCallbacks();
}

// Every change of the characters passes here (the display's gateway).
void Fl_RichTextEditor::TextChanged() { mActionChanged = true; }

void Fl_RichTextEditor::DoSelectionModifiedCallbacks() {
    RunCallbacks(this, mSelectionModifiedCallbacks, mSelectionModifiedCallbackData);
}

void Fl_RichTextEditor::DoCursorMovedCallbacks() {
    RunCallbacks(this, mCursorMovedCallbacks, mCursorMovedCallbackData);
}

// ---------------------------------------------------------------------------
// Cursor

void Fl_RichTextEditor::SetTextCursor(bool show) { mShowCursor = show; }

void Fl_RichTextEditor::MoveTextCursor(int pos) { mpCurrentChar = GetChar(pos); }

void Fl_RichTextEditor::MoveTextCursor(Character* c) { mpCurrentChar = c; }

void Fl_RichTextEditor::ScrollToCursor() {
    int row = mpCurrentChar ? mpCurrentChar->mLine : 0;
    if (row < mTopLine) mTopLine = row;
    else if (row >= mTopLine + mNumVisibleLines) mTopLine = row - mNumVisibleLines + 1;
    UpdateVertScrollbarValues();

    if (mWordWrap) return;
    if (!mpCurrentChar) {
        mHorScrollPos = 0;
    } else {
        int x = 0, y = 0, line = 0;
        GetCursorPos(x, y, line);
        int sb = GetScrollbarWidth();
        if (x >= mHorScrollPos + w() - sb - 4) mHorScrollPos = x - w() + sb + 5;
        if (x < mHorScrollPos + mLeftMargin) mHorScrollPos = x - mLeftMargin;
        if (mHorScrollPos < 0) mHorScrollPos = 0;
    }
    UpdateHorScrollbarValues();
}

// ---------------------------------------------------------------------------
// Events

int Fl_RichTextEditor::handle(int event) {
    switch (event) {
        case FL_PUSH:
            EndTypingRun();
            return handleEventPush();
        case FL_RELEASE:
            return handleEventRelease();
        case FL_DRAG:
            return handleEventDrag();
        case FL_FOCUS:
            return handleEventFocus();
        case FL_UNFOCUS:
            EndTypingRun();
            return handleEventUnfocus();
        case FL_KEYBOARD:
            return handleEventKeyboard(event);
        case FL_HIDE:
            return 1;
        case FL_PASTE:
            return handleEventPaste();
        case FL_DND_ENTER:
            return handleEventDndEnter();
        case FL_DND_DRAG:
            return handleEventDndDrag();
        case FL_DND_LEAVE:
            return handleEventDndLeave();
        case FL_DND_RELEASE:
            return handleEventDndRelease();
        default:
            return Fl_RichTextDisplay::handle(event);
    }
}

int Fl_RichTextEditor::handleEventPush() {
    if (Fl::e_keysym == kRightButton) return 1;
    bool selected = IsTextSelected();
    int result = Fl_RichTextDisplay::handle(FL_PUSH);
    if (IsTextSelected() != selected) DoSelectionModifiedCallbacks();
    return result;
}

int Fl_RichTextEditor::handleEventRelease() {
    if (Fl::e_keysym == kRightButton) return handleEventFocus();
    bool selected = IsTextSelected();
    int result = Fl_RichTextDisplay::handle(FL_RELEASE);
    if (IsTextSelected() != selected) DoSelectionModifiedCallbacks();
    DoCursorMovedCallbacks();
    return result;
}

int Fl_RichTextEditor::handleEventDrag() {
    if (mDragState == -1 && !Fl::event_is_click() && Fl::option(Fl::OPTION_DND_TEXT) && IsTextSelected()) {
        mDragging = true;
        FreeClipboard();
        CopyCharacters(GetChar(mSelectStart), GetChar(mSelectEnd), &mpClipboard);
    }
    if (mDragState != -1) DoSelectionModifiedCallbacks();
    return Fl_RichTextDisplay::handle(FL_DRAG);
}

int Fl_RichTextEditor::handleEventFocus() {
    do_callback(this, user_data());
    if (!IsTextSelected()) mShowCursor = true;
    redraw();
    Fl::focus(this);
    return 1;
}

int Fl_RichTextEditor::handleEventUnfocus() {
    mShowCursor = false;
    redraw();
    return 1;
}

int Fl_RichTextEditor::handleEventKeyboard(int event) {
    if (mHyperlinkList.mCount > 0) SetMouseCursor(event);
    else HidePointerWhileTyping();
    int result = HandleKey();
    if (result) redraw();
    return result;
}

int Fl_RichTextEditor::handleEventDndEnter() {
    if (Fl::option(Fl::OPTION_VISIBLE_FOCUS) && handle(FL_FOCUS)) Fl::focus(this);
    mShowCursor = true;
    return handleEventDndDrag();
}

// The drop goes where a click would put the cursor: before the character
// whose middle is the first at or right of the mouse; below the last row
// it goes to the end of the text.
int Fl_RichTextEditor::handleEventDndDrag() {
    bool past = false;
    MoveTextCursor(ConvertPixelToCursorPos(Fl::e_x, Fl::e_y, past) - 1);
    redraw();
    return 1;
}

int Fl_RichTextEditor::handleEventDndLeave() {
    mDragging = false;
    return 1;
}

int Fl_RichTextEditor::handleEventDndRelease() {
    if (IsTextSelected()) {
        mSelectStart = mSelectEnd = -1;
        mShowCursor = true;
        DoSelectionModifiedCallbacks();
    }
    return 1;
}

// What SetMouseCursor does for a key press when no hyperlink exists: no
// character can then turn the pointer into a hand, so the character under
// the pointer need not be looked up (a walk from the first character).
void Fl_RichTextEditor::HidePointerWhileTyping() {
    Fl_Window* win = window();
    if (!active_r() || !win) return;
    int sb = GetScrollbarWidth();
    bool overText = Fl::event_inside(x(), y(), w() - sb, mWordWrap ? h() : h() - sb);
    win->cursor(overText ? FL_CURSOR_NONE : FL_CURSOR_DEFAULT, FL_BLACK, FL_WHITE);
}

// ---------------------------------------------------------------------------
// Key dispatch

KeyHandler Fl_RichTextEditor::GetKeyHandler(int key, int state) {
    for (const KeyBinding& b : DefaultKeyBindings)
        if (b.mKey == key && (b.mState == -1 || b.mState == state)) return b.mHandler;
    for (const KeyBinding& b : ExtraKeyBindings)
        if (b.mKey == key && (b.mState == -1 || b.mState == state)) return b.mHandler;
    return nullptr;
}

int Fl_RichTextEditor::HandleKey() {
    int del = 0;
    if (Fl::e_text && Fl::compose(del)) {
        // A compose sequence may take back the bytes it showed so far.
        if (del > 0) EndTypingRun();
        {
            Action typing(this);
            if (del > 0 && !IsTextSelected()) SelectBytesBeforeCursor(del);
            TypeText(Fl::e_text);
        }
        // Without word wrap a long row would carry the cursor out of sight.
        ScrollToCursor();
        return 1;
    }
    KeyHandler handler = GetKeyHandler(Fl::e_keysym, Fl::e_state & kModifierMask);
    if (!handler) return 0;
    EndTypingRun();  // a cursor move or another edit
    int result = handler(Fl::e_keysym, this);
    ScrollToCursor();
    ResyncRowHighlighting();
    return result;
}

// Selects the whole characters before the cursor that hold the last
// `bytes` bytes, so that the next insertion replaces them.
void Fl_RichTextEditor::SelectBytesBeforeCursor(int bytes) {
    Character* first = nullptr;
    int taken = 0;
    for (Character* c = mpCurrentChar; c && taken < bytes; c = c->mpPrev) {
        first = c;
        taken += c->Length();
    }
    if (!first) return;
    mSelectStart = GetCharPos(first);
    mSelectEnd = GetCharPos(mpCurrentChar);
}

int Fl_RichTextEditor::HandleKeyIgnore(int key, Fl_RichTextEditor*) { return key == FL_Escape ? 1 : 0; }

// ---------------------------------------------------------------------------
// Plain movement keys. "Clearing" a selection is DeselectText: both ends -1,
// cursor shown, selection-modified callbacks.

int Fl_RichTextEditor::HandleKeyLeft(int, Fl_RichTextEditor* e) {
    if (e->IsTextSelected()) {
        e->mpCurrentChar = e->GetChar(e->mSelectStart);
        e->DeselectText();
        e->mShowCursor = true;
    }
    if (e->mpCurrentChar) e->mpCurrentChar = e->mpCurrentChar->mpPrev;
    e->mCursorPlacement = CURSOR_AT_LINE_START;
    e->ResyncRowHighlighting();
    e->DoCursorMovedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyRight(int, Fl_RichTextEditor* e) {
    if (e->IsTextSelected()) {
        e->mpCurrentChar = e->GetChar(e->mSelectEnd);
        e->DeselectText();
        e->mShowCursor = true;
    } else if (!e->mpCurrentChar) {
        e->mpCurrentChar = e->mpFirstChar;
    } else if (e->mpCurrentChar->mpNext) {
        e->mpCurrentChar = e->mpCurrentChar->mpNext;
    }
    e->mCursorPlacement = CURSOR_AT_LINE_END;
    e->ResyncRowHighlighting();
    e->DoCursorMovedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyHome(int, Fl_RichTextEditor* e) {
    e->mCursorPlacement = CURSOR_AT_LINE_START;
    e->DeselectText();
    Character* rowStart = GetLineStart(e->mpCurrentChar);
    e->mpCurrentChar = rowStart ? rowStart->mpPrev : nullptr;
    e->DoCursorMovedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyEnd(int, Fl_RichTextEditor* e) {
    e->DeselectText();
    Character* start = e->mpCurrentChar;
    if (start && e->mCursorPlacement == CURSOR_AT_LINE_START) start = start->mpNext;
    Character* end = start ? GetLineEnd(start) : GetLineEnd(e->mpFirstChar);
    if (end && end->mChar == '\n') end = end->mpPrev;
    e->mpCurrentChar = end;
    e->mCursorPlacement = CURSOR_AT_LINE_END;
    e->DoCursorMovedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlHome(int, Fl_RichTextEditor* e) {
    e->mpCurrentChar = nullptr;
    e->DeselectText();
    e->DoCursorMovedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlEnd(int, Fl_RichTextEditor* e) {
    if (e->mpFirstChar) e->mpCurrentChar = e->LastChar();
    e->DeselectText();
    e->mCursorPlacement = CURSOR_AT_LINE_END;
    e->DoCursorMovedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlLeft(int, Fl_RichTextEditor* e) {
    Character* cur = e->mpCurrentChar;
    if (!cur) return 1;
    e->DeselectText();
    Character* w = GetWordStartChar(cur);
    if (w == cur) w = cur->mpPrev ? GetWordStartChar(cur->mpPrev) : nullptr;
    e->mpCurrentChar = w ? w->mpPrev : nullptr;
    e->mCursorPlacement = CURSOR_AT_LINE_START;
    e->ResyncRowHighlighting();
    e->DoCursorMovedCallbacks();
    return 1;
}

// At the very start the cursor stands at the end of no word: it goes to the
// end of the first one.
int Fl_RichTextEditor::HandleKeyCtrlRight(int, Fl_RichTextEditor* e) {
    Character* cur = e->mpCurrentChar;
    Character* next = cur ? cur->mpNext : e->mpFirstChar;
    if (!next) return 1;
    e->DeselectText();
    Character* w = cur ? GetWordEndChar(cur) : nullptr;
    if (!cur || w == cur) w = GetWordEndChar(next);
    e->mpCurrentChar = w;
    e->mCursorPlacement = CURSOR_AT_LINE_END;
    e->ResyncRowHighlighting();
    e->DoCursorMovedCallbacks();
    return 1;
}

// Up keeps the column of the cursor character's left edge.
int Fl_RichTextEditor::HandleKeyUp(int, Fl_RichTextEditor* e) {
    e->DeselectText();
    Character* c = e->mpCurrentChar;
    if (!c) return 1;
    int x = c->mX;
    bool byColumn = false;
    if (e->IsCursorAtLineStart()) {
        Character* rowStart = GetLineStart(c);
        e->mpCurrentChar = rowStart ? rowStart->mpPrev : nullptr;
    } else {
        Character* rowStart = GetLineStart(c);
        Character* t = (rowStart && rowStart->mpPrev) ? GetLineStart(rowStart->mpPrev) : nullptr;
        if (!t) t = e->mpFirstChar;
        Character* m = t;
        Character* last = t;
        while (m && m->mLine == t->mLine && m->mX + m->mWidth / 2 < x) {
            last = m;
            m = m->mpNext;
        }
        if (!m || m->mLine != t->mLine) m = last;
        e->mpCurrentChar = m;
        byColumn = true;
    }
    e->mCursorPlacement = e->IsCursorAtLineStart() ? CURSOR_AT_LINE_START : CURSOR_NORMAL;
    if (byColumn && e->mpCurrentChar && e->mpCurrentChar->mChar == '\n') e->mpCurrentChar = e->mpCurrentChar->mpPrev;
    e->ResyncRowHighlighting();
    e->DoCursorMovedCallbacks();
    return 1;
}

// Down probes the row below at the cursor character's left edge.
int Fl_RichTextEditor::HandleKeyDown(int, Fl_RichTextEditor* e) {
    e->DeselectText();
    Character* c = e->mpCurrentChar ? e->mpCurrentChar : e->mpFirstChar;
    if (!c) return 1;
    if (e->IsCursorAtLineStart()) {
        Character* n = e->mpCurrentChar ? e->mpCurrentChar->mpNext : e->mpFirstChar;
        if (!n) return 1;
        Character* end = GetLineEnd(n);
        e->mpCurrentChar = end;
        e->mCursorPlacement = end->mpNext ? CURSOR_AT_LINE_START : CURSOR_AT_LINE_END;
    } else {
        int px = c->mX + e->x() - e->mHorScrollPos;
        int py = (int)(c->mY + e->mLineHeight * 0.5) + e->y() - e->mLineHeight * e->mTopLine;
        py += e->RowOffset((py - e->y()) / e->mLineHeight + e->mTopLine);  // rows below a room sit lower
        bool past = false;
        Character* m = e->GetChar(e->ConvertPixelToCharPos(px, py, past));
        if (!m) m = e->LastChar();
        e->mpCurrentChar = m;
        if (GetLineEnd(m) == m) {
            if (m->mpNext) e->mpCurrentChar = m->mpPrev ? m->mpPrev : e->LastChar();
            e->mCursorPlacement = CURSOR_AT_LINE_END;
        }
    }
    if (e->mpCurrentChar && e->mpCurrentChar->mLine >= e->mTopLine + e->mNumVisibleLines - 1) e->mTopLine++;
    e->ResyncRowHighlighting();
    e->DoCursorMovedCallbacks();
    return 1;
}

// ---------------------------------------------------------------------------
// Selection keys. While text is selected the current character marks the end
// the keys move; each handler decides which end that is by comparing with
// one end of the selection.

int Fl_RichTextEditor::HandleKeyShiftLeft(int, Fl_RichTextEditor* e) {
    if (e->mpCurrentChar) e->mShowCursor = false;
    if (e->IsTextSelected()) {
        if (e->mpCurrentChar == e->GetChar(e->mSelectStart)) {
            if (e->mSelectStart > 0) e->mSelectStart--;
            e->mpCurrentChar = e->GetChar(e->mSelectStart);
        } else {
            e->mSelectEnd--;
            e->mpCurrentChar = e->GetChar(e->mSelectEnd);
        }
    } else {
        e->mSelectStart = e->mSelectEnd = e->GetCharPos(e->mpCurrentChar);
    }
    e->DoSelectionModifiedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyShiftRight(int, Fl_RichTextEditor* e) {
    e->mShowCursor = false;
    if (!e->mpFirstChar) return 1;
    if (e->IsTextSelected()) {
        if (e->mpCurrentChar != e->GetChar(e->mSelectEnd)) {
            e->mSelectStart++;
            e->mpCurrentChar = e->GetChar(e->mSelectStart);
        } else if (e->mpCurrentChar && e->mpCurrentChar->mpNext) {
            e->mSelectEnd++;
            e->mpCurrentChar = e->GetChar(e->mSelectEnd);
        }
    } else {
        Character* n = e->mpCurrentChar ? e->mpCurrentChar->mpNext : e->mpFirstChar;
        if (n) {
            e->mSelectStart = e->mSelectEnd = e->GetCharPos(n);
            e->mpCurrentChar = n;
        } else {
            e->mShowCursor = true;
        }
    }
    e->DoSelectionModifiedCallbacks();
    e->mCursorPlacement = CURSOR_AT_LINE_END;
    return 1;
}

int Fl_RichTextEditor::HandleKeyShiftHome(int, Fl_RichTextEditor* e) {
    if (!e->mpCurrentChar) return 1;
    e->mShowCursor = false;
    if (e->IsTextSelected()) {
        if (e->mpCurrentChar == e->GetChar(e->mSelectStart)) {
            e->mSelectStart = e->GetLineStart(e->mSelectStart);
            e->mpCurrentChar = e->GetChar(e->mSelectStart);
        } else {
            e->mSelectEnd = e->GetLineStart(e->mSelectEnd) - 1;
            e->mpCurrentChar = e->GetChar(e->mSelectEnd);
        }
    } else {
        int p = e->GetCharPos(e->mpCurrentChar);
        e->mSelectEnd = p;
        e->mSelectStart = e->GetLineStart(p);
        e->mpCurrentChar = e->GetChar(e->mSelectStart);
    }
    e->DoSelectionModifiedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyShiftEnd(int, Fl_RichTextEditor* e) {
    if (!e->mpCurrentChar) {
        e->mSelectStart = 0;
        e->mSelectEnd = e->GetLineEnd(0);
        if (e->IsTextSelected()) e->mShowCursor = false;
        return 1;
    }
    e->mShowCursor = false;
    if (e->IsTextSelected()) {
        if (e->mpCurrentChar == e->GetChar(e->mSelectStart)) {
            e->mSelectStart = e->GetLineEnd(e->mSelectStart);
            e->mpCurrentChar = e->GetChar(e->mSelectStart);
        } else {
            e->mSelectEnd = e->GetLineEnd(e->mSelectEnd);
            e->mpCurrentChar = e->GetChar(e->mSelectEnd);
        }
    } else {
        Character* s = (GetLineEnd(e->mpCurrentChar) == e->mpCurrentChar) ? e->mpCurrentChar : e->mpCurrentChar->mpNext;
        e->mSelectStart = e->GetCharPos(s);
        e->mSelectEnd = e->GetLineEnd(e->mSelectStart);
        e->mpCurrentChar = e->GetChar(e->mSelectEnd);
    }
    e->DoSelectionModifiedCallbacks();
    return 1;
}

// Position of the cursor character as a selection start: a cursor at the
// very start (no character) starts the selection at the first character,
// never at -1, which would leave a range that selects nothing.
static int SelectionStartAtCursor(Fl_RichTextEditor* e) {
    int p = e->GetCharPos(e->mpCurrentChar);
    return p < 0 ? 0 : p;
}

// Shift+Up and Shift+Down run the plain key (which clears the selection)
// and then set the range again from the kept end.
static void ExtendVertically(Fl_RichTextEditor* e, KeyHandler move) {
    if (!e->mpCurrentChar) return;
    e->mShowCursor = false;
    bool downward = (move == Fl_RichTextEditor::HandleKeyDown);
    if (e->IsTextSelected()) {
        if (e->mpCurrentChar != e->GetChar(e->mSelectEnd)) {
            int keep = e->mSelectEnd;
            move(0, e);
            e->mSelectEnd = keep;
            e->mSelectStart = SelectionStartAtCursor(e);
        } else {
            int keep = e->mSelectStart;
            move(0, e);
            e->mSelectStart = keep;
            e->mSelectEnd = e->GetCharPos(e->mpCurrentChar);
        }
    } else {
        int p = e->GetCharPos(e->mpCurrentChar);
        move(0, e);
        if (downward) {
            e->mSelectStart = p;
            e->mSelectEnd = e->GetCharPos(e->mpCurrentChar);
        } else {
            e->mSelectEnd = p;
            e->mSelectStart = SelectionStartAtCursor(e);
        }
    }
    e->mShowCursor = false;
    e->DoSelectionModifiedCallbacks();
}

int Fl_RichTextEditor::HandleKeyShiftUp(int, Fl_RichTextEditor* e) {
    ExtendVertically(e, HandleKeyUp);
    return 1;
}

int Fl_RichTextEditor::HandleKeyShiftDown(int, Fl_RichTextEditor* e) {
    ExtendVertically(e, HandleKeyDown);
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlShiftLeft(int, Fl_RichTextEditor* e) {
    if (e->IsTextSelected()) {
        if (e->mpCurrentChar != e->GetChar(e->mSelectEnd)) {
            int keep = e->mSelectEnd;
            if (e->mpCurrentChar) HandleKeyCtrlLeft(0, e);
            e->mSelectEnd = keep;
            e->mSelectStart = e->GetCharPos(e->mpCurrentChar) + 1;
        } else {
            int keep = e->mSelectStart;
            if (e->mpCurrentChar) HandleKeyCtrlLeft(0, e);
            e->mSelectStart = keep;
            e->mSelectEnd = e->GetCharPos(e->mpCurrentChar);
        }
    } else {
        Character* old = e->mpCurrentChar;
        if (e->mpCurrentChar) HandleKeyCtrlLeft(0, e);
        e->mSelectStart = e->GetCharPos(e->mpCurrentChar) + 1;
        e->mSelectEnd = e->GetCharPos(old);
    }
    e->mShowCursor = false;
    e->DoSelectionModifiedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlShiftRight(int, Fl_RichTextEditor* e) {
    bool canMove = e->mpCurrentChar && e->mpCurrentChar->mpNext;
    if (e->IsTextSelected()) {
        if (e->mpCurrentChar != e->GetChar(e->mSelectEnd)) {
            int keep = e->mSelectEnd;
            if (canMove) HandleKeyCtrlRight(0, e);
            e->mSelectEnd = keep;
            e->mSelectStart = SelectionStartAtCursor(e);
        } else {
            int keep = e->mSelectStart;
            if (canMove) HandleKeyCtrlRight(0, e);
            e->mSelectStart = keep;
            e->mSelectEnd = e->GetCharPos(e->mpCurrentChar);
        }
    } else {
        // From the very start the selection begins at the first character.
        Character* old = e->mpCurrentChar;
        if (canMove || (!old && e->mpFirstChar)) HandleKeyCtrlRight(0, e);
        e->mSelectStart = old ? e->GetCharPos(old) : (e->mpCurrentChar ? 0 : -1);
        e->mSelectEnd = e->GetCharPos(e->mpCurrentChar);
    }
    e->mShowCursor = false;
    e->DoSelectionModifiedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlShiftHome(int, Fl_RichTextEditor* e) {
    // "No selection" is any pair that selects nothing, not only a negative
    // end: Shift+Up on the first row leaves start -1 with an end of the old
    // text, which must not become the end of a selection here.
    bool selected = e->IsTextSelected();
    e->mSelectStart = 0;
    if (!selected) e->mSelectEnd = e->GetCharPos(e->mpCurrentChar);
    e->mShowCursor = false;
    e->DoSelectionModifiedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlShiftEnd(int, Fl_RichTextEditor* e) {
    if (!e->mpFirstChar) return 1;
    if (!e->IsTextSelected()) e->mSelectStart = e->mpCurrentChar ? e->GetCharPos(e->mpCurrentChar) : 0;
    Character* last = e->LastChar();
    e->mSelectEnd = e->GetCharPos(last);
    e->mpCurrentChar = last;
    e->mCursorPlacement = CURSOR_AT_LINE_END;
    e->mShowCursor = false;
    e->DoSelectionModifiedCallbacks();
    return 1;
}

// ---------------------------------------------------------------------------
// Selection removal and insertion

// A new change: what was undone before it can no longer be redone.
void Fl_RichTextEditor::PushUndo(Undo* record) {
    mActionChanged = true;  // styling too: every recorded change is one
    EmptyRedoStack();
    mpRunRecord = nullptr;  // typing starts a new record after it
    if (mpUndoGroup) mpUndoGroup->Add(record);
    else mpUndoStack->Push(record);
}

void Fl_RichTextEditor::BeginUndoGroup() {
    if (!mpUndoGroup) mpUndoGroup = new UndoGroup(this);
}

void Fl_RichTextEditor::EndUndoGroup() {
    UndoGroup* group = mpUndoGroup;
    mpUndoGroup = nullptr;
    if (group && !group->Empty()) PushUndo(group);
    else delete group;
}

void Fl_RichTextEditor::CutSelected(UndoDelete** record) {
    if (!IsTextSelected()) return;
    // A selection left over from text that is gone has nothing to cut.
    if (!GetChar(mSelectStart)) {
        mSelectStart = mSelectEnd = -1;
        mShowCursor = true;
        return;
    }
    UndoDelete* cut = CutRecorded(mSelectStart, mSelectEnd, UndoDelete::DEL_SELECTION);
    mSelectStart = mSelectEnd = -1;
    if (record) *record = cut;
    else PushUndo(cut);
    mShowCursor = true;
}

// The gateway's cut, with the record that puts the very nodes back; the
// cursor stands where they were.
UndoDelete* Fl_RichTextEditor::CutRecorded(int from, int to, UndoDelete::DelType type) {
    Character* before = from > 0 ? GetChar(from - 1) : nullptr;
    Character* first = nullptr;
    Character* last = nullptr;
    Fl_RichTextDisplay::CutText(from, to, &first, &last);
    mpCurrentChar = before;
    UndoDelete* record = new UndoDelete(this, first, last, before);
    record->mDelType = type;
    return record;
}

void Fl_RichTextEditor::DeleteSelected() {
    UndoDelete* record = nullptr;
    CutSelected(&record);
    if (record) PushUndo(record);
}

void Fl_RichTextEditor::DeselectText() {
    if (!IsTextSelected()) return;
    mSelectStart = mSelectEnd = -1;
    mShowCursor = true;
    DoSelectionModifiedCallbacks();
}

void Fl_RichTextEditor::SelectText(int start, int end) {
    mShowCursor = false;
    mSelectEnd = end;
    mSelectStart = start;
    mpCurrentChar = end < 0 ? nullptr : GetChar(end);
    DoSelectionModifiedCallbacks();
}

void Fl_RichTextEditor::InsertText(const char* text) {
    if (!text || !*text) return;
    UndoDelete* replaced = nullptr;
    if (IsTextSelected()) CutSelected(&replaced);
    Character* before = mpCurrentChar;
    Character* follower = before ? before->mpNext : mpFirstChar;
    AddText(text);
    mShowCursor = true;
    Character* first = before ? before->mpNext : mpFirstChar;
    Character* last = follower ? follower->mpPrev : LastChar();
    PushUndo(new UndoInsert(this, first, last, before, replaced));
}

// The run's record may grow only while it is the newest change and the
// cursor stands right after it.
bool Fl_RichTextEditor::CanJoinTypingRun() {
    return mUndoTypingRuns && mpRunRecord && mpUndoStack->Peek() == mpRunRecord && !IsTextSelected() && mpCurrentChar &&
           mpCurrentChar == mpRunRecord->mpLast && (!mpRedoStack || mpRedoStack->mCount == 0);
}

static double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Fl_RichTextEditor::TypeText(const char* text) {
    if (!text || !*text) return;
    const bool joins = mTypingRun.Joins(text, SteadySeconds()) && CanJoinTypingRun();
    if (!joins) {
        InsertText(text);
        mpRunRecord = static_cast<UndoInsert*>(mpUndoStack->Peek());  // the record InsertText pushed
        return;
    }
    AddText(text);
    mShowCursor = true;
    mpRunRecord->mpLast = mpCurrentChar;
    mpRunRecord->mState = Undo::NewState();  // a text the record did not leave before
}

void Fl_RichTextEditor::EndTypingRun() {
    mTypingRun.End();
    mpRunRecord = nullptr;
}

int Fl_RichTextEditor::HandleKeyEnter(int, Fl_RichTextEditor* e) {
    {
        Action enter(e);
        e->InsertText("\n");
    }
    e->DoCursorMovedCallbacks();
    return 1;
}

// ---------------------------------------------------------------------------
// Deletion keys

// The text changes either way: the application hears of it, or a deleted
// selection would leave the document marked unchanged.
int Fl_RichTextEditor::handleDeleteChar(Character* c, UndoDelete::DelType type) {
    if (IsTextSelected()) {
        Action deletion(this);
        DeleteSelected();
    } else {
        if (!c) return 1;
        int pos = GetCharPos(c);
        if (pos < 0) return 1;
        Action deletion(this);
        PushUndo(CutRecorded(pos, pos, type));
    }
    ResyncRowHighlighting();
    DoCursorMovedCallbacks();
    return 1;
}

int Fl_RichTextEditor::HandleKeyBackspace(int, Fl_RichTextEditor* e) {
    if (!e->IsTextSelected() && !e->mpCurrentChar) return 1;
    return e->handleDeleteChar(e->mpCurrentChar, UndoDelete::DEL_BACKSPACE);
}

int Fl_RichTextEditor::HandleKeyDelete(int, Fl_RichTextEditor* e) {
    Character* after = e->mpCurrentChar ? e->mpCurrentChar->mpNext : e->mpFirstChar;
    if (!e->IsTextSelected() && !after) return 1;
    return e->handleDeleteChar(after, UndoDelete::DEL_DELETE);
}

int Fl_RichTextEditor::HandleKeyCtrlDelete(int, Fl_RichTextEditor* e) {
    Action deletion(e, true);
    if (e->IsTextSelected()) {
        e->mSelectStart = e->mSelectEnd = -1;
        e->mShowCursor = true;
        e->DoSelectionModifiedCallbacks();
    }
    // At the end of the text nothing follows the cursor; a null cursor
    // would make Ctrl+Shift+Right select from the start.
    Character* kept = e->mpCurrentChar;
    Character* after = kept ? kept->mpNext : e->mpFirstChar;
    if (after) {
        e->mpCurrentChar = after;
        HandleKeyCtrlShiftRight(0, e);
        if (e->IsTextSelected()) e->DeleteSelected();
    }
    e->mpCurrentChar = kept;
    return 1;
}

// ---------------------------------------------------------------------------
// Clipboard

int Fl_RichTextEditor::HandleKeyCtrlC(int, Fl_RichTextEditor* e) {
    if (!e->IsTextSelected()) return 1;
    char* text = e->GetText(e->mSelectStart, e->mSelectEnd);
    if (text) {
        int length = (int)strlen(text);
        Fl::copy(text, length, 1);
        free(e->mClipboardText);
        e->mClipboardText = strdup(text);
        free(text);
    }
    e->FreeClipboard();
    CopyCharacters(e->GetChar(e->mSelectStart), e->GetChar(e->mSelectEnd), &e->mpClipboard);
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlX(int, Fl_RichTextEditor* e) {
    Action cut(e, true);
    if (e->IsTextSelected()) {
        HandleKeyCtrlC(0, e);
        if (e->IsTextSelected()) e->DeleteSelected();
    }
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlV(int, Fl_RichTextEditor* e) {
    Fl::paste(*e, 1);
    return 1;
}

int Fl_RichTextEditor::HandleKeyCtrlA(int, Fl_RichTextEditor* e) {
    e->mSelectStart = 0;
    e->mSelectEnd = e->GetCharPos(e->LastChar());
    e->mShowCursor = false;
    // Selecting changes no text: a text-modified notification would mark
    // the document changed.
    e->DoSelectionModifiedCallbacks();
    return 1;
}

void Fl_RichTextEditor::FreeClipboard() {
    Character* c = mpClipboard;
    while (c) {
        Character* next = c->mpNext;
        delete c;
        c = next;
    }
    mpClipboard = nullptr;
}

// True when the styled chain holds exactly the bytes of `text`.
bool Fl_RichTextEditor::ClipboardHoldsText(const char* text) {
    const char* p = text;
    const char* end = text + strlen(text);
    for (Character* c = mpClipboard; c; c = c->mpNext) {
        if (end - p < c->Length() || !c->Holds(p, c->Length())) return false;
        p += c->Length();
    }
    return p == end;
}

void Fl_RichTextEditor::InsertStyledClipboard() {
    UndoDelete* replaced = nullptr;
    if (!mDragging) CutSelected(&replaced);
    Character* copy = nullptr;
    CopyCharacters(mpClipboard, mpClipboard->GetLastChar(), &copy);
    Character* copyLast = copy->GetLastChar();
    Character* before = mpCurrentChar;
    InsertCharacters(before, copy, copyLast);
    PushUndo(new UndoInsert(this, copy, copyLast, before, replaced));
    mDragging = false;
}

// FL_PASTE: keyboard paste, context-menu paste and drops. The event text is
// FLTK's; we read it only. Our own styled copy is pasted when the text is the
// one we copied (or for a drop onto its own source).
int Fl_RichTextEditor::handleEventPaste() {
    Action paste(this, true);
    const char* text = (Fl::e_text && Fl::e_length > 0) ? Fl::e_text : nullptr;
    bool plain = text && ((mClipboardText && !mDragging && strcmp(text, mClipboardText) != 0) || !mpClipboard);
    // A drag start replaces the styled chain but not mClipboardText; never
    // paste a chain that does not hold the text being pasted.
    if (text && !plain && !mDragging && !ClipboardHoldsText(text)) plain = true;
    if (plain) InsertText(text);
    else if (mpClipboard) InsertStyledClipboard();
    // A paste from another program or a drop arrives after the key handler
    // has scrolled: bring the cursor into view here.
    ScrollToCursor();
    redraw();
    return 1;
}

// ---------------------------------------------------------------------------
// Styling

int Fl_RichTextEditor::HandleKeyStyle(int key, Fl_RichTextEditor* e) {
    int bit;
    switch (key) {
        case 'b':
            bit = STYLE_BOLD;
            break;
        case 'i':
            bit = STYLE_ITALIC;
            break;
        case 'u':
            bit = STYLE_UNDERLINE;
            break;
        case 's':
            bit = STYLE_STRIKE;
            break;
        default:
            return 1;
    }
    Action styling(e, true);
    Character* first = e->GetChar(e->mSelectStart);
    if (first && e->IsTextSelected()) {
        bool on = !(first->mStyle & bit);
        e->MakeUndoStyle(e->mSelectStart, e->mSelectEnd);
        e->SetSingleStyle(e->mSelectStart, e->mSelectEnd, bit, on);
    }
    return 1;
}

void Fl_RichTextEditor::ToggleSingleStyle(int start, int end, int style) {
    Character* first = GetChar(start);
    if (!first) return;
    bool on = !(first->mStyle & style);
    MakeUndoStyle(start, end);
    SetSingleStyle(start, end, style, on);
}

void Fl_RichTextEditor::ToggleHighlighting(int start, int end, unsigned int color) {
    Character* first = GetChar(start);
    if (!first) return;
    MakeUndoStyle(start, end);
    if (first->mBackColor == color) RemoveBackColor(start, end);
    else SetBackColor(start, end, color);
}

void Fl_RichTextEditor::SetFont(int start, int end, int face) {
    MakeUndoStyle(start, end);
    Fl_RichTextDisplay::SetFont(start, end, face);
}

void Fl_RichTextEditor::SetSize(int start, int end, int size) {
    MakeUndoStyle(start, end);
    Fl_RichTextDisplay::SetSize(start, end, size);
}

void Fl_RichTextEditor::SetColor(int start, int end, unsigned int color) {
    MakeUndoStyle(start, end);
    Fl_RichTextDisplay::SetColor(start, end, color);
}

// The display links or unlinks the range in either order; the record
// must hold the range it changes.
void Fl_RichTextEditor::SetHyperlink(int start, int end, const char* url, bool flag) {
    if (start >= 0 && end >= 0 && end < start) std::swap(start, end);
    MakeUndoHyperlink(start, end);
    if (url) Fl_RichTextDisplay::SetHyperlink(start, end, url, flag);
    else Fl_RichTextDisplay::RemoveHyperlink(start, end);
}

// ---------------------------------------------------------------------------
// Undo

// The text is no longer what it was: the application hears of it, as of
// any other edit, so the document is marked changed.
int Fl_RichTextEditor::HandleKeyUndo(int, Fl_RichTextEditor* e) {
    Action undo(e);
    e->UndoLast();
    return 1;
}

int Fl_RichTextEditor::HandleKeyRedo(int, Fl_RichTextEditor* e) {
    Action redo(e);
    e->RedoLast();
    return 1;
}

bool Fl_RichTextEditor::UndoLast() {
    EndTypingRun();
    Undo* record = mpUndoStack->Pop();
    if (!record) return false;
    record->PerformUndo();
    mActionChanged = true;  // a style change moves no character through the gateway
    if (mpRedoStack) mpRedoStack->Push(record);
    else delete record;
    return true;
}

// The record goes back on the undo stack without emptying the redo list:
// redoing is no new change.
bool Fl_RichTextEditor::RedoLast() {
    EndTypingRun();
    Undo* record = mpRedoStack ? mpRedoStack->Pop() : nullptr;
    if (!record) return false;
    record->PerformRedo();
    mActionChanged = true;
    mpUndoStack->Push(record);
    return true;
}

void Fl_RichTextEditor::PerformUndo() {
    EndTypingRun();
    Undo* record = mpUndoStack->Pop();
    if (!record) return;
    record->PerformUndo();
    delete record;
    EmptyRedoStack();
}

// The redo list goes too: its records point into the same text.
void Fl_RichTextEditor::EmptyUndoStack() {
    EndTypingRun();
    EmptyRedoStack();
    if (mpUndoStack) mpUndoStack->Clear();
}

void Fl_RichTextEditor::EmptyRedoStack() {
    if (!mpRedoStack) return;
    while (Undo* record = mpRedoStack->Pop()) delete record;
}

void Fl_RichTextEditor::MakeUndoStyle(int start, int end) { RecordStyling(start, end, false); }

void Fl_RichTextEditor::MakeUndoHyperlink(int start, int end) { RecordStyling(start, end, true); }

// A range that ends before it starts changes nothing, and copying "up to"
// its end would copy the rest of the text instead: nothing is recorded.
void Fl_RichTextEditor::RecordStyling(int start, int end, bool withLinks) {
    Character* first = GetChar(start);
    if (!first || end < start) return;
    Character* copy = nullptr;
    CopyCharacters(first, GetChar(end), &copy);
    PushUndo(new UndoStyle(this, copy, copy->GetLastChar(), first->mpPrev, withLinks));
}

// Saving ends the typing run: a character typed after it makes a new text.
void Fl_RichTextEditor::MarkSavePoint() {
    EndTypingRun();
    mpUndoStack->MarkSaved();
}

bool Fl_RichTextEditor::IsAtSavePoint() { return mpUndoStack->IsSaved(); }

// ---------------------------------------------------------------------------
// Document swapping

void Fl_RichTextEditor::SaveEditorContent(EditorContent* content) {
    EndTypingRun();
    content->mpUndoStack = mpUndoStack;
    content->mpRedoStack = mpRedoStack;
    content->mpFirstChar = mpFirstChar;
    content->mpCurrentChar = mpCurrentChar;
    content->mSelectStart = mSelectStart;
    content->mSelectEnd = mSelectEnd;
}

void Fl_RichTextEditor::RestoreEditorContent(EditorContent* content) {
    EndTypingRun();
    mRows.Clear();
    RecordAllLinesChanged();
    TextChanged();
    mpUndoStack = content->mpUndoStack;
    mpRedoStack = content->mpRedoStack;
    mpFirstChar = content->mpFirstChar;
    mpCurrentChar = content->mpCurrentChar;
    mSelectStart = content->mSelectStart;
    mSelectEnd = content->mSelectEnd;
}

// ---------------------------------------------------------------------------
// Unrecorded text changes: the undo records would point into removed nodes.

void Fl_RichTextEditor::CutText(int from, int to, Character** outFirst, Character** outLast) {
    EmptyUndoStack();
    Fl_RichTextDisplay::CutText(from, to, outFirst, outLast);
}

void Fl_RichTextEditor::DeleteText(int from, int to) {
    EmptyUndoStack();
    Fl_RichTextDisplay::DeleteText(from, to);
}

void Fl_RichTextEditor::DeleteText(Character* first, Character* last) {
    EmptyUndoStack();
    Fl_RichTextDisplay::DeleteText(first, last);
}

void Fl_RichTextEditor::DeleteAllText() {
    EmptyUndoStack();
    Fl_RichTextDisplay::DeleteAllText();
    mSelectStart = mSelectEnd = -1;  // the selected text is gone
}

int Fl_RichTextEditor::LoadFromFile(FILE* file) {
    EmptyUndoStack();
    return Fl_RichTextDisplay::LoadFromFile(file);
}

// Deleting every hyperlink record would leave the copies held by undo
// records and the styled clipboard pointing at freed records.
void Fl_RichTextEditor::EmptyHyperlinkList() {
    EmptyUndoStack();
    FreeClipboard();
    Fl_RichTextDisplay::EmptyHyperlinkList();
}

// ---------------------------------------------------------------------------
// Styled text file and markup export. Integers are 32-bit little-endian.

int Fl_RichTextEditor::SaveHyperlinksToFile(FILE* file) {
    List<Hyperlink*>& links = mHyperlinkList;
    if (!file || !Character::WriteInt(file, links.mCount)) {
        fl_alert("Fl_RichTextEditor::SaveHyperlinksToFile(): could not write # hyperlinks; aborting.\n");
        return 0;
    }
    for (int i = 0; i < links.mCount; i++) {
        Hyperlink* link = links.mpItems[i];
        unsigned char flag = link->mHandler ? 1 : 0;
        if (fwrite(&flag, 1, 1, file) != 1) {
            fl_alert("Fl_RichTextEditor::SaveHyperlinksToFile(): could not write UseAppHandler flag; aborting.\n");
            return 0;
        }
        int length = (int)strnlen(link->mUrl, sizeof(link->mUrl));
        if (!Character::WriteInt(file, length)) {
            fl_alert("Fl_RichTextEditor::SaveHyperlinksToFile(): could not write url length; aborting.\n");
            return 0;
        }
        if (length == 0 || fwrite(link->mUrl, (size_t)length, 1, file) != 1) {
            fl_alert("Fl_RichTextEditor::SaveHyperlinksToFile(): could not write url; aborting.\n");
            return 0;
        }
    }
    return 1;
}

int Fl_RichTextEditor::SaveToFile(FILE* file) {
    int count = 0;  // records: one per byte
    for (Character* c = mpFirstChar; c; c = c->mpNext) count += c->Length();
    if (!file || !Character::WriteInt(file, count)) {
        fl_alert("Fl_RichTextEditor::SaveToFile(): could not write # char's; aborting.\n");
        return 0;
    }
    for (Character* c = mpFirstChar; c; c = c->mpNext)
        if (!c->SaveToFile(file)) return 0;
    return 1;
}

int Fl_RichTextEditor::SaveHtmlToFile(FILE* file) {
    // Browsers guess the encoding of a page that does not name it; an
    // ASCII text reads the same in any guess and is written as it was.
    bool ascii = true;
    for (Character* c = mpFirstChar; c && ascii; c = c->mpNext) ascii = static_cast<unsigned char>(c->mChar) < 0x80;
    if (file && !ascii) fputs("<meta charset=\"utf-8\">\n", file);
    for (Character* c = mpFirstChar; c; c = c->mpNext) c->SaveHtmlToFile(file);
    return 1;
}

int Fl_RichTextEditor::SaveRtfToFile(FILE* file) {
    for (Character* c = mpFirstChar; c; c = c->mpNext) c->SaveRtfToFile(file);
    return 1;
}

void Fl_RichTextEditor::DumpContent() {
    List<Hyperlink*>& links = mHyperlinkList;
    printf("%d Hyperlinks in memory:\n", links.mCount);
    for (int i = 0; i < links.mCount; i++) printf("%d: %s\n", i + 1, links.mpItems[i]->mUrl);
    printf("Text:\n");
    std::string text;
    for (Character* c = mpFirstChar; c; c = c->mpNext) c->AppendBytes(text);
    fputs(text.c_str(), stdout);
    printf("\n");
    if (mpCurrentChar) {
        std::string at;
        mpCurrentChar->AppendBytes(at);
        printf("Cursor location is %s\n", at.c_str());
    } else printf("Cursor location is NULL\n");
    fflush(stdout);
    printf("Selection range is %d to %d\n", mSelectStart, mSelectEnd);
    fflush(stdout);
}
