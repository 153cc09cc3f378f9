/*
 * Builds a window with an HTML view above a row of two buttons. Load fills the view from a file,
 * and the buttons reach the window through the pointer given as their callback data. Opening the
 * browser is left to the function passed to the constructor.
 */
#include "HelpWindow.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Return_Button.H>

namespace {

const int kWidth = 760;
const int kHeight = 640;
const int kButtonRow = 40;
const int kTextSize = 14;

}  // namespace

HelpWindow::HelpWindow(std::function<void()> openInBrowser)
    : Fl_Double_Window(kWidth, kHeight, "Quorva Help"), mOpenInBrowser(std::move(openInBrowser)) {
    mpView = new Fl_Help_View(0, 0, kWidth, kHeight - kButtonRow);
    mpView->textfont(FL_HELVETICA);
    mpView->textsize(kTextSize);
    Fl_Group* row = new Fl_Group(0, kHeight - kButtonRow, kWidth, kButtonRow);
    mpBrowser = new Fl_Button(8, kHeight - kButtonRow + 6, 140, 28, "Open in &browser");
    mpBrowser->tooltip("Open the help page in the web browser");
    mpBrowser->callback(browser_cb, this);
    Fl_Return_Button* close = new Fl_Return_Button(kWidth - 98, kHeight - kButtonRow + 6, 90, 28, "Close");
    close->callback(close_cb, this);
    // The gap between the buttons takes a wider window: Close stays right.
    row->resizable(new Fl_Box(156, kHeight - kButtonRow + 6, kWidth - 98 - 8 - 156, 28));
    row->end();
    // Extra height goes to the view, so the button row keeps its 40 pixels.
    resizable(mpView);
    size_range(400, 300);
    end();
}

bool HelpWindow::Load(const std::string& path) {
    // Fl_Help_View::load returns 0 on success.
    if (mpView->load(path.c_str()) != 0) return false;
    mpView->topline(0);
    return true;
}

void HelpWindow::browser_cb(Fl_Widget*, void* window) {
    HelpWindow* self = static_cast<HelpWindow*>(window);
    // Calling an empty std::function would throw, so without one the button does nothing.
    if (self->mOpenInBrowser) self->mOpenInBrowser();
}

// Hiding keeps the window and its page, so it can be shown again.
void HelpWindow::close_cb(Fl_Widget*, void* window) { static_cast<HelpWindow*>(window)->hide(); }
