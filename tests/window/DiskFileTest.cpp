// The document's file on disk while the window has it: changes made by
// another program, read-only files, names given relative to a folder,
// empty and missing files, leftovers of a save that did not finish.
#include "AppTestSupport.h"
#include "PreviousVersion.h"
#include "RecoveryStore.h"
#include "SafeFileWriter.h"

#include <FL/Fl.H>

#include <algorithm>
#include <climits>
#include <ctime>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

const char kSong[] = "<ORIGINAL>\nhappy\n</ORIGINAL>\n<PARODY>\nsoggy\n</PARODY>\n";
enum { kCancel = 0, kReload = 1, kOverwrite = 2 };

std::string ChangedOnSave(const std::string& path) {
    return path +
           " has been changed by another program since it was opened.\n"
           "Overwrite it, or reload it (your changes are kept in a recovery copy)?";
}

class DiskFileTest : public AppTest {
protected:
    std::string mPath;

    // The song opened, with " birthday" typed after "happy".
    void OpenAndType() {
        mPath = mFolder.Put("song.txt", kSong);
        w->OpenFile(mPath.c_str());
        PlaceCursor(w->OriginalEditor(), 4);
        Type(w->OriginalEditor(), " birthday");
        ASSERT_TRUE(w->Doc().Changed());
    }
    std::vector<RecoveryStore::Found> LeftCopies() { return RecoveryStore().FindLeftCopies(); }
};

// Another program appends to the file, or another window saves over it (a
// new file in its place); Save asks, and each answer does what it says.
TEST_F(DiskFileTest, SaveAsksBeforeOverwritingAFileChangedOnDisk) {
    struct Case {
        const char* name;
        bool replace;  // another writer's new file, rather than an append
        int answer;
    };
    for (const Case& c : {Case{"cancel", false, kCancel}, Case{"overwrite", false, kOverwrite},
                          Case{"reload", false, kReload}, Case{"other window, overwrite", true, kOverwrite}}) {
        SCOPED_TRACE(c.name);
        mDesktop = ScriptedDesktop();
        OpenAndType();
        const std::string external = c.replace ? "<ORIGINAL>\nBBB\n</ORIGINAL>\n" : std::string(kSong) + "EXTERNAL\n";
        if (c.replace) {
            std::string error;
            ASSERT_TRUE(SafeFileWriter::Write(mPath.c_str(), external, error));
        } else {
            FILE* f = fopen(mPath.c_str(), "a");
            fputs("EXTERNAL\n", f);
            fclose(f);
        }
        mDesktop.choices.push_back(c.answer);
        const int result = w->SaveFile();
        ASSERT_EQ(std::vector<std::string>{ChangedOnSave(mPath)}, mDesktop.questions);
        if (c.answer == kOverwrite) {
            EXPECT_EQ(0, result);
            EXPECT_EQ("<ORIGINAL>\nhappy birthday\n</ORIGINAL>\n<PARODY>\nsoggy\n</PARODY>\n", ReadBytes(mPath));
            EXPECT_FALSE(w->Doc().Changed());
            // Saved: the next change and save ask nothing.
            Type(w->OriginalEditor(), "!");
            EXPECT_EQ(0, w->SaveFile());
            EXPECT_EQ(1u, mDesktop.questions.size());
        } else if (c.answer == kCancel) {
            EXPECT_EQ(1, result);
            EXPECT_EQ(external, ReadBytes(mPath));
            EXPECT_TRUE(w->Doc().Changed());
        } else {
            EXPECT_EQ(1, result);
            EXPECT_EQ(external, ReadBytes(mPath));
            EXPECT_EQ("happy", Text(w->OriginalEditor()));
            EXPECT_EQ("soggy", Text(w->ParodyEditor()));
            EXPECT_FALSE(w->Doc().Changed());
            // The typed changes wait in a recovery copy for the next start.
            std::vector<RecoveryStore::Found> left = LeftCopies();
            ASSERT_EQ(1u, left.size());
            EXPECT_EQ("happy birthday", left[0].copy.contents.original);
            EXPECT_EQ(mPath, left[0].copy.documentName);
            ASSERT_EQ(1u, mDesktop.messages.size());
            EXPECT_NE(std::string::npos, mDesktop.messages[0].find(left[0].path)) << mDesktop.messages[0];
            unlink(left[0].path.c_str());
        }
        mDesktop.choices = {2};  // Don't Save
        w->NewFile();
    }
}

// As in other editors, getting the focus back shows a change made meanwhile,
// once for each change.
TEST_F(DiskFileTest, TheFocusComingBackNoticesAChangeOnDisk) {
    mPath = mFolder.Put("song.txt", kSong);
    w->OpenFile(mPath.c_str());
    w->CheckDiskOnFocus();
    EXPECT_TRUE(mDesktop.questions.empty()) << "nothing changed";

    mFolder.Put("song.txt", "<ORIGINAL>\nnew words\n</ORIGINAL>\n");
    mDesktop.choices.push_back(0);  // Ignore
    w->handle(FL_FOCUS);
    Fl::wait(0.1);
    ASSERT_EQ(1u, mDesktop.questions.size());
    EXPECT_EQ(mPath + " has been changed by another program since it was opened.\nReload it?", mDesktop.questions[0]);
    w->CheckDiskOnFocus();
    EXPECT_EQ(1u, mDesktop.questions.size()) << "asked once for one change";

    FILE* f = fopen(mPath.c_str(), "a");
    fputs("more\n", f);
    fclose(f);
    mDesktop.choices.push_back(kReload);
    w->CheckDiskOnFocus();
    ASSERT_EQ(2u, mDesktop.questions.size());
    EXPECT_EQ("new words", Text(w->OriginalEditor()));
    EXPECT_FALSE(w->Doc().Changed());
    EXPECT_EQ(1u, mDesktop.messages.size()) << "the text shown before is kept, changed or not";
    for (const RecoveryStore::Found& left : LeftCopies()) unlink(left.path.c_str());
}

// An export once wrote the parody alone over the song, and Reload was the
// default answer of the question that followed: Enter threw the song away.
// Now no key press alone reloads, and a reload keeps what the window showed
// (changed or not) in a recovery copy offered at the next start.
TEST_F(DiskFileTest, ReloadIsNeverTheDefaultAndKeepsWhatTheWindowShowed) {
    mPath = mFolder.Put("song.txt", kSong);
    w->OpenFile(mPath.c_str());
    mFolder.Put("song.txt", "soggy\n");  // another program wrote over it
    mDesktop.choices = {kReload};
    w->CheckDiskOnFocus();
    EXPECT_EQ(std::vector<std::string>{"&Ignore"}, mDesktop.cautiousDefaults) << "Enter and Escape ignore the change";
    EXPECT_EQ("soggy\n", Text(w->OriginalEditor())) << "a file without tags is all original";
    std::vector<RecoveryStore::Found> left = LeftCopies();
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ("happy", left[0].copy.contents.original);
    EXPECT_EQ("soggy", left[0].copy.contents.parody);
    ASSERT_FALSE(mDesktop.messages.empty());
    EXPECT_NE(std::string::npos, mDesktop.messages.back().find(left[0].path)) << mDesktop.messages.back();
    unlink(left[0].path.c_str());

    // Saving over a changed file: Enter and Escape cancel.
    OpenAndType();
    mFolder.Put("song.txt", "changed again\n");
    mDesktop.choices = {kCancel};
    EXPECT_EQ(1, w->SaveFile());
    EXPECT_EQ((std::vector<std::string>{"&Ignore", "&Cancel"}), mDesktop.cautiousDefaults);
    mDesktop.choices = {2};  // Don't Save
    w->NewFile();
}

TEST_F(DiskFileTest, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
    OpenAndType();
    ASSERT_EQ(0, chmod(mPath.c_str(), 0444));
    const std::string question = mPath + " is read-only.\nSave anyway?";
    mDesktop.choices.push_back(0);
    EXPECT_EQ(1, w->SaveFile());
    EXPECT_EQ(std::vector<std::string>{question}, mDesktop.questions);
    EXPECT_EQ(kSong, ReadBytes(mPath));
    EXPECT_TRUE(w->Doc().Changed());

    mDesktop.choices.push_back(1);
    EXPECT_EQ(0, w->SaveFile());
    EXPECT_EQ("<ORIGINAL>\nhappy birthday\n</ORIGINAL>\n<PARODY>\nsoggy\n</PARODY>\n", ReadBytes(mPath));
    struct stat st;
    ASSERT_EQ(0, stat(mPath.c_str(), &st));
    EXPECT_EQ(0444u, st.st_mode & 07777) << "it stays read-only";

    // Save As onto a read-only file asks both questions.
    const std::string other = mFolder.Put("other.txt", "theirs");
    ASSERT_EQ(0, chmod(other.c_str(), 0444));
    mDesktop.files.push_back(other);
    mDesktop.choices = {1, 0};  // overwrite: yes; read-only: cancel
    EXPECT_EQ(1, w->SaveAs());
    EXPECT_EQ("theirs", ReadBytes(other));
}

// A name given relative to the current folder is kept as the full path:
// a recovery copy recovered from another folder names the same file.
TEST_F(DiskFileTest, NamesAreKeptAsFullPaths) {
    ASSERT_EQ(0, mkdir((mFolder / "r").c_str(), 0755));
    mFolder.Put("r/song.txt", kSong);
    char here[PATH_MAX];
    ASSERT_TRUE(getcwd(here, sizeof here));
    ASSERT_EQ(0, chdir(mFolder.Path().c_str()));
    w->OpenFromCommandLine("./r/../r//song.txt");
    ASSERT_EQ(0, chdir(here));
    const std::string full = mFolder / "r/song.txt";
    EXPECT_STREQ(full.c_str(), w->Doc().FileName().c_str());
    EXPECT_EQ("Quorva 2.0.1 - " + full, Title());
    ASSERT_EQ(1, w->mRecentFiles.mCount);
    EXPECT_STREQ(full.c_str(), w->mRecentFiles.mpItems[0]);
    Type(w->OriginalEditor(), "x");
    w->WriteRecoveryCopy();
    std::string bytes = ReadBytes(w->Recovery().CopyPath());
    EXPECT_NE(std::string::npos, bytes.find("\nname: " + full + "\n")) << bytes;

    // Save As with a relative name, too.
    ASSERT_EQ(0, chdir(mFolder.Path().c_str()));
    mDesktop.files.push_back("r/other.txt");
    EXPECT_EQ(0, w->SaveAs());
    ASSERT_EQ(0, chdir(here));
    EXPECT_STREQ((mFolder / "r/other.txt").c_str(), w->Doc().FileName().c_str());
    EXPECT_STREQ((mFolder / "r/other.txt").c_str(), w->mRecentFiles.mpItems[0]);
}

// A copy is offered with what became of its file since; a copy of an older
// version that names its file relative to an unknown folder is recovered
// unnamed, so that Save asks for a name.
TEST_F(DiskFileTest, RecoveryCopiesSayWhatBecameOfTheirFile) {
    struct Case {
        const char* name;
        std::string documentName;
        long long madeAgo;
        std::string note;
    };
    const std::string song = mFolder.Put("song.txt", kSong);
    const Case cases[] = {
        {"unchanged", song, 30, ""},
        {"changed", song, 100, "\nThe file has been changed since this copy was made."},
        // A planted copy dated ahead would pass for newer than any change.
        {"dated in the future", song, -366LL * 24 * 3600,
         "\nThis copy is dated in the future, so whether " + song +
             " has changed since cannot be told; saving asks "
             "first."},
        {"deleted", mFolder / "gone.txt", 100, "\nThe file has been deleted since this copy was made."},
        {"relative", "r/song.txt", 100,
         "\nThe copy does not say which folder r/song.txt was in, so it is recovered as an unnamed document."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mDesktop = ScriptedDesktop();
        mFolder.Put("song.txt", kSong);
        struct timeval written[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
        ASSERT_EQ(0, utimes(song.c_str(), written)) << "written before the copy of the unchanged case";
        unlink((mFolder / "gone.txt").c_str());
        RecoveryFile::Copy copy;
        copy.documentName = c.documentName;
        copy.savedAt = static_cast<long long>(time(nullptr)) - c.madeAgo;
        copy.contents.original = "recovered";
        {
            RecoveryStore other;
            std::string error;
            ASSERT_TRUE(other.Write(copy, error)) << error;
        }
        mDesktop.choices.push_back(1);  // Recover
        w->OfferRecovery();
        ASSERT_EQ(1u, mDesktop.questions.size());
        const std::string& q = mDesktop.questions[0];
        ASSERT_GE(q.size(), c.note.size());
        EXPECT_EQ(c.note, q.substr(q.size() - c.note.size())) << q;
        EXPECT_EQ("recovered", Text(w->OriginalEditor()));
        if (c.documentName[0] == '/') EXPECT_STREQ(c.documentName.c_str(), w->Doc().FileName().c_str());
        else EXPECT_EQ("", w->Doc().FileName());
        // A file changed since the copy is asked about before it is overwritten.
        mDesktop.choices.push_back(kCancel);
        mDesktop.files.push_back("");
        w->SaveFile();
        const bool changed = std::string(c.name) == "changed" || std::string(c.name) == "dated in the future";
        ASSERT_EQ(changed ? 2u : 1u, mDesktop.questions.size());
        if (changed) {
            EXPECT_EQ(kSong, ReadBytes(song));
            // The full path, and what became of the file.
            EXPECT_EQ(0u, mDesktop.questions[1].find("The recovered text was to be saved as\n" + song +
                                                     "\nbut this file has changed since the recovery copy was made."))
                << mDesktop.questions[1];
        }
        mDesktop.choices = {2};  // Don't Save
        w->NewFile();
    }
}

// The previous version kept in the recovery folder by a save that did not
// finish is offered as what it is, and recovered under the song's name.
TEST_F(DiskFileTest, APreviousVersionIsOfferedAsSuch) {
    const std::string song = mFolder.Put("song.txt", "<ORIGINAL>\nnew half");
    std::string where, error;
    ASSERT_TRUE(RecoveryStore().KeepPreviousVersion(song, kSong, where, error)) << error;
    mDesktop.choices.push_back(1);  // Recover
    w->OfferRecovery();
    ASSERT_EQ(1u, mDesktop.questions.size());
    EXPECT_EQ(0u, mDesktop.questions[0].rfind("A save of " + song + " at ", 0)) << mDesktop.questions[0];
    EXPECT_NE(std::string::npos,
              mDesktop.questions[0].find(" did not finish. Recover the version from before that save?"));
    EXPECT_EQ("happy", Text(w->OriginalEditor()));
    EXPECT_STREQ(song.c_str(), w->Doc().FileName().c_str());
    EXPECT_TRUE(w->Doc().Changed());
}

TEST_F(DiskFileTest, AnEmptyFileOpensUnderItsName) {
    const std::string path = mFolder.Put("empty.txt", "");
    w->OpenFile(path.c_str());
    EXPECT_TRUE(mDesktop.alerts.empty());
    EXPECT_TRUE(mDesktop.messages.empty()) << "an empty file is not a plain text to be told about";
    EXPECT_STREQ(path.c_str(), w->Doc().FileName().c_str());
    EXPECT_EQ("Quorva 2.0.1 - " + path, Title());
    Type(w->ParodyEditor(), "la");
    EXPECT_EQ(0, w->SaveFile());
    EXPECT_TRUE(mDesktop.chooserTitles.empty());
    EXPECT_EQ("<ORIGINAL>\n\n</ORIGINAL>\n<PARODY>\nla\n</PARODY>\n", ReadBytes(path));
}

// "It will be created when you save": so it is, changed or not.
TEST_F(DiskFileTest, SaveCreatesAMissingFileFromTheCommandLineEvenUnchanged) {
    const std::string path = mFolder / "new song.txt";
    w->OpenFromCommandLine(path.c_str());
    EXPECT_FALSE(w->Doc().Changed());
    EXPECT_EQ(0, w->SaveFile());
    EXPECT_EQ("<ORIGINAL>\n\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n", ReadBytes(path));
    EXPECT_TRUE(mDesktop.questions.empty());
    EXPECT_EQ(1, w->SaveFile()) << "now there is nothing to write";
}

// Save As puts the name in the recent list only once it is saved.
TEST_F(DiskFileTest, TheRecentListTakesANameOnlyOnceSaved) {
    const std::string taken = mFolder.Put("taken.txt", "keep me");
    Type(w->OriginalEditor(), "new");
    mDesktop.files = {taken, ""};
    mDesktop.choices.push_back(0);  // No
    EXPECT_EQ(1, w->SaveAs());
    EXPECT_EQ(0, w->mRecentFiles.mCount);
    mDesktop.files = {mFolder / "missing/folder.txt"};
    EXPECT_EQ(1, w->SaveAs());
    EXPECT_EQ(0, w->mRecentFiles.mCount) << "the save failed";
    mDesktop.files = {taken};
    mDesktop.choices.push_back(1);  // Yes
    EXPECT_EQ(0, w->SaveAs());
    ASSERT_EQ(1, w->mRecentFiles.mCount);
    EXPECT_STREQ(taken.c_str(), w->mRecentFiles.mpItems[0]);
}

// A save killed before it finished leaves its temporary file; the next
// opening of the song removes it, and nothing else.
TEST_F(DiskFileTest, OpeningASongRemovesTheTemporaryFileOfAKilledSave) {
    const std::string path = mFolder.Put("song.txt", kSong);
    mFolder.Put(".song.txt.quorva-Ab12Cd", std::string(100000, 'x'));
    mFolder.Put(".song.txt.backup", "the user's own");
    mFolder.Put(".other.txt.quorva-Ab12Cd", "another song's");
    w->OpenFile(path.c_str());
    std::vector<std::string> names = mFolder.Names();
    names.erase(std::remove(names.begin(), names.end(), "Quorva"), names.end());  // the settings, written at once
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{".other.txt.quorva-Ab12Cd", ".song.txt.backup", "song.txt"}), names);
}

// A copy of the previous version beside the song at its opening means a
// save of it did not finish: the user is told where each version is.
TEST_F(DiskFileTest, AnUnfinishedSaveIsToldAtTheNextOpening) {
    const std::string path = mFolder.Put("song.txt", "<ORIGINAL>\nnew half");
    mFolder.Put("song.txt.quorva-previous", kSong);
    w->OpenFile(path.c_str());
    ASSERT_EQ(1u, mDesktop.messages.size());
    EXPECT_NE(std::string::npos, mDesktop.messages[0].find("did not finish")) << mDesktop.messages[0];
    EXPECT_NE(std::string::npos, mDesktop.messages[0].find(PreviousVersion::BesidePath(path)));
}

// The copy an unfinished save left beside the song is told at each opening
// until a save completes; after that the song opens without the message.
TEST_F(DiskFileTest, ACompletedSaveEndsTheTaleOfAnUnfinishedOne) {
    const std::string path = mFolder.Put("song.txt", "<ORIGINAL>\nnew half");
    mFolder.Put("song.txt.quorva-previous", kSong);
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "written in place" : "replaced");
        if (linked) {
            ASSERT_EQ(0, link(path.c_str(), (mFolder / "second name.txt").c_str()));
        }
        mDesktop = ScriptedDesktop();
        w->OpenFile(path.c_str());
        ASSERT_EQ(1u, mDesktop.messages.size());
        Type(w->OriginalEditor(), " more");
        EXPECT_EQ(0, w->SaveFile());
        EXPECT_EQ("<missing>", ReadBytes(PreviousVersion::BesidePath(path)));
        mDesktop = ScriptedDesktop();
        w->OpenFile(path.c_str());
        EXPECT_TRUE(mDesktop.messages.empty()) << mDesktop.messages[0];
        mFolder.Put("song.txt.quorva-previous", kSong);  // for the next round
    }
}

// A song with a second name (a hard link) is written in place; while that
// happens its previous bytes are kept beside it, and afterwards no copy stays.
TEST_F(DiskFileTest, AnInPlaceSaveKeepsThePreviousVersionUntilItIsDone) {
    OpenAndType();
    ASSERT_EQ(0, link(mPath.c_str(), (mFolder / "second name.txt").c_str()));
    EXPECT_EQ(0, w->SaveFile());
    EXPECT_EQ(ReadBytes(mPath), ReadBytes(mFolder / "second name.txt"));
    EXPECT_EQ("<missing>", ReadBytes(PreviousVersion::BesidePath(mPath)));
    EXPECT_TRUE(LeftCopies().empty());
}

}  // namespace
