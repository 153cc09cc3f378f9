// HelpWindow: the help page in a window of the program's own, drawn by
// FLTK's HTML view, so that help needs no browser. Its "Open in browser"
// button hands the page to the browser for those who prefer one.
#ifndef QUORVA_HELPWINDOW_H
#define QUORVA_HELPWINDOW_H

#include <FL/Fl_Double_Window.H>

#include <functional>
#include <string>

class Fl_Button;
class Fl_Help_View;

class HelpWindow : public Fl_Double_Window {
public:
    explicit HelpWindow(std::function<void()> openInBrowser);

    // Shows the page at `path` from its top; false when it cannot be read.
    bool Load(const std::string& path);
    Fl_Help_View* View() const { return mpView; }
    Fl_Button* BrowserButton() const { return mpBrowser; }

private:
    static void browser_cb(Fl_Widget* w, void* window);
    static void close_cb(Fl_Widget* w, void* window);

    Fl_Help_View* mpView;
    Fl_Button* mpBrowser;
    std::function<void()> mOpenInBrowser;
};

#endif
