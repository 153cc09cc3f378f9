// Fl_Entry_Menu_Button: a menu button that takes a highlight colour while the
// mouse is over it (the "Open Recent" button). A button without menu items
// neither highlights nor opens.
#ifndef QUORVA_FL_ENTRY_MENU_BUTTON_H
#define QUORVA_FL_ENTRY_MENU_BUTTON_H

#include <FL/Fl_Menu_Button.H>

class Fl_Entry_Menu_Button : public Fl_Menu_Button {
public:
    Fl_Entry_Menu_Button(int x, int y, int w, int h, const char* label = nullptr);
    ~Fl_Entry_Menu_Button() override;

    int handle(int event) override;
    void setHighlightColor(Fl_Color color) { mHighlightColor = color; }

protected:
    Fl_Color mHighlightColor;
    Fl_Color mSavedColor;

private:
    int OpenMenu();
};

#endif
