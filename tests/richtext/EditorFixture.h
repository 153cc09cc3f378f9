// Shared fixture of the editor tests: two editors in a shown window, key
// events through the real FL_KEYBOARD path, and a log of notifications.
#ifndef QUORVA_EDITOR_FIXTURE_H
#define QUORVA_EDITOR_FIXTURE_H

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Fl_RichTextEditor.h"
#include "UndoStack.h"

// Notifications are logged as T (text modified), S (selection), C (cursor).
inline void LogText(Fl_RichTextEditor*, void* log) { *static_cast<std::string*>(log) += 'T'; }
inline void LogSelection(Fl_RichTextEditor*, void* log) { *static_cast<std::string*>(log) += 'S'; }
inline void LogCursor(Fl_RichTextEditor*, void* log) { *static_cast<std::string*>(log) += 'C'; }

class EditorTest : public ::testing::Test {
protected:
    Fl_Double_Window* mWindow = nullptr;
    Fl_RichTextEditor* mEditor = nullptr;
    Fl_RichTextEditor* mOther = nullptr;
    std::string mLog;
    std::string mOtherLog;
    char mKeyText[16] = {0};

    // A busy shared X server now and then refuses a connection; try again
    // rather than let FLTK give up on the first refusal.
    static void OpenDisplay() {
        for (int attempt = 0; !fl_display && attempt < 50; attempt++) {
            if (Display* d = XOpenDisplay(nullptr)) {
                fl_open_display(d);
                break;
            }
            usleep(100 * 1000);
        }
    }

    void SetUp() override {
        OpenDisplay();
        mWindow = new Fl_Double_Window(900, 500, "editor test");
        mEditor = new Fl_RichTextEditor(0, 0, 440, 500);
        mOther = new Fl_RichTextEditor(450, 0, 440, 500);
        mWindow->end();
        mWindow->show();
        Fl::check();
        // One undo record a keystroke, so that a test's keystrokes map to
        // records; the typing-run tests and the random walks turn runs on.
        for (Fl_RichTextEditor* e : {mEditor, mOther}) {
            e->SetWordWrap(false);
            e->mUndoTypingRuns = false;
        }
        Watch(mEditor, &mLog);
        Watch(mOther, &mOtherLog);
    }

    void TearDown() override {
        mWindow->hide();
        delete mWindow;
        Fl::check();
    }

    static void Watch(Fl_RichTextEditor* e, std::string* log) {
        e->AddTextModifiedCallback(LogText, log);
        e->AddSelectionModifiedCallback(LogSelection, log);
        e->AddCursorMovedCallback(LogCursor, log);
    }

    // Fresh text with the cursor after position `cursor` (-1: at the start).
    void Load(Fl_RichTextEditor* e, const char* text, int cursor = -1) {
        e->DeleteAllText();
        e->mSelectStart = e->mSelectEnd = -1;
        e->mpCurrentChar = nullptr;
        e->AddText(text);
        e->mpCurrentChar = e->GetChar(cursor);
        e->mCursorPlacement = 0;
        e->EmptyUndoStack();
        mLog.clear();
        mOtherLog.clear();
    }
    void Load(const char* text, int cursor = -1) { Load(mEditor, text, cursor); }

    int Key(Fl_RichTextEditor* e, int keysym, int state = 0, const char* text = "") {
        snprintf(mKeyText, sizeof mKeyText, "%s", text);
        Fl::e_keysym = keysym;
        Fl::e_state = state;
        Fl::e_text = mKeyText;
        Fl::e_length = (int)strlen(mKeyText);
        return e->handle(FL_KEYBOARD);
    }
    int Key(int keysym, int state = 0, const char* text = "") { return Key(mEditor, keysym, state, text); }

    // Ctrl+letter as X delivers it: the key symbol and a control byte.
    int Ctrl(Fl_RichTextEditor* e, char letter) {
        char text[2] = {(char)(letter - 'a' + 1), 0};
        return Key(e, letter, FL_CTRL, text);
    }
    int Ctrl(char letter) { return Ctrl(mEditor, letter); }

    void Type(Fl_RichTextEditor* e, const char* text) {
        for (const char* p = text; *p; p++) {
            char one[2] = {*p, 0};
            Key(e, (unsigned char)*p, 0, one);
        }
    }
    void Type(const char* text) { Type(mEditor, text); }

    static std::string Text(Fl_RichTextEditor* e) {
        char* t = e->GetText(0, 1 << 30);
        std::string s = t ? t : "";
        free(t);
        return s;
    }
    std::string Text() { return Text(mEditor); }

    int Cursor(Fl_RichTextEditor* e) { return e->GetCharPos(e->mpCurrentChar); }
    int Cursor() { return Cursor(mEditor); }
    int UndoCount(Fl_RichTextEditor* e) { return e->mpUndoStack->mCount; }
    int UndoCount() { return UndoCount(mEditor); }

    // Uses a monospaced face so that columns are the same in every row.
    void Monospace(Fl_RichTextEditor* e) { e->Fl_RichTextDisplay::SetFont(0, 1 << 30, FL_COURIER); }
};

#endif
