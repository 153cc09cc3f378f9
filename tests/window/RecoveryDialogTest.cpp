// The list of recovery copies as the user sees it: clicks on its rows and
// buttons, the question before discarding, the folder, the answer.
#include "AppTestSupport.h"
#include "RecoveryDialog.h"
#include "RecoveryOffer.h"

#include <FL/Fl.H>

namespace {

// Each test clicks on a real, shown dialog over five copies in a temporary folder, three good and
// two damaged. The tests count on the damaged ones at rows 0 and 1, then song2, song1 and song0 at
// rows 2 to 4, newest first.
class RecoveryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; i++) {
            // A store of its own for each copy, gone at the end of the turn, so that all three are
            // left copies by the time mStore is made.
            RecoveryStore left(Folder());
            RecoveryFile::Copy copy;
            copy.documentName = mTemp / ("song" + std::to_string(i) + ".txt");
            copy.savedAt = 1765790000 + i;
            std::string error;
            ASSERT_TRUE(left.Write(copy, error)) << error;
        }
        for (const char* name : {"copy-1-1-1.lyrics", "copy-1-1-2.lyrics"})
            mTemp.Put(std::string("recovery/") + name, "junk");
        mStore.reset(new RecoveryStore(Folder()));
        mOffer.reset(new RecoveryOffer(*mStore));
        mDialog.reset(new RecoveryDialog(*mOffer, mDesktop));
        mDialog->show();
        while (!mDialog->shown() || !mDialog->visible()) Fl::wait(0.05);
        for (int i = 0; i < 10; i++) Fl::wait(0.01);
        Fl::flush();
    }
    // Also runs when an ASSERT stopped SetUp early, so mDialog may still be null here.
    void TearDown() override {
        if (mDialog) mDialog->hide();
        mDialog.reset();
        Fl::wait(0.01);
    }
    std::string Folder() const { return mTemp / "recovery"; }
    // Counts through a new store, so the number comes from the folder and not from what the dialog
    // remembers; damaged copies count too.
    size_t CopiesOnDisk() const {
        RecoveryStore store(Folder());
        return store.FindLeftCopies().size();
    }

    // A left click at a point of the dialog, as the window system gives it.
    void ClickAt(int x, int y) {
        // Fl::handle takes the position and button from these globals, so they must be set before
        // the push.
        Fl::e_x = x;
        Fl::e_y = y;
        Fl::e_x_root = mDialog->x_root() + x;
        Fl::e_y_root = mDialog->y_root() + y;
        Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
        Fl::e_clicks = 0;
        Fl::e_state = FL_BUTTON1;
        Fl::handle(FL_PUSH, mDialog.get());
        Fl::e_state = 0;
        // The button's callback runs inside this call, so its effects can be checked as soon as
        // ClickAt returns.
        Fl::handle(FL_RELEASE, mDialog.get());
        Fl::flush();
    }
    void Click(Fl_Widget* widget) { ClickAt(widget->x() + widget->w() / 2, widget->y() + widget->h() / 2); }
    // A click on a row of the list, from 0.
    void ClickRow(int row) {
        // The list finds a row only once it has been drawn.
        mDialog->redraw();
        Fl::flush();
        for (int i = 0; i < 100 && mDialog->damage(); i++) Fl::wait(0.02);
        // With a text size of 14 a row is 18 pixels high, and row 3 is clicked at 3 + 54 + 9 = 66
        // pixels below the list's top. This holds only while the list is not scrolled.
        int rowHeight = mDialog->mpList->textsize() + 4;  // a line of the browser
        ClickAt(mDialog->mpList->x() + 40, mDialog->mpList->y() + 3 + row * rowHeight + rowHeight / 2);
    }

    // Members are destroyed in reverse order: the dialog before the offer and store it was built
    // on, and the folder last.
    TempFolder mTemp;
    ScriptedDesktop mDesktop;
    std::unique_ptr<RecoveryStore> mStore;
    std::unique_ptr<RecoveryOffer> mOffer;
    std::unique_ptr<RecoveryDialog> mDialog;
};

TEST_F(RecoveryDialogTest, DamagedCopiesAreDiscardedAfterAQuestion) {
    ASSERT_EQ(5, mDialog->mpList->size());
    EXPECT_EQ(0u, std::string(mDialog->mpIntro->label()).find("5 copies of unsaved changes"));
    EXPECT_EQ(std::vector<size_t>{0}, mDialog->Selected()) << "the newest is selected";

    Click(mDialog->mpSelectDamagedButton);
    EXPECT_EQ((std::vector<size_t>{0, 1}), mDialog->Selected());
    EXPECT_FALSE(mDialog->mpRecoverButton->active()) << "a damaged copy cannot be recovered";

    mDesktop.choices = {0, 1};  // "Cancel", then "Discard"
    Click(mDialog->mpDiscardButton);
    ASSERT_EQ(1u, mDesktop.questions.size());
    EXPECT_EQ("Discard 2 copies? The unsaved changes in them are lost.", mDesktop.questions[0]);
    EXPECT_EQ(5u, CopiesOnDisk());
    // The cancelled question left both rows selected, so the same click asks again and now takes
    // the answer 1.
    Click(mDialog->mpDiscardButton);
    EXPECT_EQ(3u, CopiesOnDisk());
    EXPECT_EQ(3, mDialog->mpList->size());
    EXPECT_EQ("<missing>", ReadBytes(Folder() + "/copy-1-1-1.lyrics"));
    EXPECT_TRUE(mDialog->shown());
    EXPECT_EQ(0u, std::string(mDialog->mpIntro->label()).find("3 copies"));
}

TEST_F(RecoveryDialogTest, OneClickedRowIsRecovered) {
    ClickRow(3);
    EXPECT_EQ(std::vector<size_t>{3}, mDialog->Selected());
    ASSERT_TRUE(mDialog->mpRecoverButton->active());
    Click(mDialog->mpRecoverButton);
    EXPECT_FALSE(mDialog->shown());
    // The answer is an index into Entries(); -1 means that nothing is to be recovered.
    ASSERT_EQ(3, mDialog->Chosen());
    EXPECT_EQ(mTemp / "song1.txt", mOffer->Entries()[3].copy.documentName);
    EXPECT_EQ(5u, CopiesOnDisk()) << "recovering is the window's work";
}

TEST_F(RecoveryDialogTest, TheFolderOpensAndKeepAllKeepsEveryCopy) {
    Click(mDialog->mpFolderButton);
    EXPECT_EQ(std::vector<std::string>{"file://" + Folder()}, mDesktop.openedUris);
    mDesktop.uriWorks = false;
    Click(mDialog->mpFolderButton);
    EXPECT_EQ("Could not open " + Folder() + ": no browser found", mDialog->Message());

    Click(mDialog->mpKeepButton);
    EXPECT_FALSE(mDialog->shown());
    EXPECT_EQ(-1, mDialog->Chosen());
    EXPECT_EQ(5u, CopiesOnDisk());
    EXPECT_TRUE(mDesktop.questions.empty());
}

TEST_F(RecoveryDialogTest, DiscardingTheLastCopyEndsTheDialog) {
    // Browser lines count from 1, while Selected() and Chosen() count from 0.
    for (int i = 0; i < 5; i++) mDialog->mpList->select(i + 1);
    // Selecting from code runs no callback, so the buttons are brought up to date by hand.
    mDialog->UpdateButtons();
    mDesktop.choices = {1};
    Click(mDialog->mpDiscardButton);
    EXPECT_EQ(0u, CopiesOnDisk());
    EXPECT_FALSE(mDialog->shown());
    EXPECT_EQ(-1, mDialog->Chosen());
}

}  // namespace
