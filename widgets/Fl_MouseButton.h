// Fl_MouseButton: a button that changes its window's mouse cursor while the
// mouse is over it (the web link of the About window).
#ifndef QUORVA_FL_MOUSEBUTTON_H
#define QUORVA_FL_MOUSEBUTTON_H

#include <FL/Enumerations.H>
#include <FL/Fl_Button.H>

class Fl_MouseButton : public Fl_Button {
public:
    Fl_MouseButton(int x, int y, int w, int h, const char* label = nullptr);
    ~Fl_MouseButton() override;

    int handle(int event) override;
    void setMouseCursor(Fl_Cursor cursor) { mMouseCursor = cursor; }

    // Deactivates the button; the window's cursor is left as it is.
    void deactivate() { Fl_Button::deactivate(); }

protected:
    Fl_Cursor mMouseCursor;
};

#endif
