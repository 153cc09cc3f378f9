// A shown window with two displays side by side, for widget tests under Xvfb.
// Widget events are driven by setting FLTK's event state and calling handle.
#ifndef QUORVA_TESTS_DISPLAY_FIXTURE_H
#define QUORVA_TESTS_DISPLAY_FIXTURE_H

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>
#include <vector>

#include "Fl_RichTextDisplay.h"

class DisplayTest : public ::testing::Test {
protected:
    std::unique_ptr<Fl_Double_Window> mWindow;
    Fl_RichTextDisplay* mDisplay = nullptr;  // (0, 0, 400, 300)
    Fl_RichTextDisplay* mOther = nullptr;    // (400, 0, 400, 300)

    void SetUp() override;
    void TearDown() override;

    void Add(const char* text) { mDisplay->AddText(text); }
    std::string Text(Fl_RichTextDisplay* d = nullptr);
    Character* At(int pos) { return mDisplay->GetChar(pos); }
    int Count(Fl_RichTextDisplay* d = nullptr);
    int Pos(Character* c) { return mDisplay->GetCharPos(c); }

    // Sends a mouse event with the given window position to a display.
    int Mouse(int event, int x, int y, int clicks = 0, int state = 0, int button = 1, bool isClick = true,
              Fl_RichTextDisplay* d = nullptr);
    int Click(int x, int y, int clicks = 0, int state = 0);

    // Window coordinates of the middle of a node, shifted by dx.
    int MidX(int pos, int dx = 0);
    int RowY(int row);

    // What a paste of the selection buffer (0) or clipboard (1) delivers.
    std::string Pasted(int source);

    // Draws the window and returns its RGB pixels; saves a PPM when
    // QUORVA_SNAPSHOT_DIR is set, for looking at the picture.
    std::vector<unsigned char> Snapshot(const char* name);
    unsigned Pixel(const std::vector<unsigned char>& img, int x, int y);
    static unsigned Rgb(Fl_Color c);
};

#endif
