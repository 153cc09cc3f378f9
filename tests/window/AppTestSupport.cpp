/*
 * Runs the real main window without a user. Dialog calls are recorded and answered from queues
 * that the test fills beforehand; a call with no answer left fails the test but returns a harmless
 * value, so the test can run on. The fixture redirects the settings folder and installs the
 * scripted desktop before it builds the window, and undoes this only after the window is gone. Its
 * helpers then drive the editors through FLTK's event state and their own handlers.
 */
#include "AppTestSupport.h"

#include "RecoveryOffer.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <cstdlib>
#include <cstring>

int ScriptedDesktop::Choice(const char* question, const char*, const char*, const char*) {
    questions.push_back(question);
    if (choices.empty()) {
        ADD_FAILURE() << "unexpected question: " << question;
        return 0;
    }
    int answer = choices.front();
    choices.pop_front();
    return answer;
}

const char* ScriptedDesktop::ChooseFile(const char* title, bool forSaving) {
    chooserTitles.push_back(title);
    choosersForSaving.push_back(forSaving);
    if (files.empty()) {
        ADD_FAILURE() << "unexpected file chooser: " << title;
        return nullptr;
    }
    // The returned pointer must outlive the queue entry, so the path is kept in a member; it stays
    // valid until the next file is chosen.
    mChosen = files.front();
    files.pop_front();
    return mChosen.empty() ? nullptr : mChosen.c_str();
}

bool ScriptedDesktop::ChooseColor(const char*, unsigned char& r, unsigned char& g, unsigned char& b) {
    if (colors.empty()) {
        ADD_FAILURE() << "unexpected colour chooser";
        return false;
    }
    unsigned rgb = colors.front();
    colors.pop_front();
    // Cancelling leaves r, g and b as the caller set them. Otherwise the casts keep the low eight
    // bits of each shift: 0x12AB34 gives 0x12, 0xAB and 0x34.
    if (rgb == 0xFFFFFFFFu) return false;
    r = static_cast<unsigned char>(rgb >> 16);
    g = static_cast<unsigned char>(rgb >> 8);
    b = static_cast<unsigned char>(rgb);
    return true;
}

bool ScriptedDesktop::OpenUri(const char* uri, char* message, int messageSize) {
    openedUris.push_back(uri);
    if (!uriWorks) snprintf(message, static_cast<size_t>(messageSize), "no browser found");
    return uriWorks;
}

int ScriptedDesktop::ChooseRecovery(RecoveryOffer& offer) {
    std::vector<std::string> labels;
    // Taken before the answer runs, since that may discard rows of the offer.
    for (const RecoveryOffer::Entry& entry : offer.Entries()) labels.push_back(RecoveryOffer::Label(entry));
    recoveryLists.push_back(labels);
    if (!recoveryAnswer) {
        ADD_FAILURE() << "unexpected list of recovery copies";
        return -1;
    }
    return recoveryAnswer(offer);
}

void AppTest::SetUp() {
    const char* local = getenv("LOCALAPPDATA");
    mHadLocalAppData = local != nullptr;
    // Copied at once, because the setenv below may invalidate the pointer from getenv.
    if (local) mSavedLocalAppData = local;
    setenv("LOCALAPPDATA", mFolder.Path().c_str(), 1);
    MainAppWindow::SetDesktop(&mDesktop);
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
}

void AppTest::TearDown() {
    if (w) w->hide();
    mWindow.reset();
    Fl::focus(nullptr);
    MainAppWindow::SetDesktop(nullptr);
    // An empty variable and an unset one differ, hence the separate flag.
    if (mHadLocalAppData) setenv("LOCALAPPDATA", mSavedLocalAppData.c_str(), 1);
    else unsetenv("LOCALAPPDATA");
}

void AppTest::Key(Fl_RichTextEditor* editor, int keysym, int state, const char* text) {
    Fl::focus(editor);
    Fl::e_keysym = keysym;
    Fl::e_state = state;
    Fl::e_text = const_cast<char*>(text);
    Fl::e_length = static_cast<int>(strlen(text));
    editor->handle(FL_KEYBOARD);
    // The text may sit in a caller's local buffer, as in Type, so FLTK must not keep pointing at
    // it.
    Fl::e_text = const_cast<char*>("");
    Fl::e_length = 0;
}

void AppTest::Type(Fl_RichTextEditor* editor, const std::string& text) {
    for (char c : text) {
        if (c == '\n') {
            Key(editor, FL_Enter, 0, "\r");
        } else {
            char bytes[2] = {c, 0};
            // Without the cast a byte above 0x7F would become a negative key code where char is
            // signed.
            Key(editor, static_cast<unsigned char>(c), 0, bytes);
        }
    }
}

void AppTest::Load(const std::string& original, const std::string& parody) {
    std::string error;
    std::string path = mFolder / "loaded.txt";
    FILE* f = fopen(path.c_str(), "w");
    // The newline before each closing tag belongs to the format, not the text: "happy day\n" is
    // written with two newlines and loads with one.
    fprintf(f, "<ORIGINAL>\n%s\n</ORIGINAL>\n<PARODY>\n%s\n</PARODY>\n", original.c_str(), parody.c_str());
    fclose(f);
    w->OpenFile(path.c_str());
}

std::string AppTest::Text(Fl_RichTextDisplay* display) {
    std::string s;
    for (Character* c = display->mpFirstChar; c; c = c->mpNext) c->AppendBytes(s);
    return s;
}

void AppTest::ShowAndDraw() {
    w->show();
    while (!w->shown() || !w->visible()) Fl::wait(0.05);
    // Lets events that follow the mapping arrive before the forced redraw.
    for (int i = 0; i < 20; i++) Fl::wait(0.01);
    w->redraw();
    Fl::flush();
}

void AppTest::PlaceCursor(Fl_RichTextEditor* editor, int pos) {
    editor->MoveTextCursor(pos < 0 ? static_cast<Character*>(nullptr) : editor->GetChar(pos));
    // The window follows the cursor through these callbacks; after a bare move its current row
    // would be out of date.
    editor->DoCursorMovedCallbacks();
}
