// The document commands: New, Open, Save, Save As, Exit, the prompts and the
// lyrics file on disk.
#include "AppTestSupport.h"
#include "ConfigFile.h"
#include "RecoveryStore.h"

#include <sys/stat.h>

namespace {

const char kUnsaved[] = "The current file has not been saved.\nWould you like to save it now?";
const char kOverwrite[] = "That filename already exists. Overwrite?";
enum { kCancel = 0, kSave = 1, kDontSave = 2 };
enum { kNo = 0, kYes = 1 };

using DocumentTest = AppTest;

TEST_F(DocumentTest, TitleFollowsTheDocumentState) {
    EXPECT_EQ("Quorva 2.0.1", Title());
    Type(w->ParodyEditor(), "la");
    EXPECT_EQ("Quorva 2.0.1 - unnamed*", Title());

    mDesktop.files.push_back(mFolder / "song.txt");
    EXPECT_EQ(0, w->SaveFile());
    EXPECT_EQ("Quorva 2.0.1 - " + (mFolder / "song.txt"), Title());
    EXPECT_FALSE(w->Doc().Changed());

    Type(w->OriginalEditor(), "x");
    EXPECT_EQ("Quorva 2.0.1 - " + (mFolder / "song.txt") + "*", Title());
    Type(w->OriginalEditor(), "yz");
    EXPECT_EQ("Quorva 2.0.1 - " + (mFolder / "song.txt") + "*", Title());

    mDesktop.choices.push_back(kDontSave);
    w->NewFile();
    EXPECT_EQ("Quorva 2.0.1 - unnamed", Title());
    EXPECT_EQ("", Text(w->OriginalEditor()));
    EXPECT_EQ("", Text(w->ParodyEditor()));
}

// Undoing back to the saved text left the "*" in the title, and Ctrl+A,
// which changes nothing, put one there.
TEST_F(DocumentTest, UndoBackToTheSavedTextOrSelectingAllLeavesTheDocumentUnchanged) {
    Load("la la", "da da");
    const std::string saved = Title();
    ASSERT_EQ(std::string::npos, saved.find('*'));
    Key(w->OriginalEditor(), 'a', FL_CTRL, "\x01");
    EXPECT_EQ(saved, Title()) << "Ctrl+A";
    Key(w->OriginalEditor(), FL_End, FL_CTRL);

    Type(w->OriginalEditor(), " la");
    Type(w->ParodyEditor(), "x");
    EXPECT_EQ(saved + "*", Title());
    Key(w->OriginalEditor(), 'z', FL_CTRL, "\x1a");
    EXPECT_EQ(saved + "*", Title()) << "the parody pane still holds its change";
    Key(w->ParodyEditor(), 'z', FL_CTRL, "\x1a");
    EXPECT_EQ(saved, Title());
    EXPECT_FALSE(w->Doc().Changed());
    Key(w->ParodyEditor(), 'y', FL_CTRL, "\x19");
    EXPECT_EQ(saved + "*", Title());

    // After a save the save point moves: undoing past it is a change again.
    mDesktop.choices.push_back(kYes);
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ(saved, Title());
    Key(w->ParodyEditor(), 'z', FL_CTRL, "\x1a");
    EXPECT_EQ(saved + "*", Title());
    Key(w->ParodyEditor(), 'y', FL_CTRL, "\x19");
    EXPECT_EQ(saved, Title());
}

TEST_F(DocumentTest, SaveWritesBothPanesAndOpenGivesThemBackExactly) {
    Type(w->OriginalEditor(), "a");
    Type(w->ParodyEditor(), "b");
    mDesktop.files.push_back(mFolder / "ab.txt");
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ("<ORIGINAL>\na\n</ORIGINAL>\n<PARODY>\nb\n</PARODY>\n", ReadBytes(mFolder / "ab.txt"));
    EXPECT_EQ(std::vector<std::string>{"Save file as?"}, mDesktop.chooserTitles);

    // Open and save again, many times: the texts never grow.
    const std::string path = mFolder / "ab.txt";
    for (int cycle = 0; cycle < 3; cycle++) {
        w->OpenFile(path.c_str());
        EXPECT_EQ("a", Text(w->OriginalEditor()));
        EXPECT_EQ("b", Text(w->ParodyEditor()));
        w->Doc().SetChanged(true);
        ASSERT_EQ(0, w->SaveFile());
    }
    EXPECT_EQ("<ORIGINAL>\na\n</ORIGINAL>\n<PARODY>\nb\n</PARODY>\n", ReadBytes(path));
}

TEST_F(DocumentTest, OpenKeepsLinesThatBeginWithALessThanSign) {
    const std::string path = mFolder.Put("song.txt",
                                         "<ORIGINAL> by someone\n<chorus>\nline\n</ORIGINAL>\n"
                                         "<PARODY>\n <indented\n</PARODY>\n");
    w->OpenFile(path.c_str());
    EXPECT_EQ("<chorus>\nline", Text(w->OriginalEditor()));
    EXPECT_EQ(" <indented", Text(w->ParodyEditor()));
    EXPECT_EQ("Quorva 2.0.1 - " + path, Title());
    EXPECT_FALSE(w->Doc().Changed());
    ASSERT_EQ(1, w->mRecentFiles.mCount);
    EXPECT_STREQ(path.c_str(), w->mRecentFiles.mpItems[0]);
}

TEST_F(DocumentTest, OpenWithOnlyAParodySection) {
    const std::string path = mFolder.Put("song.txt", "<PARODY>\nonly\n</PARODY>\n");
    w->OpenFile(path.c_str());
    EXPECT_EQ("", Text(w->OriginalEditor()));
    EXPECT_EQ("only", Text(w->ParodyEditor()));
}

TEST_F(DocumentTest, OpeningAnUnreadableFileSaysWhy) {
    w->OpenFile((mFolder / "gone.txt").c_str());
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ("Error -- could not open file.\n" + (mFolder / "gone.txt") + "\nNo such file or directory",
              mDesktop.alerts[0]);
    EXPECT_EQ("Quorva 2.0.1", Title()) << "the window is as it was";
    EXPECT_EQ(0, w->mRecentFiles.mCount);
}

// A file given on the command line that does not exist: an empty document
// under its name, an alert naming it, and the first Save creates it.
TEST_F(DocumentTest, AMissingFileFromTheCommandLineIsCreatedOnSave) {
    const std::string path = mFolder / "new song.txt";
    w->OpenFromCommandLine(path.c_str());
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ("The file " + path + " does not exist.\nIt will be created when you save.", mDesktop.alerts[0]);
    EXPECT_EQ("Quorva 2.0.1 - " + path, Title());
    EXPECT_EQ("", Text(w->OriginalEditor()) + Text(w->ParodyEditor()));

    Type(w->ParodyEditor(), "la");
    EXPECT_EQ(0, w->SaveFile());
    EXPECT_TRUE(mDesktop.chooserTitles.empty()) << "saved under the given name, no chooser";
    EXPECT_EQ("<ORIGINAL>\n\n</ORIGINAL>\n<PARODY>\nla\n</PARODY>\n", ReadBytes(path));
}

TEST_F(DocumentTest, AnExistingOrUnreadableFileFromTheCommandLineOpensAsBefore) {
    const std::string song = mFolder.Put("song.txt", "<ORIGINAL>\nx\n</ORIGINAL>\n");
    w->OpenFromCommandLine(song.c_str());
    EXPECT_TRUE(mDesktop.alerts.empty());
    EXPECT_EQ("x", Text(w->OriginalEditor()));
    EXPECT_EQ("Quorva 2.0.1 - " + song, Title());

    // A folder in the way is not a missing file: the open fails as before,
    // and the song open until then stays.
    const std::string inFile = song + "/below.txt";
    w->OpenFromCommandLine(inFile.c_str());
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ(0u, mDesktop.alerts[0].rfind("Error -- could not open file.", 0)) << mDesktop.alerts[0];
    EXPECT_EQ("Quorva 2.0.1 - " + song, Title());
    EXPECT_EQ("x", Text(w->OriginalEditor()));
}

// The song goes only once another file has been read: "Don't Save" followed
// by a cancelled chooser or a file that cannot be read keeps the song, its
// name, its changed mark and its recovery copy.
TEST_F(DocumentTest, ACancelledOrFailedOpenKeepsTheSongAndItsRecoveryCopy) {
    const std::string song = mFolder.Put("song.txt", "<ORIGINAL>\nx\n</ORIGINAL>\n");
    w->OpenFile(song.c_str());
    Type(w->OriginalEditor(), "draft ");
    w->WriteRecoveryCopy();
    const std::string copy = w->Recovery().CopyPath();
    ASSERT_NE("<missing>", ReadBytes(copy));

    struct Attempt {
        const char* what;
        std::string chosen;  // "" cancels the chooser
    };
    const Attempt attempts[] = {
        {"cancelled chooser", ""},
        {"missing file", mFolder / "gone.txt"},
        {"a folder", mFolder.Path()},
    };
    for (const Attempt& attempt : attempts) {
        mDesktop.choices.push_back(kDontSave);
        mDesktop.files.push_back(attempt.chosen);
        w->OpenFile(nullptr);
        EXPECT_EQ("draft x", Text(w->OriginalEditor())) << attempt.what;
        EXPECT_EQ("Quorva 2.0.1 - " + song + "*", Title()) << attempt.what;
        EXPECT_TRUE(w->Doc().Changed()) << attempt.what;
        EXPECT_NE("<missing>", ReadBytes(copy)) << attempt.what;
    }
    EXPECT_EQ(2u, mDesktop.alerts.size());

    // A file that is read replaces the song, and the copy goes with it.
    const std::string other = mFolder.Put("other.txt", "<ORIGINAL>\ny\n</ORIGINAL>\n");
    mDesktop.choices.push_back(kDontSave);
    mDesktop.files.push_back(other);
    w->OpenFile(nullptr);
    EXPECT_EQ("y", Text(w->OriginalEditor()));
    EXPECT_EQ("Quorva 2.0.1 - " + other, Title());
    EXPECT_EQ("<missing>", ReadBytes(copy));
}

TEST_F(DocumentTest, OpeningAnEmptyFileKeepsItsName) {
    const std::string path = mFolder.Put("empty.txt", "");
    w->OpenFile(path.c_str());
    EXPECT_TRUE(mDesktop.alerts.empty());
    EXPECT_STREQ(path.c_str(), w->Doc().FileName().c_str());
    EXPECT_EQ("Quorva 2.0.1 - " + path, Title());
}

TEST_F(DocumentTest, SaveOfAnUnchangedNamedDocumentWritesNothing) {
    const std::string path = mFolder.Put("song.txt", "<ORIGINAL>\nx\n</ORIGINAL>\n");
    w->OpenFile(path.c_str());
    mFolder.Put("song.txt", "changed behind our back");
    EXPECT_EQ(1, w->SaveFile());
    EXPECT_EQ("changed behind our back", ReadBytes(path));
    EXPECT_TRUE(mDesktop.alerts.empty());
    EXPECT_TRUE(mDesktop.chooserTitles.empty());
}

TEST_F(DocumentTest, DecliningToOverwriteKeepsTheDocumentUnnamedAndOutOfTheRecentList) {
    const std::string path = mFolder.Put("taken.txt", "keep me");
    Type(w->OriginalEditor(), "new");
    mDesktop.files.push_back(path);
    mDesktop.choices.push_back(kNo);
    EXPECT_EQ(1, w->SaveFile());
    EXPECT_EQ(std::vector<std::string>{kOverwrite}, mDesktop.questions);
    EXPECT_EQ("keep me", ReadBytes(path));
    EXPECT_EQ("", w->Doc().FileName());
    EXPECT_EQ(0, w->mRecentFiles.mCount);
}

// Save As, "No" to overwriting, then cancelling the chooser: the declined
// file must not become the document's name, or the next Save would write it.
TEST_F(DocumentTest, SaveAsDeclinedThenCancelledDoesNotAdoptTheName) {
    const std::string mine = mFolder / "mine.txt";
    Type(w->OriginalEditor(), "x");
    mDesktop.files.push_back(mine);
    ASSERT_EQ(0, w->SaveFile());

    const std::string other = mFolder.Put("other.txt", "someone else's song");
    Type(w->OriginalEditor(), "y");
    mDesktop.files = {other, ""};
    mDesktop.choices.push_back(kNo);
    EXPECT_EQ(1, w->SaveAs());
    EXPECT_STREQ(mine.c_str(), w->Doc().FileName().c_str());
    EXPECT_EQ("Quorva 2.0.1 - " + mine + "*", Title());

    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ("someone else's song", ReadBytes(other));
    EXPECT_EQ("<ORIGINAL>\nxy\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n", ReadBytes(mine));
}

TEST_F(DocumentTest, SaveAsAsksAgainAfterNoAndWritesEvenWhenUnchanged) {
    const std::string taken = mFolder.Put("taken.txt", "old");
    const std::string fresh = mFolder / "fresh.txt";
    mDesktop.files = {taken, fresh};
    mDesktop.choices.push_back(kNo);
    EXPECT_EQ(0, w->SaveAs());
    EXPECT_EQ(2u, mDesktop.chooserTitles.size());
    EXPECT_EQ("old", ReadBytes(taken));
    EXPECT_EQ("<ORIGINAL>\n\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n", ReadBytes(fresh));
    EXPECT_EQ("Quorva 2.0.1 - " + fresh, Title());

    mDesktop.files = {taken};
    mDesktop.choices.push_back(kYes);
    EXPECT_EQ(0, w->SaveAs());
    EXPECT_EQ("<ORIGINAL>\n\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n", ReadBytes(taken));
}

TEST_F(DocumentTest, AFailedSaveSaysWhyAndKeepsTheDocumentChanged) {
    Type(w->OriginalEditor(), "words");
    mDesktop.files.push_back("/dev/full");
    mDesktop.choices.push_back(kYes);  // /dev/full exists
    EXPECT_EQ(1, w->SaveFile());
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ("Error -- could not save file.\n/dev/full\nnot a regular file (a device)", mDesktop.alerts[0]);
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ("Quorva 2.0.1 - /dev/full*", Title());

    mDesktop.files.push_back(mFolder / "no/such/folder.txt");
    EXPECT_EQ(1, w->SaveAs());
    EXPECT_EQ(2u, mDesktop.alerts.size());
    EXPECT_TRUE(w->Doc().Changed());
}

TEST_F(DocumentTest, PromptAnswersDecideWhetherTheCommandGoesOn) {
    Type(w->OriginalEditor(), "draft");

    // Cancel: nothing changes and no chooser is shown.
    mDesktop.choices.push_back(kCancel);
    w->OpenFile(nullptr);
    EXPECT_EQ(std::vector<std::string>{kUnsaved}, mDesktop.questions);
    EXPECT_TRUE(mDesktop.chooserTitles.empty());
    EXPECT_EQ("draft", Text(w->OriginalEditor()));

    // Save, but the chooser is cancelled: the command stops.
    mDesktop.choices.push_back(kSave);
    mDesktop.files.push_back("");
    w->NewFile();
    EXPECT_EQ("draft", Text(w->OriginalEditor()));
    EXPECT_TRUE(w->Doc().Changed());

    // Don't Save, then cancel the chooser: nothing was opened, so the draft stays.
    mDesktop.choices.push_back(kDontSave);
    mDesktop.files.push_back("");
    w->OpenFile(nullptr);
    EXPECT_EQ("draft", Text(w->OriginalEditor()));
    EXPECT_EQ("Quorva 2.0.1 - unnamed*", Title());

    // The chooser for saving is the one in which a new name can be typed.
    EXPECT_EQ((std::vector<std::string>{"Save file as?", "Open file?"}), mDesktop.chooserTitles);
    EXPECT_EQ((std::vector<bool>{true, false}), mDesktop.choosersForSaving);
}

TEST_F(DocumentTest, ExitAsksSavesTheConfigurationAndEnds) {
    Type(w->OriginalEditor(), "draft");
    mDesktop.choices.push_back(kSave);
    mDesktop.files.push_back("");  // Save cancelled in the chooser
    w->HandleExit();
    EXPECT_EQ(0, mDesktop.exits);

    mDesktop.choices.push_back(kDontSave);
    MainAppWindow::fileExit_cb(w, w);
    EXPECT_EQ(1, mDesktop.exits);
    // The config folder did not exist; it is made on the way.
    EXPECT_NE("<missing>", ReadBytes(mFolder / "Quorva/config/config.dat"));
}

TEST_F(DocumentTest, ANewDocumentStartsWithoutAStaleSelection) {
    Type(w->OriginalEditor(), "some words");
    w->OriginalEditor()->SelectText(0, 3);
    mDesktop.choices.push_back(kDontSave);
    w->NewFile();
    EXPECT_FALSE(w->OriginalEditor()->IsTextSelected());
    Type(w->OriginalEditor(), "ab");
    EXPECT_EQ("ab", Text(w->OriginalEditor()));
}

}  // namespace
