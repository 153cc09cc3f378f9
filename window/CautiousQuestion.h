// CautiousQuestion: a question that no key press alone answers with loss:
// Enter and Escape both pick the first button, the one that keeps what is
// in the window; the others are picked by a click (or their "&" letter).
// fl_choice makes its second button the default instead, which must not
// be an answer such as "Reload" that throws the window's text away.
#ifndef QUORVA_CAUTIOUSQUESTION_H
#define QUORVA_CAUTIOUSQUESTION_H

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

class CautiousQuestion : public Fl_Double_Window {
public:
    // As fl_choice: `b0` rightmost, `b1` and `b2` (null for none) left of it.
    CautiousQuestion(const char* question, const char* b0, const char* b1, const char* b2);

    // Shows the question until it is answered; the button picked (0 when
    // the window was closed).
    int Ask();

    Fl_Button* mpButtons[3] = {};

private:
    static void button_cb(Fl_Widget* button, void* question);
    int mAnswer = 0;
};

#endif
