// The two panes in step: whatever moves a cursor (Find, the menu bar's
// Undo, a drop, Replace, a rhyme Replace, a click), the other pane's
// current line follows to the same row, both are styled there and only
// there, the band's room lies under that row alone and the status line
// names it; a pane shorter than the other gains no blank rows.
#include "AppTestSupport.h"

#include "FindBar.h"
#include "MenuTable.h"
#include "StatusLine.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <set>
#include <string>

namespace {

class PanesInStepTest : public AppTest {
protected:
    // A pane as the user sees it: its cursor's row, the rows that show
    // syllable colours and the rows with room for a band under them.
    std::string Pane(Fl_RichTextEditor* editor) {
        std::set<int> styled;
        for (Character* c = editor->mpFirstChar; c; c = c->mpNext)
            if (c->mBackColor != editor->color()) styled.insert(c->mLine);
        std::string text = "row " + std::to_string(editor->GetCursorLine()) + ", styled";
        for (int row : styled) text += " " + std::to_string(row);
        text += ", room";
        for (int row : editor->mRoomRows)
            if (row >= 0) text += " " + std::to_string(row);
        return text;
    }
    // Both panes on row `row`, styled there and with the band's room under it.
    void ExpectInStep(int row, const std::string& after) {
        const std::string both =
            "row " + std::to_string(row) + ", styled " + std::to_string(row) + ", room " + std::to_string(row);
        EXPECT_EQ(both, Pane(w->OriginalEditor())) << after;
        EXPECT_EQ(both, Pane(w->ParodyEditor())) << after;
        EXPECT_EQ(0u, w->StatusLineWidget()->Text().find("  Line " + std::to_string(row + 1) + ","))
            << after << ": " << w->StatusLineWidget()->Text();
    }
    // A press and release on the right half of the character at `pos`, as
    // the mouse gives them: the cursor goes after it.
    void Click(Fl_RichTextEditor* editor, int pos) {
        Character* c = editor->GetChar(pos);
        Fl::e_x = editor->x() - editor->mHorScrollPos + c->mX + c->mWidth - 1;
        Fl::e_y = editor->y() - editor->mTopLine * editor->mLineHeight + editor->RowOffset(c->mLine) + c->mY - 5;
        Fl::e_keysym = FL_Button + 1;
        Fl::e_state = 0;
        Fl::e_clicks = 0;
        Fl::e_is_click = 1;
        editor->handle(FL_PUSH);
        editor->handle(FL_RELEASE);
    }
    int RowStart(Fl_RichTextEditor* editor, int row) { return editor->GetRowPosition(row); }
    void RunMenuItem(const char* label) {
        const auto& items = MenuTable::Items();
        for (size_t i = 0; i < items.size(); i++)
            if (items[i].mLabel && std::string(items[i].mLabel) == label) return w->RunMenuItem(static_cast<int>(i));
        ADD_FAILURE() << "no menu item " << label;
    }
};

const char kOriginal[] = "happy day\nlove of the sky\nthe light of the night\nup above the star\n";
const char kParody[] = "sunny day\ncoffee cup\nhappy night\nlove above the jar\n";

TEST_F(PanesInStepTest, FindTakesTheOtherPaneToTheMatch) {
    ShowAndDraw();
    Load(kOriginal, kParody);
    Click(w->ParodyEditor(), 2);
    ExpectInStep(0, "a click");
    w->OpenFindBar(false);
    w->FindBarWidget()->FindField()->value("jar");
    w->FindBarWidget()->Act(FindBar::kNext);
    ASSERT_TRUE(w->ParodyEditor()->IsTextSelected());
    ExpectInStep(3, "Find");
    w->FindBarWidget()->FindField()->value("sunny");
    w->FindBarWidget()->Act(FindBar::kNext);
    ExpectInStep(0, "Find wrapping to the top");
}

TEST_F(PanesInStepTest, UndoFromTheMenuBarAfterReplaceAllTakesBothPanesAlong) {
    ShowAndDraw();
    Load(kOriginal, kParody);
    Click(w->ParodyEditor(), RowStart(w->ParodyEditor(), 3) + 2);
    ExpectInStep(3, "a click");
    w->OpenFindBar(true);
    w->FindBarWidget()->FindField()->value("day");
    w->FindBarWidget()->ReplaceField()->value("cup");
    w->FindBarWidget()->Act(FindBar::kReplaceAll);
    ExpectInStep(0, "Replace All");
    Click(w->ParodyEditor(), RowStart(w->ParodyEditor(), 2) + 2);
    ExpectInStep(2, "a click");
    RunMenuItem("&Undo");
    ASSERT_EQ(kParody, Text(w->ParodyEditor()));
    ExpectInStep(0, "Edit > Undo");
    Click(w->ParodyEditor(), RowStart(w->ParodyEditor(), 2) + 2);
    RunMenuItem("&Redo");
    ExpectInStep(0, "Edit > Redo");
    Click(w->ParodyEditor(), RowStart(w->ParodyEditor(), 2) + 2);
    Key(w->ParodyEditor(), 'z', FL_CTRL);
    ExpectInStep(0, "Ctrl+Z");

    // Replace in the find bar: the match replaced, then the next one found.
    w->FindBarWidget()->FindField()->value("love");
    w->FindBarWidget()->ReplaceField()->value("hug");
    Click(w->ParodyEditor(), 1);
    w->FindBarWidget()->Act(FindBar::kNext);
    ExpectInStep(3, "Find");
    w->FindBarWidget()->Act(FindBar::kReplace);
    ExpectInStep(3, "Replace");
}

TEST_F(PanesInStepTest, ADropAndARhymeReplaceTakeTheOtherPaneAlong) {
    ShowAndDraw();
    Load(kOriginal, kParody);
    // Text dropped into the other pane: its cursor ends in the drop's row,
    // and the pane the text came from follows.
    Click(w->OriginalEditor(), 2);
    ExpectInStep(0, "a click");
    Character* target = w->ParodyEditor()->GetChar(RowStart(w->ParodyEditor(), 2) + 4);
    Fl::e_x = w->ParodyEditor()->x() + target->mX + target->mWidth - 1;
    Fl::e_y = w->ParodyEditor()->y() + w->ParodyEditor()->RowOffset(target->mLine) + target->mY - 5;
    for (int event : {FL_DND_ENTER, FL_DND_DRAG, FL_DND_RELEASE}) w->ParodyEditor()->handle(event);
    Fl::e_text = const_cast<char*>(" day");
    Fl::e_length = 4;
    w->ParodyEditor()->handle(FL_PASTE);
    Fl::e_text = const_cast<char*>("");
    Fl::e_length = 0;
    EXPECT_EQ(0u, Text(w->ParodyEditor()).find("sunny day\ncoffee cup\nhappy day night\n")) << Text(w->ParodyEditor());
    ExpectInStep(2, "a drop");

    // A rhyme put in place of a selection over three lines: the cursor
    // ends on the first of them.
    Click(w->ParodyEditor(), RowStart(w->ParodyEditor(), 3) + 2);
    ExpectInStep(3, "a click");
    w->ParodyEditor()->SelectText(RowStart(w->ParodyEditor(), 1) + 7, RowStart(w->ParodyEditor(), 3) + 3);
    w->TopRhymes()->AddText("glove\n");
    w->TopRhymes()->SelectText(0, 4);
    w->ReplaceWithRhyme(w->TopRhymes());
    EXPECT_EQ(0u, Text(w->ParodyEditor()).find("sunny day\ncoffee glove above the jar\n")) << Text(w->ParodyEditor());
    ExpectInStep(1, "a rhyme Replace");
}

// A parody shorter than the original: the parody's cursor stays where it
// was, and neither pane gets a blank row under the parody's line. The
// example with parody lines 5 to 12 deleted, and a new song whose parody
// is still empty while the original is typed.
TEST_F(PanesInStepTest, AShorterPaneGainsNoBlankRows) {
    ShowAndDraw();
    const std::string example = std::string(QUORVA_SOURCE_DIR) + "/examples/twinkle-coffee-cup.txt";
    w->OpenFile(example.c_str());
    Fl_RichTextEditor* parody = w->ParodyEditor();
    Click(parody, RowStart(parody, 4));
    parody->SelectText(RowStart(parody, 4), RowStart(parody, 12) - 1);
    Key(parody, FL_Delete);
    ASSERT_EQ(5, parody->mRows.RowCount(parody->mpFirstChar));
    Click(w->OriginalEditor(), RowStart(w->OriginalEditor(), 11) + 3);
    EXPECT_EQ("row 11, styled 11, room 11", Pane(w->OriginalEditor()));
    EXPECT_EQ("row 4, styled, room 11", Pane(parody)) << "no colours, band or room on a row not level";
    EXPECT_FALSE(parody->mRowHighlighting) << "no row colour either";
    Click(parody, 2);
    ExpectInStep(0, "a click in the parody");
    EXPECT_TRUE(parody->mRowHighlighting);

    mDesktop.choices.push_back(2);  // Don't Save
    w->NewFile();
    Fl_RichTextEditor* original = w->OriginalEditor();
    w->HandleFocusChange(original);
    Type(original, "happy day\nlove of the sky\nup above\n");
    EXPECT_EQ("row 3, styled, room 3", Pane(original)) << "an empty line typed at";
    EXPECT_EQ("row 0, styled, room 3", Pane(parody));
    Type(original, "happy");
    EXPECT_EQ("row 3, styled 3, room 3", Pane(original));
    EXPECT_EQ("row 0, styled, room 3", Pane(parody));
}

}  // namespace
