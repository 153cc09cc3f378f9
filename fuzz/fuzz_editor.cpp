// The editor driven by fuzz bytes: each input is a sequence of keystrokes
// and selections on a real, shown Fl_RichTextEditor (run under xvfb-run).
// Typing includes multi-byte characters and whole words in one key event
// (input methods, compose keys), and bytes that are not UTF-8.
// After every step the text must equal a plain model of it (a list of
// characters), the chain and
// its rows must be consistent, the row index must agree with a walk of the chain, an undo must give back exactly the text
// from before the change it undoes, and a redo the text from after it. The
// change log must name every line that changed, the display's text and
// lines must be those of the chain, and each key must send one
// text-modified notice when it changed the text (none for the
// application's own selection).
#include "FuzzCheck.h"
#include "TextChecks.h"

#include "Fl_RichTextEditor.h"
#include "UndoStack.h"
#include "Utf8.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

Fl_Double_Window* sWindow;
Fl_RichTextEditor* sEditor;
int sNotices;                         // text-modified notices of the step
std::vector<std::string> sLinesSeen;  // the lines when the log was last read
unsigned long sVersionSeen = ChangeLog::kNothingSeen;

void CountNotice(Fl_RichTextEditor*, void*) { sNotices++; }

// The lines the change log names since the last step cover every line that
// differs from the text then; the display's text and lines are the chain's.
void CheckChangeLog(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    FUZZ_CHECK(sEditor->Text() == text);
    FUZZ_CHECK(sEditor->Lines() == lines && sEditor->LineCount() == static_cast<int>(lines.size()));
    const ChangedLines::Span span = sEditor->Changes().Take(sVersionSeen);
    if (!span.all) {
        FUZZ_CHECK(static_cast<int>(sLinesSeen.size()) + span.added == static_cast<int>(lines.size()));
        for (int i = 0; i < static_cast<int>(lines.size()); i++)
            if (i < span.first || i > span.last)
                FUZZ_CHECK(sLinesSeen[i < span.first ? i : i - span.added] == lines[i]);
    }
    sLinesSeen = lines;
}

// A text as its characters, each one UTF-8 sequence or one other byte.
typedef std::vector<std::string> Chars;

Chars Split(const std::string& text) {
    Chars out;
    for (size_t i = 0; i < text.size();) {
        size_t n = static_cast<size_t>(Utf8::CharacterLength(text.data() + i, text.size() - i));
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string Join(const Chars& chars) {
    std::string out;
    for (const std::string& c : chars) out += c;
    return out;
}

// The plain model: the text, the clipboard, the text before each change
// the undo stack still holds (oldest first), and the text after each change
// the redo list holds (the next redo last).
struct Model {
    Chars text;
    Chars clipboard;
    std::vector<Chars> undoTexts;
    std::vector<Chars> redoTexts;
};

// What one key event may carry besides a printable byte.
const char* const kTypedTexts[] = {"\xC3\xA9",         "\xE2\x80\x99", "\xC3\xB1", "\xC3\x9F",     "\xE2\x82\xAC",
                                   "\xF0\x9F\x8E\xB5", "na\xC3\xAFve", "\xE9",     "caf\xC3\xA9 ", "\xC5\x93"};

int CursorPos() { return sEditor->mpCurrentChar ? sEditor->GetCharPos(sEditor->mpCurrentChar) + 1 : 0; }

bool Selected() { return sEditor->mSelectStart >= 0 && sEditor->mSelectEnd >= sEditor->mSelectStart; }

void SendKey(int keysym, int state, const char* text = "") {
    Fl::e_keysym = keysym;
    Fl::e_state = state;
    Fl::e_text = const_cast<char*>(text);
    Fl::e_length = static_cast<int>(strlen(text));
    sEditor->handle(FL_KEYBOARD);
}

// The text with the characters [from, to) replaced.
Chars Replace(const Chars& s, int from, int to, const Chars& with) {
    Chars out(s.begin(), s.begin() + from);
    out.insert(out.end(), with.begin(), with.end());
    out.insert(out.end(), s.begin() + to, s.end());
    return out;
}
Chars Replace(const Chars& s, int from, int to, const char* with) { return Replace(s, from, to, Split(with)); }

// The row index against a walk of the whole text: what it kept through the
// step, then every answer it gives.
void CheckRowIndex() {
    FUZZ_CHECK(sEditor->mRows.Matches(sEditor->mpFirstChar));
    int pos = 0, row = -1, widest = 0;
    Character* last = nullptr;
    for (Character* c = sEditor->mpFirstChar; c; c = c->mpNext, pos++) {
        FUZZ_CHECK(sEditor->GetChar(pos) == c && sEditor->GetCharPos(c) == pos);
        if (c->mLine != row) {
            row = c->mLine;
            FUZZ_CHECK(sEditor->GetRowStart(row) == c && sEditor->GetRowPosition(row) == pos);
        }
        if (c->mX + c->mWidth > widest) widest = c->mX + c->mWidth;
        last = c;
    }
    FUZZ_CHECK(!sEditor->GetChar(pos) && !sEditor->GetRowStart(row + 1));
    FUZZ_CHECK(sEditor->LastChar() == last && sEditor->GetCharMaxX() == widest);
}

const int kMoveKeys[] = {FL_Left, FL_Right, FL_Up, FL_Down, FL_Home, FL_End};

// One step from the input. Returns false when the input is used up.
bool Step(const uint8_t*& p, const uint8_t* end, Model& m) {
    if (p == end) return false;
    uint8_t op = *p++;
    auto arg = [&]() -> uint8_t { return p < end ? *p++ : 0; };

    const Chars before = m.text;
    const int n = static_cast<int>(before.size());
    const int cursor = CursorPos();
    const bool selected = Selected();
    const int s = sEditor->mSelectStart;
    const int e = sEditor->mSelectEnd;
    const int depth = sEditor->mpUndoStack->mCount;
    Undo* const top = sEditor->mpUndoStack->Peek();
    const int redoDepth = sEditor->mpRedoStack->mCount;
    int expectCursor = -2;  // -2: not predicted
    sNotices = 0;
    bool undo = false;
    bool redo = false;

    switch (op % 16) {
        case 0: {  // typing a printable byte
            char typed[2] = {static_cast<char>(' ' + arg() % 95), 0};
            SendKey(static_cast<unsigned char>(typed[0]), 0, typed);
            int at = selected ? s : cursor;
            m.text = selected ? Replace(before, s, e + 1, typed) : Replace(before, cursor, cursor, typed);
            expectCursor = at + 1;
            break;
        }
        case 1: {  // a key event with several bytes: one character or a word
            const char* typed = kTypedTexts[arg() % (sizeof kTypedTexts / sizeof kTypedTexts[0])];
            SendKey(0, 0, typed);
            int at = selected ? s : cursor;
            m.text = Replace(before, at, selected ? e + 1 : cursor, typed);
            expectCursor = at + static_cast<int>(Split(typed).size());
            break;
        }
        case 2: {  // Enter
            SendKey(FL_Enter, 0, "\r");
            int at = selected ? s : cursor;
            m.text = Replace(before, at, selected ? e + 1 : cursor, "\n");
            expectCursor = at + 1;
            break;
        }
        case 3:  // Backspace
            SendKey(FL_BackSpace, 0, "\b");
            if (selected) m.text = Replace(before, s, e + 1, ""), expectCursor = s;
            else if (cursor > 0) m.text = Replace(before, cursor - 1, cursor, ""), expectCursor = cursor - 1;
            else expectCursor = 0;
            break;
        case 4:  // Delete
            SendKey(FL_Delete, 0);
            if (selected) m.text = Replace(before, s, e + 1, ""), expectCursor = s;
            else if (cursor < n) m.text = Replace(before, cursor, cursor + 1, ""), expectCursor = cursor;
            else expectCursor = cursor;
            break;
        case 5: {  // Ctrl+Delete: some text right after the cursor goes, the cursor stays
            SendKey(FL_Delete, FL_CTRL);
            Chars after = Split(CheckedText(sEditor, false));
            int at = CursorPos();
            if (!selected) FUZZ_CHECK(at == cursor);
            int gone = n - static_cast<int>(after.size());
            FUZZ_CHECK(gone >= 0);
            FUZZ_CHECK(Join(after) == Join(Replace(before, at, at + gone, "")));
            m.text = after;
            break;
        }
        case 6:
        case 7:
        case 8: {  // movement, with or without Shift and Ctrl
            uint8_t a = arg();
            int state = (a & 1 ? FL_SHIFT : 0) | (a & 2 ? FL_CTRL : 0);
            SendKey(kMoveKeys[(a >> 2) % 6], state);
            break;
        }
        case 9: {  // a selection made by the application
            if (n == 0) break;
            int a = arg() % n, b = arg() % n;
            if (a > b) std::swap(a, b);
            sEditor->SelectText(a, b);
            FUZZ_CHECK(sEditor->mSelectStart == a && sEditor->mSelectEnd == b);
            break;
        }
        case 10:  // Ctrl+C
            SendKey('c', FL_CTRL);
            if (selected) m.clipboard = Chars(before.begin() + s, before.begin() + e + 1);
            break;
        case 11:  // Ctrl+X
            SendKey('x', FL_CTRL);
            if (selected) {
                m.clipboard = Chars(before.begin() + s, before.begin() + e + 1);
                m.text = Replace(before, s, e + 1, "");
                expectCursor = s;
            }
            break;
        case 12: {  // Ctrl+V: our own copy, styled or plain, in place of the selection;
                    // an empty clipboard pastes nothing and keeps the selection
            SendKey('v', FL_CTRL);
            int at = selected ? s : cursor;
            if (!m.clipboard.empty()) m.text = Replace(before, at, selected ? e + 1 : cursor, m.clipboard);
            break;
        }
        case 13:  // Ctrl+A
            SendKey('a', FL_CTRL);
            FUZZ_CHECK(n > 0 ? sEditor->mSelectStart == 0 && sEditor->mSelectEnd == n - 1 : !Selected());
            break;
        case 14: {  // Ctrl+B, I, U or S: the selection takes the opposite of its first character's bit
            static const char keys[] = {'b', 'i', 'u', 's'};
            int which = arg() % 4;
            int bit = 1 << which;
            bool on = selected && !(sEditor->GetChar(s)->mStyle & bit);
            SendKey(keys[which], FL_CTRL);
            if (selected)
                for (int i = s; i <= e; i++) FUZZ_CHECK(((sEditor->GetChar(i)->mStyle & bit) != 0) == on);
            else  // nothing changed, so nothing is recorded (an inverted range once was)
                FUZZ_CHECK(sEditor->mpUndoStack->mCount == depth && sEditor->mpUndoStack->Peek() == top);
            break;
        }
        case 15: {  // Ctrl+Z, or a redo with Ctrl+Y or Ctrl+Shift+Z
            uint8_t a = arg();
            if (a & 1) {
                SendKey(a & 2 ? 'y' : 'z', a & 2 ? FL_CTRL : FL_CTRL | FL_SHIFT);
                redo = true;
                if (!m.redoTexts.empty()) m.text = m.redoTexts.back();  // exactly the text after that change
            } else {
                SendKey('z', FL_CTRL);
                undo = true;
                if (depth > 0) m.text = m.undoTexts.back();  // exactly the text before that change
            }
            break;
        }
    }

    // QUORVA_FUZZ_TRACE=1 shows each step when replaying an input.
    static const bool sTrace = getenv("QUORVA_FUZZ_TRACE") != nullptr;
    if (sTrace) fprintf(stderr, "op %2d done: sel %d..%d\n", op % 16, sEditor->mSelectStart, sEditor->mSelectEnd);
    if (sTrace)
        fprintf(stderr, "op %2d cursor %d sel %d..%d | model \"%s\" editor \"%s\" cursor %d sel %d..%d undo %d\n",
                op % 16, cursor, s, e, Join(m.text).c_str(), CheckedText(sEditor, false).c_str(), CursorPos(),
                sEditor->mSelectStart, sEditor->mSelectEnd, sEditor->mpUndoStack->mCount);

    // The text and its structure.
    const std::string bytes = Join(m.text);
    FUZZ_CHECK(CheckedText(sEditor, false) == bytes);
    // A range never starts before the text while it ends in it: such a pair
    // selects nothing for Copy and Cut, yet a click inside it armed a drag.
    FUZZ_CHECK(sEditor->mSelectStart >= 0 || sEditor->mSelectEnd < 0);
    if (m.text.size()) {
        char* whole = sEditor->GetText(0, static_cast<int>(m.text.size()) - 1);
        FUZZ_CHECK(whole && bytes == whole);
        free(whole);
    }
    if (expectCursor != -2) FUZZ_CHECK(CursorPos() == expectCursor);
    CheckRowIndex();
    CheckChangeLog(bytes);
    // One notice an action that changed anything; Ctrl+X, the style keys,
    // Ctrl+V and Ctrl+Delete may send one for nothing.
    const bool changed = m.text != before || sEditor->mpUndoStack->mCount != depth ||
                         sEditor->mpUndoStack->Peek() != top || sEditor->mpRedoStack->mCount != redoDepth;
    if (op % 16 == 9) FUZZ_CHECK(sNotices == 0);
    else if (changed) FUZZ_CHECK(sNotices == 1);
    else FUZZ_CHECK(sNotices <= 1);

    // The undo stack against the model's texts.
    int nowDepth = sEditor->mpUndoStack->mCount;
    bool pushed = nowDepth == depth + 1 || (nowDepth == depth && depth == sEditor->mpUndoStack->mCapacity &&
                                            sEditor->mpUndoStack->Peek() != top);
    if (undo && depth > 0) {
        FUZZ_CHECK(nowDepth == depth - 1);
        m.undoTexts.pop_back();
        m.redoTexts.push_back(before);
    } else if (redo && !m.redoTexts.empty()) {
        FUZZ_CHECK(nowDepth == depth + 1);
        m.undoTexts.push_back(before);
        m.redoTexts.pop_back();
    } else if (pushed) {
        if (nowDepth == depth) m.undoTexts.erase(m.undoTexts.begin());
        m.undoTexts.push_back(before);
        m.redoTexts.clear();  // a new change: nothing can be redone
    } else if (op % 16 <= 1 && depth > 0 && sEditor->mpUndoStack->Peek() == top && m.text != before) {
        // A character typed on from the run before it joins that run's
        // record: an undo still gives back the text from before the run.
        FUZZ_CHECK(nowDepth == depth && m.redoTexts.empty());
    } else {
        FUZZ_CHECK(nowDepth == depth);
        FUZZ_CHECK(m.text == before);  // every change is recorded
    }
    FUZZ_CHECK(static_cast<int>(m.undoTexts.size()) == nowDepth);
    FUZZ_CHECK(static_cast<int>(m.redoTexts.size()) == sEditor->mpRedoStack->mCount);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fl_open_display();
    sWindow = new Fl_Double_Window(300, 200);
    sEditor = new Fl_RichTextEditor(0, 0, 300, 200);
    sWindow->end();
    sWindow->show();
    sEditor->AddTextModifiedCallback(CountNotice, nullptr);
    Fl::focus(sEditor);
    Fl::check();
    // An empty text read from a file: the first full layout, after which
    // the row count is that of the text (1).
    char none[4] = {0, 0, 0, 0};
    FILE* empty = fmemopen(none, sizeof none, "rb");
    sEditor->LoadFromFile(empty);
    fclose(empty);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh document and clipboards for every input. The system clipboard
    // is ours (an empty copy), so a paste is delivered at once.
    sEditor->DeleteAllText();
    sEditor->FreeClipboard();
    free(sEditor->mClipboardText);
    sEditor->mClipboardText = nullptr;
    Fl::copy("", 0, 1);
    sVersionSeen = ChangeLog::kNothingSeen;  // the first step reads every line
    Model model;
    const uint8_t* p = data;
    const uint8_t* end = data + (size < 400 ? size : 400);
    while (Step(p, end, model)) {}
    return 0;
}
