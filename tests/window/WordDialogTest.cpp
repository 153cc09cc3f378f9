// Words the program does not know: their marks, and the "Syllables of
// 'WORD'" dialog that teaches the program a division through the user's
// own word list.
#include "AppTestSupport.h"
#include "Snapshot.h"
#include "SongMeter.h"
#include "WordSyllablesDialog.h"

#include <FL/Fl.H>

#include <fstream>
#include <sstream>

namespace {

using WordDialogTest = AppTest;

// A file that cannot be opened gives "", the same as an empty one, so the bad-input cases below
// hold whether the user's list is missing or empty.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WordDialogTest, UnknownWordsAreMarkedWithADottedLine) {
    Load("happy zibbleflorp day", "love");
    const LineAnalysis& line = w->Meter()->Analysis().Line(SongAnalysis::ORIGINAL, 0);
    ASSERT_EQ(std::vector<std::string>({"zibbleflorp"}), line.unknown);
    ShowAndDraw();
    Snapshot shot(w);
    Fl_RichTextEditor* e = w->OriginalEditor();
    // Positions count from 0: "happy " takes 0 to 5, so z is at 6; the word ends at 16, the blank
    // is 17 and d is at 18.
    Character* z = e->GetChar(6);
    Character* d = e->GetChar(18);
    const int underline = e->y() + z->mY + 3;
    const Fl_Color mark = fl_rgb_color(200, 90, 0);
    // The mark's colour is counted in a thin band around the expected underline, ending short of
    // the next word. The same band under "happy" must hold none, so a line drawn under the whole
    // row would fail.
    EXPECT_GT(shot.Count(e->x() + z->mX, underline - 1, e->x() + d->mX - 8, underline + 2, mark), 20);
    EXPECT_EQ(0, shot.Count(e->x() + e->mLeftMargin, underline - 1, e->x() + z->mX - 2, underline + 2, mark))
        << "a known word has no mark";
}

// The word lists spell in ASCII and lookups fold accents: the dialog is
// offered the whole accented word, folded, never the letters before an accent.
TEST_F(WordDialogTest, AnAccentedWordIsOfferedWholeWithoutItsAccents) {
    Load("un caf\u00e9 na\u00efve \u0153uvre", "love");
    // Positions count characters, not UTF-8 bytes: 6 is the accented e of the second word, 10 the
    // accented i of the third, and 15 the u after the ligature, which folds to two letters.
    const struct {
        int position;
        const char* word;
    } cases[] = {{4, "cafe"}, {6, "cafe"}, {10, "naive"}, {15, "oeuvre"}};
    for (const auto& c : cases) {
        PlaceCursor(w->OriginalEditor(), c.position);
        EXPECT_EQ(c.word, w->WordAt(w->OriginalEditor(), -1, -1)) << c.position;
    }
}

TEST_F(WordDialogTest, TheDialogSavesAWordToTheUserListAndBadInputChangesNothing) {
    Load("happy zibbleflorp", "love");
    PlaceCursor(w->OriginalEditor(), 8);  // inside "zibbleflorp"
    EXPECT_EQ("zibbleflorp", w->WordAt(w->OriginalEditor(), -1, -1));
    w->OpenWordDialog("zibbleflorp");
    WordSyllablesDialog* dialog = w->mpWordDialog.get();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->shown());
    EXPECT_STREQ("Syllables of 'zibbleflorp'", dialog->label());
    EXPECT_EQ("zib.blef.lorp", std::string(dialog->mpDivision->value())) << "the fall-back rule's guess";
    const std::string listPath = MainAppWindow::UserWordsPath();

    struct Bad {
        const char* division;
        int stressed;
        const char* message;
    } bad[] = {
        {"...", 1, "no letters"},
        {"zib..bleflorp", 1, "Every syllable needs letters"},
        {"zib.ble.flap", 1, "does not spell"},
        {"zib.ble.florp", 4, "1 to 3"},
    };
    // Each row breaks one rule: no letters at all, an empty syllable, letters other than the
    // word's, a stress beyond its three syllables. The same open dialog takes them in turn, so a
    // refused save must leave the dialog usable and both dictionary and file untouched.
    for (const Bad& b : bad) {
        dialog->mpDivision->value(b.division);
        dialog->mpStressed->value(b.stressed);
        dialog->mpSaveButton->do_callback();
        EXPECT_TRUE(dialog->shown()) << b.division;
        EXPECT_NE(std::string::npos, dialog->Message().find(b.message)) << dialog->Message();
        EXPECT_EQ(FL_RED, dialog->mpMessageBox->labelcolor());
        EXPECT_FALSE(w->mSyllableDictionary.IsListed("zibbleflorp")) << b.division;
        EXPECT_EQ("", FileText(listPath)) << b.division;
    }

    dialog->mpDivision->value("zibb.le.flo.rp");
    dialog->mpStressed->value(3);
    dialog->mpSaveButton->do_callback();
    EXPECT_FALSE(dialog->shown());
    // The dialog counts the stressed syllable from 1, the file from 0: 3 is stored as 2.
    EXPECT_EQ("zibbleflorp zibb.le.flo.rp 2\n", FileText(listPath));
    const LineAnalysis& line = w->Meter()->Analysis().Line(SongAnalysis::ORIGINAL, 0);
    // hap.py gives 2 and zibb.le.flo.rp gives 4, so 6, without the lyrics being typed again.
    EXPECT_EQ(6, line.syllables) << "the gutter counts with the new division";
    EXPECT_TRUE(line.unknown.empty());
    EXPECT_EQ(6, w->mOriginalLine.mNumSyllables) << "the current line is styled with it too";

    // A known word: the user's division overrides the shipped one.
    w->OpenWordDialog("happy");
    EXPECT_EQ("hap.py", std::string(w->mpWordDialog->mpDivision->value()));
    w->mpWordDialog->mpDivision->value("ha.p.py");
    w->mpWordDialog->mpStressed->value(2);
    EXPECT_TRUE(w->mpWordDialog->Save());
    // ha.p.py counts 3 where hap.py counted 2: 3 + 4 = 7.
    EXPECT_EQ(7, w->Meter()->Analysis().Line(SongAnalysis::ORIGINAL, 0).syllables);

    // After a restart the words are still known.
    w->hide();
    // The new window is built before reset destroys the old one, so the words must already be in
    // the file from the saves, not written when a window goes.
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    int starts[16], count = 0, accent = -1;
    w->mSyllableDictionary.GetSyllableDivisions("happy", starts, count, accent);
    EXPECT_EQ(3, count);
    EXPECT_EQ(1, accent);
    EXPECT_TRUE(w->mSyllableDictionary.IsListed("zibbleflorp"));
}

// The stressed syllable typed into the field, without Enter or the arrows,
// is the one saved (the spinner had not taken it yet: stress 0 was saved).
TEST_F(WordDialogTest, SaveTakesTheStressTheFieldShows) {
    Load("happy zibbleflorp", "love");
    w->OpenWordDialog("zibbleflorp");
    WordSyllablesDialog* dialog = w->mpWordDialog.get();
    ASSERT_NE(nullptr, dialog);
    dialog->mpDivision->value("zib.ble.florp");
    dialog->mpStressed->value(1);
    Fl_Input* field = static_cast<Fl_Input*>(dialog->mpStressed->child(0));
    // FLTK sends a key to the focused widget, which reads the key, state and text from the Fl::e_
    // fields, so all of these are set before the event is handled.
    Fl::focus(field);
    field->position(0, field->size());  // all of it selected: typing replaces it
    Fl::e_keysym = '2';
    Fl::e_state = 0;
    Fl::e_text = const_cast<char*>("2");
    Fl::e_length = 1;
    Fl::handle(FL_KEYBOARD, dialog);
    ASSERT_STREQ("2", field->value());
    // The callback is called directly, so the focus never leaves the field. The typed 2 is stored
    // as 1; the spinner's earlier 1 would have been stored as 0.
    dialog->mpSaveButton->do_callback();
    EXPECT_FALSE(dialog->shown()) << dialog->Message();
    EXPECT_EQ("zibbleflorp zib.ble.florp 1\n", FileText(MainAppWindow::UserWordsPath()));
}

TEST_F(WordDialogTest, ADamagedUserListLineIsSkippedWithAMessage) {
    const std::string listPath = MainAppWindow::UserWordsPath();
    // Opening an output stream creates no folders, so the list's folder has to be made first.
    std::string folder = listPath.substr(0, listPath.rfind('/'));
    (void)!system(("mkdir -p '" + folder + "'").c_str());
    // Three syllables allow a stress of 0 to 2, so 7 is out of range. The good second line shows
    // that reading goes on past a bad one.
    std::ofstream(listPath) << "zibbleflorp zib.ble.florp 7\nflorp flo.rp 1\n";
    w->hide();
    mWindow.reset();
    // Capturing starts before the window is built, because its constructor reads the list and
    // reports the bad line.
    testing::internal::CaptureStderr();
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("skipping line 1")) << err;
    EXPECT_FALSE(w->mSyllableDictionary.IsListed("zibbleflorp"));
    EXPECT_TRUE(w->mSyllableDictionary.IsListed("florp"));
}

}  // namespace
