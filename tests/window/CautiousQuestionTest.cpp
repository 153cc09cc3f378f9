// A question whose Enter must not throw work away: Enter and Escape pick
// the first button; another is picked by its letter or a click alone.
#include "CautiousQuestion.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

struct Press {
    CautiousQuestion* question;
    int key;
    char text[4];  // FLTK may swap the case of a letter in place
};

// The key pressed once the question is up, as FLTK delivers it.
void PressKey(void* data) {
    Press* press = static_cast<Press*>(data);
    if (!press->question->shown()) return;
    Fl::e_keysym = press->key;
    Fl::e_state = 0;
    Fl::e_text = press->text;
    Fl::e_length = static_cast<int>(strlen(press->text));
    Fl::handle(FL_KEYBOARD, press->question);
}

TEST(CautiousQuestion, EnterAndEscapeGiveTheFirstAnswer) {
    const struct {
        const char* name;
        int key;
        const char* text;
        int answer;
    } cases[] = {
        {"Enter", FL_Enter, "\r", 0},          {"keypad Enter", FL_KP_Enter, "\r", 0},   {"Escape", FL_Escape, "", 0},
        {"the letter of Reload", 'r', "r", 1}, {"the letter of Overwrite", 'o', "o", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CautiousQuestion question("song.txt has been changed by another program.", "&Cancel", "&Reload", "&Overwrite");
        Press press{&question, c.key, {}};
        snprintf(press.text, sizeof press.text, "%s", c.text);
        Fl::add_timeout(0.1, PressKey, &press);
        EXPECT_EQ(c.answer, question.Ask());
        Fl::remove_timeout(PressKey, &press);
    }
}

TEST(CautiousQuestion, TheButtonsStandRightToLeftAndFitTheirWords) {
    CautiousQuestion question("A question\nof two lines", "&Ignore", "&Reload", nullptr);
    ASSERT_NE(nullptr, question.mpButtons[0]);
    ASSERT_NE(nullptr, question.mpButtons[1]);
    EXPECT_EQ(nullptr, question.mpButtons[2]);
    EXPECT_GT(question.mpButtons[0]->x(), question.mpButtons[1]->x());
    EXPECT_LE(question.mpButtons[0]->x() + question.mpButtons[0]->w(), question.w());
    EXPECT_GE(question.mpButtons[1]->x(), 0);
    question.mpButtons[1]->do_callback();
    EXPECT_FALSE(question.shown());
}

}  // namespace
