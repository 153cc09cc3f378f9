#include "DisplayFixture.h"

#include <cstdlib>

void DisplayTest::SetUp() {
    mWindow.reset(new Fl_Double_Window(400, 300, "display test"));
    mDisplay = new Fl_RichTextDisplay(0, 0, 400, 300);
    mWindow->end();
    mWindow->show();
    Fl::check();
}

void DisplayTest::TearDown() {
    mWindow->hide();
    Fl::check();
    mWindow.reset();
    Fl_RichTextDisplay::RemoveUnusedHyperlinks();
}

std::string DisplayTest::Text() {
    std::string s;
    for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext) s += c->mChar;
    return s;
}

int DisplayTest::Count() {
    int n = 0;
    for (Character* c = mDisplay->mpFirstChar; c; c = c->mpNext) n++;
    return n;
}
