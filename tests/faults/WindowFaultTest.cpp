// Faults met by the main window's own commands, with the dialogs answered
// by a script: the window keeps running, tells the user what went wrong,
// keeps the document marked unsaved, and the file on disk stays as it was.
// This test program has no data/, images/ or doc/ beside it, so the window
// also runs here without its word lists, icons and help page.
#include "AppTestSupport.h"
#include "FaultTools.h"

#include <FL/Fl.H>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kPrevious[] = "<ORIGINAL>\nthe words before\n</ORIGINAL>\n<PARODY>\nkept\n</PARODY>\n";

class WindowFault : public AppTest {
protected:
    // A named document with unsaved changes, opened from `path`.
    void OpenAndChange(const std::string& path) {
        w->OpenFile(path.c_str());
        Type(w->ParodyEditor(), " new words");
        ASSERT_TRUE(w->Doc().Changed());
    }
    // The same, for a song holding kPrevious in a folder of its own.
    std::string OpenAndChangeSongIn(const std::string& folder) {
        mkdir(folder.c_str(), 0777);
        std::string song = folder + "/song.txt";
        FILE* f = fopen(song.c_str(), "w");
        fputs(kPrevious, f);
        fclose(f);
        OpenAndChange(song);
        return song;
    }
    bool AlertMentions(const std::string& what) const {
        for (const std::string& a : mDesktop.alerts)
            if (a.find(what) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WindowFault, ADeviceIsRefusedAndTheDocumentStaysUnsaved) {
    Type(w->ParodyEditor(), "words");
    mDesktop.files.push_back("/dev/full");
    mDesktop.choices.push_back(1);  // "Yes", overwrite
    EXPECT_EQ(1, w->SaveAs());
    EXPECT_TRUE(AlertMentions("not a regular file (a device)"));
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ(Title().back(), '*');
    EXPECT_EQ(mDesktop.exits, 0);
}

TEST_F(WindowFault, DiskFillingUpKeepsThePreviousFile) {
    std::string previous = "<ORIGINAL>\n" + std::string(40000, 'x') + "\n</ORIGINAL>\n<PARODY>\nkept\n</PARODY>\n";
    std::string song = mFolder.Put("song.txt", previous);
    OpenAndChange(song);
    int result;
    {
        FileSizeLimit limit(16 * 1024);
        result = w->SaveFile();
    }
    EXPECT_EQ(1, result);
    EXPECT_TRUE(AlertMentions(strerror(EFBIG)));
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ(ReadBytes(song), previous);
}

TEST_F(WindowFault, ReadOnlyFolderAndFileKeepThePreviousFile) {
    std::string folder = mFolder / "songs";
    std::string song = OpenAndChangeSongIn(folder);
    chmod(song.c_str(), 0444);  // a writable file would be written in place
    chmod(folder.c_str(), 0555);
    mDesktop.choices.push_back(1);  // "Save Anyway" to the read-only question: the write itself fails
    int result;
    {
        NoFileOverride asOrdinaryUser;
        result = w->SaveFile();
    }
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(1, result);
    EXPECT_TRUE(AlertMentions(strerror(EACCES)));
    EXPECT_TRUE(AlertMentions(song));
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ(ReadBytes(song), kPrevious);
}

// A song the user may write, in a folder the user may not: saved in place.
TEST_F(WindowFault, ReadOnlyFolderWithAWritableSongIsSaved) {
    std::string folder = mFolder / "songs";
    std::string song = OpenAndChangeSongIn(folder);
    chmod(folder.c_str(), 0555);
    int result;
    {
        NoFileOverride asOrdinaryUser;
        result = w->SaveFile();
    }
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(0, result);
    EXPECT_TRUE(mDesktop.alerts.empty());
    EXPECT_FALSE(w->Doc().Changed());
    EXPECT_EQ(ReadBytes(song), "<ORIGINAL>\nthe words before\n</ORIGINAL>\n<PARODY>\n new wordskept\n</PARODY>\n");
}

TEST_F(WindowFault, VanishedFolderIsReportedAndTheTextIsKept) {
    std::string folder = mFolder / "songs";
    std::string song = OpenAndChangeSongIn(folder);
    unlink(song.c_str());
    rmdir(folder.c_str());
    EXPECT_EQ(1, w->SaveFile());
    EXPECT_TRUE(AlertMentions(strerror(ENOENT)));
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ(Text(w->ParodyEditor()), " new wordskept");  // typed at the start
    // The user saves elsewhere and nothing is lost.
    mDesktop.files.push_back(mFolder / "rescued.txt");
    EXPECT_EQ(0, w->SaveAs());
    EXPECT_NE(ReadBytes(mFolder / "rescued.txt").find(" new wordskept"), std::string::npos);
}

TEST_F(WindowFault, UnreadableSongOpensNothingAndKeepsRunning) {
    std::string song = mFolder.Put("locked.txt", kPrevious);
    chmod(song.c_str(), 0);
    {
        NoFileOverride asOrdinaryUser;
        w->OpenFile(song.c_str());
    }
    EXPECT_EQ(Text(w->OriginalEditor()), "");
    EXPECT_FALSE(w->Doc().Changed());
    EXPECT_EQ(mDesktop.exits, 0);
}

// A FIFO blocked the window before it was shown, /dev/zero ran until memory
// was gone, a huge file took a hundred times its size: each is refused with
// the reason, from the command line as from Open, and the window runs on.
TEST_F(WindowFault, PipesDevicesAndHugeFilesAreRefusedWithTheReason) {
    const std::string fifo = mFolder / "pipe.txt";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string zero = mFolder / "zero.txt";
    ASSERT_EQ(0, symlink("/dev/zero", zero.c_str()));
    const std::string huge = mFolder.Put("huge.txt", "");
    ASSERT_EQ(0, truncate(huge.c_str(), 200 << 20));  // sparse
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {fifo, "not a regular file (a named pipe)"},
        {zero, "not a regular file (a device)"},
        {huge, "the file is too large (200 MB; the limit is 16 MB)"},
    };
    for (const auto& c : cases) {
        mDesktop.alerts.clear();
        w->OpenFromCommandLine(c.path.c_str());
        EXPECT_TRUE(AlertMentions(c.reason)) << c.path;
        EXPECT_TRUE(AlertMentions(c.path)) << c.path;
        EXPECT_EQ(Text(w->OriginalEditor()), "") << c.path;
        EXPECT_FALSE(w->Doc().Changed());
    }
    EXPECT_EQ(mDesktop.exits, 0);
}

// A byte-order mark before <ORIGINAL> hid the original lyrics, and a save
// wrote a second <ORIGINAL>; now they show, and the save keeps the mark.
TEST_F(WindowFault, AByteOrderMarkShowsTheOriginalAndIsSavedBack) {
    const std::string bytes = "\xef\xbb\xbf<ORIGINAL>\nlittle star\n</ORIGINAL>\n<PARODY>\ncoffee cup\n</PARODY>\n";
    const std::string song = mFolder.Put("bom.txt", bytes);
    w->OpenFile(song.c_str());
    EXPECT_EQ(Text(w->OriginalEditor()), "little star");
    EXPECT_EQ(Text(w->ParodyEditor()), "coffee cup");
    Type(w->ParodyEditor(), "s");  // at the start of the pane
    ASSERT_TRUE(w->Doc().Changed());
    w->SaveFile();
    EXPECT_FALSE(w->Doc().Changed());
    EXPECT_EQ("\xef\xbb\xbf<ORIGINAL>\nlittle star\n</ORIGINAL>\n<PARODY>\nscoffee cup\n</PARODY>\n", ReadBytes(song));
}

TEST_F(WindowFault, UnwritableConfigIsReportedAndKeptAsItWas) {
    std::string folder = mFolder / "Quorva/config";
    ASSERT_EQ(0, system(("mkdir -p '" + folder + "'").c_str()));
    std::string config = folder + "/config.dat";
    FILE* f = fopen(config.c_str(), "w");
    fputs("1 2 1300 800\n/old/song.txt\n", f);
    fclose(f);
    chmod(folder.c_str(), 0555);
    {
        NoFileOverride asOrdinaryUser;
        w->SaveConfig();
    }
    chmod(folder.c_str(), 0755);
    EXPECT_TRUE(AlertMentions("Could not open config.dat file to resave it"));
    EXPECT_EQ(ReadBytes(config), "1 2 1300 800\n/old/song.txt\n");
}

TEST_F(WindowFault, CorruptConfigGivesTheDefaultWindow) {
    std::string folder = mFolder / "Quorva/config";
    ASSERT_EQ(0, system(("mkdir -p '" + folder + "'").c_str()));
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string(3000, '\xff');
    mFolder.Put("Quorva/config/config.dat", bytes);
    MainAppWindow fresh;
    EXPECT_EQ(fresh.w(), 1300);
    EXPECT_EQ(fresh.h(), 800);
    EXPECT_LE(fresh.mRecentFiles.mCount, 10);
    EXPECT_EQ(mDesktop.exits, 0);
}

// No word lists, icons or help page beside this program.
TEST_F(WindowFault, MissingDataImagesAndHelpLeaveAWorkingWindow) {
    EXPECT_EQ(w->mRhymeDictionary.mWords.mCount, 0);
    EXPECT_EQ(w->mSyllableDictionary.mWords.mCount, 0);
    w->show();
    Fl::check();
    Type(w->OriginalEditor(), "happy love");
    w->TopPanel().Row().getRhymes->do_callback();
    Fl::check();
    EXPECT_EQ(Text(w->OriginalEditor()), "happy love");

    w->helpHelp_cb(nullptr, w);
    EXPECT_TRUE(AlertMentions("QUORVA_help.htm"));
    EXPECT_TRUE(mDesktop.openedUris.empty());
    EXPECT_EQ(mDesktop.exits, 0);
}

}  // namespace
