// What the window tests share: a desktop whose dialogs answer from a script,
// a fixture that builds the window with its settings in a scratch folder,
// and helpers that type into an editor through its event handler.
#ifndef QUORVA_TEST_APPTESTSUPPORT_H
#define QUORVA_TEST_APPTESTSUPPORT_H

#include "DesktopServices.h"
#include "MainAppWindow.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Answers the dialogs from queues the test fills; records what was shown.
class ScriptedDesktop : public DesktopServices {
public:
    std::deque<int> choices;        // answers to Choice, in order
    std::deque<std::string> files;  // paths to choose; "" cancels
    std::deque<unsigned> colors;    // 0xRRGGBB to choose; 0xFFFFFFFF cancels
    bool uriWorks = true;

    std::vector<std::string> questions, messages, alerts, chooserTitles, openedUris;
    std::vector<bool> choosersForSaving;
    int exits = 0;

    int Choice(const char* question, const char*, const char*, const char*) override;
    // Records the button Enter and Escape give (the first), then answers as Choice.
    int CautiousChoice(const char* question, const char* b0, const char* b1, const char* b2) override {
        cautiousDefaults.push_back(b0 ? b0 : "");
        return Choice(question, b0, b1, b2);
    }
    std::vector<std::string> cautiousDefaults;
    void Message(const char* text) override { messages.push_back(text); }
    void Alert(const char* text) override { alerts.push_back(text); }
    const char* ChooseFile(const char* title, bool forSaving) override;
    // Records where the chooser would open ("folder|name"), then answers as ChooseFile.
    const char* ChooseLyricsFile(const char* title, bool forSaving, const FileChooserStart& start) override {
        chooserStarts.push_back(start.folder + "|" + start.name);
        chooserFilters.push_back(start.filter);
        return ChooseFile(title, forSaving);
    }
    std::vector<std::string> chooserStarts, chooserFilters;
    bool ChooseColor(const char* title, unsigned char& r, unsigned char& g, unsigned char& b) override;
    bool OpenUri(const char* uri, char* message, int messageSize) override;
    void Exit(int) override { exits++; }
    // The list of recovery copies is answered by `recoveryAnswer`, which may
    // discard rows of the offer; the labels shown are kept in recoveryLists.
    int ChooseRecovery(RecoveryOffer& offer) override;
    std::function<int(RecoveryOffer&)> recoveryAnswer;
    std::vector<std::vector<std::string>> recoveryLists;

private:
    std::string mChosen;
};

// The style a node is drawn with: its own marks and the stress mark's bold.
inline int ShownStyle(const Character* c) { return c->mStyle | (c->ShowsBold() ? STYLE_BOLD : 0); }

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types text into the editor as key presses (Enter for "\n").
    void Type(Fl_RichTextEditor* editor, const std::string& text);
    void Key(Fl_RichTextEditor* editor, int keysym, int state = 0, const char* text = "");
    // Puts text into both panes as if loaded, with the cursor at the start.
    void Load(const std::string& original, const std::string& parody);
    std::string Text(Fl_RichTextDisplay* display);
    std::string Title() const { return mWindow->label() ? mWindow->label() : ""; }
    // Moves the cursor after the character at pos (-1: before the first) and
    // reports the move as the editor does.
    void PlaceCursor(Fl_RichTextEditor* editor, int pos);
    // Shows the window and waits until it is mapped and drawn.
    void ShowAndDraw();

    TempFolder mFolder;
    ScriptedDesktop mDesktop;
    std::unique_ptr<MainAppWindow> mWindow;
    MainAppWindow* w = nullptr;

private:
    std::string mSavedLocalAppData;
    bool mHadLocalAppData = false;
};

#endif
