/*
 * Fits a modal window to its question, places up to three buttons leftward from the right edge,
 * and turns a click or a close into an index from 0 to 2. Ask() runs the event loop until the
 * window is hidden; button_cb() stores the answer before hiding it, so the value is ready when the
 * loop ends.
 */
#include "CautiousQuestion.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace {

const int kMargin = 12;
const int kButtonHeight = 28;
const int kTextSize = 14;

}  // namespace

CautiousQuestion::CautiousQuestion(const char* question, const char* b0, const char* b1, const char* b2)
    : Fl_Double_Window(400, 120, "Question") {
    fl_font(FL_HELVETICA, kTextSize);
    int textW = 0, textH = 0;
    fl_measure(question, textW, textH);
    const int width = std::clamp(textW + 2 * kMargin + 10, 380, 760);
    textW = width - 2 * kMargin;
    int wrapW = textW - 6;  // a label is drawn 3 pixels in from each side
    textH = 0;
    fl_measure(question, wrapW, textH);  // again, wrapped to the width it gets
    textH += 4;
    const int buttonsY = kMargin + textH + kMargin;
    // Done while the window is still empty, because a group scales the children it already has.
    size(width, buttonsY + kButtonHeight + kMargin);

    Fl_Box* text = new Fl_Box(kMargin, kMargin, textW, textH);
    text->copy_label(question);
    text->labelsize(kTextSize);
    text->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP);
    int right = width - kMargin;
    const char* labels[3] = {b0, b1, b2};
    for (int i = 0; i < 3; i++) {
        // A null label leaves a null entry and no gap; the other buttons keep their indexes.
        if (!labels[i]) continue;
        int labelW = 0, labelH = 0;
        fl_measure(labels[i], labelW, labelH);
        const int buttonW = std::max(90, labelW + (i == 0 ? 44 : 24));
        right -= buttonW;
        mpButtons[i] = i == 0 ? new Fl_Return_Button(right, buttonsY, buttonW, kButtonHeight)
                              : new Fl_Button(right, buttonsY, buttonW, kButtonHeight);
        mpButtons[i]->copy_label(labels[i]);
        mpButtons[i]->labelsize(kTextSize);
        mpButtons[i]->callback(button_cb, this);
        right -= 8;
    }
    end();
    set_modal();
    callback(button_cb, this);  // Escape and the close box: the first answer
}

void CautiousQuestion::button_cb(Fl_Widget* button, void* question) {
    CautiousQuestion* self = static_cast<CautiousQuestion*>(question);
    // On Escape or close the sender is the window itself, which matches no button, so 0 stands.
    self->mAnswer = 0;
    for (int i = 0; i < 3; i++)
        if (button == self->mpButtons[i]) self->mAnswer = i;
    self->hide();
}

int CautiousQuestion::Ask() {
    position((Fl::w() - w()) / 2, (Fl::h() - h()) / 2);
    show();
    if (mpButtons[0]) mpButtons[0]->take_focus();
    while (shown()) Fl::wait();
    return mAnswer;
}
