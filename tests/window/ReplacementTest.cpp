// What a replacement puts in and how it is taken back: Replace, Replace
// All and a rhyme Replace keep the case of the word they replace; Copy and
// Replace take a rhyme without the listing's marks, chosen by one click;
// Ctrl+Z and Ctrl+Y in the find bar right after a replacement undo and redo
// it in the pane.
#include "AppTestSupport.h"

#include "FindBar.h"
#include "ThemedListing.h"
#include "Utf8.h"

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include <cstring>
#include <string>

namespace {

// The character position of `word` in `text`.
int Utf8Position(const std::string& text, const char* word) {
    return static_cast<int>(Utf8::CharacterCount(text.data(), text.find(word)));
}

class ReplacementTest : public AppTest {
protected:
    // A key press as FLTK delivers it: to the focused widget first, then up to the window.
    void Press(Fl_Widget* focus, int key, int state = 0, const char* text = "") {
        Fl::focus(focus);
        Fl::e_keysym = key;
        Fl::e_state = state;
        Fl::e_text = const_cast<char*>(text);
        Fl::e_length = static_cast<int>(strlen(text));
        Fl::handle(FL_KEYBOARD, w);
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
    }
    void TypeInto(Fl_Input* field, const std::string& text) {
        for (char c : text) {
            const char bytes[2] = {c, 0};
            Press(field, static_cast<unsigned char>(c), 0, bytes);
        }
    }
    FindBar* Bar() { return w->FindBarWidget(); }
    // What Copy put on the clipboard, read back by a paste into the empty original pane.
    std::string Clipboard() {
        w->OriginalEditor()->DeleteAllText();
        Fl::focus(w->OriginalEditor());
        Fl::paste(*w->OriginalEditor(), 1);
        return Text(w->OriginalEditor());
    }
    // A press and release in the middle of the character at pos of a rhyme panel.
    void Click(Fl_RichTextDisplay* panel, int pos) {
        Character* c = panel->GetChar(pos);
        Fl::e_x = panel->x() + c->mX + c->mWidth / 2;
        Fl::e_y = panel->y() + c->mY - 5;
        Fl::e_keysym = FL_Button + 1;
        Fl::e_state = 0;
        Fl::e_clicks = 0;
        Fl::e_is_click = 1;
        panel->handle(FL_PUSH);
        panel->handle(FL_RELEASE);
    }
};

TEST_F(ReplacementTest, ReplaceKeepsTheCaseOfTheWordItReplaces) {
    ShowAndDraw();
    const struct {
        const char* pattern;
        const char* replacement;
        bool matchCase, all;
        const char* result;
    } cases[] = {
        {"sparkle", "glimmer", false, false, "Glimmer, sparkle, SPARKLE up\n"},  // the first match only
        {"sparkle", "glimmer", false, true, "Glimmer, glimmer, GLIMMER up\n"},
        {"sparkle", "gLimmer", false, true, "gLimmer, gLimmer, gLimmer up\n"},  // capitals of its own: as typed
        {"Sparkle", "glimmer", true, true, "glimmer, sparkle, SPARKLE up\n"},   // match case: as typed
    };
    for (const auto& c : cases) {
        w->Doc().SetChanged(false);  // no question before the next
        Load("x\n", "Sparkle, sparkle, SPARKLE up\n");
        w->HandleFocusChange(w->ParodyEditor());
        PlaceCursor(w->ParodyEditor(), -1);
        w->OpenFindBar(true);
        Bar()->FindField()->value(c.pattern);
        Bar()->ReplaceField()->value(c.replacement);
        Bar()->MatchCaseButton()->value(c.matchCase);
        if (c.all) {
            Bar()->Act(FindBar::kReplaceAll);
        } else {
            Bar()->Act(FindBar::kNext);
            Bar()->Act(FindBar::kReplace);
        }
        EXPECT_EQ(c.result, Text(w->ParodyEditor())) << c.pattern << " " << c.replacement;
    }

    // A rhyme takes the case of the word at the cursor.
    w->Doc().SetChanged(false);
    Load("x\n", "Love me\nLOVE me\n");
    w->HandleFocusChange(w->ParodyEditor());
    w->TopRhymes()->AddText("glove\n");
    for (int at : {1, 9}) {
        PlaceCursor(w->ParodyEditor(), at);
        Click(w->TopRhymes(), 2);
        w->TopPanel().Row().replace->do_callback();
    }
    EXPECT_EQ("Glove me\nGLOVE me\n", Text(w->ParodyEditor()));
}

// The theme's section puts a dot before each rhyme; a double click selects
// the dot with the word.
TEST_F(ReplacementTest, CopyAndReplaceTakeTheRhymeAloneAndOneClickChoosesIt) {
    Load("", "my love\n");
    w->HandleFocusChange(w->ParodyEditor());
    const std::string listing = std::string("1 syllable:\n") + ThemedListing::kDot + "desire, " + ThemedListing::kDot +
                                "fire\n2 syllables:\nhigher\n";
    w->TopRhymes()->AddText(listing.c_str());
    auto at = [&](const char* word) { return Utf8Position(listing, word); };

    Click(w->TopRhymes(), at("fire") + 1);  // one click in the word
    w->TopPanel().Row().copy->do_callback();
    EXPECT_EQ("fire", Clipboard());

    w->TopRhymes()->SelectText(at("desire") - 1, at("desire") + 6);  // the dot, the word and the comma
    w->TopPanel().Row().copy->do_callback();
    EXPECT_EQ("desire", Clipboard());

    PlaceCursor(w->ParodyEditor(), 5);  // in "love"
    w->TopPanel().Row().replace->do_callback();
    EXPECT_EQ("my desire\n", Text(w->ParodyEditor()));
}

TEST_F(ReplacementTest, CtrlZInTheFindBarRightAfterReplaceAllUndoesIt) {
    ShowAndDraw();
    const std::string parody = "love me, love me";
    Load("x", "love me, love me");
    w->HandleFocusChange(w->ParodyEditor());
    PlaceCursor(w->ParodyEditor(), -1);
    Press(w->ParodyEditor(), 'h', FL_CTRL);
    TypeInto(Bar()->FindField(), "love");
    TypeInto(Bar()->ReplaceField(), "hug");  // the field has this typing to undo
    Bar()->Act(FindBar::kReplaceAll);
    const std::string replaced = "hug me, hug me";
    ASSERT_EQ(replaced, Text(w->ParodyEditor()));

    Press(Bar()->ReplaceField(), 'z', FL_CTRL);
    EXPECT_EQ(parody, Text(w->ParodyEditor())) << "the replacement is undone";
    EXPECT_STREQ("hug", Bar()->ReplaceField()->value()) << "not the field's typing";
    EXPECT_FALSE(w->Doc().Changed());
    Press(Bar()->FindField(), 'y', FL_CTRL);
    EXPECT_EQ(replaced, Text(w->ParodyEditor()));
    Press(Bar()->FindField(), 'z', FL_CTRL | FL_SHIFT);  // nothing more to redo
    EXPECT_EQ(replaced, Text(w->ParodyEditor()));
    Press(Bar()->FindField(), 'z', FL_CTRL);
    EXPECT_EQ(parody, Text(w->ParodyEditor()));

    // Once a field is edited again, Ctrl+Z is the field's own.
    TypeInto(Bar()->ReplaceField(), "s");
    Press(Bar()->ReplaceField(), 'z', FL_CTRL);
    EXPECT_EQ(parody, Text(w->ParodyEditor()));
}

}  // namespace
