// A shown window holding one display, for widget tests under Xvfb.
#ifndef QUORVA_TESTS_DISPLAY_FIXTURE_H
#define QUORVA_TESTS_DISPLAY_FIXTURE_H

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>

#include "Fl_RichTextDisplay.h"

class DisplayTest : public ::testing::Test {
protected:
    std::unique_ptr<Fl_Double_Window> mWindow;
    Fl_RichTextDisplay* mDisplay = nullptr;

    // A 400x300 display at (0, 0) in a 400x300 window.
    void SetUp() override;
    void TearDown() override;

    // Adds text at the cursor of the display.
    void Add(const char* text) { mDisplay->AddText(text); }
    std::string Text();
    Character* At(int pos) { return mDisplay->GetChar(pos); }
    int Count();
};

#endif
