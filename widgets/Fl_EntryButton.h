// Fl_EntryButton: a button that takes a highlight colour while the mouse is
// over it. Used for the tool bar buttons and the rhyme panel buttons.
#ifndef QUORVA_FL_ENTRYBUTTON_H
#define QUORVA_FL_ENTRYBUTTON_H

#include <FL/Fl_Button.H>

class Fl_EntryButton : public Fl_Button {
public:
    Fl_EntryButton(int x, int y, int w, int h, const char* label = nullptr);
    ~Fl_EntryButton() override;

    int handle(int event) override;
    void setHighlightColor(Fl_Color color) { mHighlightColor = color; }

    // Puts the normal colour back before deactivating, so a button disabled
    // while the mouse is over it does not stay highlighted.
    void deactivate();

protected:
    Fl_Color mHighlightColor;
    Fl_Color mSavedColor;
};

#endif
