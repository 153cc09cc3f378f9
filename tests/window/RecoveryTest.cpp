// Recovery after a crash: a program that is killed leaves a copy of its
// unsaved changes, and the next start offers it back.
#include "AppTestSupport.h"
#include "ConfigFile.h"
#include "FaultTools.h"
#include "RecoveryOffer.h"
#include "RecoveryStore.h"
#include "Version.h"

#include <FL/Fl.H>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <functional>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace {

std::string RecoveryFolder() { return RecoveryStore::DefaultFolder(); }

// "YYYY-MM-DD HH:MM?"
bool IsDateAndQuestionMark(const std::string& text) {
    const std::string shape = "0000-00-00 00:00?";
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); i++)
        if (shape[i] == '0' ? !isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

// The copies of the recovery folder (their lock files aside).
std::vector<std::string> CopyFiles() {
    std::vector<std::string> names;
    DIR* d = opendir(RecoveryFolder().c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.compare(0, 5, "copy-") == 0 && n.find(".lock") == std::string::npos) names.push_back(n);
    }
    closedir(d);
    return names;
}

// Runs the event loop until the condition holds or some seconds have passed.
template <typename Condition>
bool RunUntil(Condition done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Fl::wait(0.02);
    }
    return true;
}

bool Waited(double seconds) {
    return !RunUntil([] { return false; }, seconds);
}

// The program, started as this test program running only the child case
// below, with the config folder and what to type given in its environment.
class TypingProgram {
public:
    TypingProgram(const std::string& configFolder, const std::string& file, const std::string& original,
                  const std::string& parody, const std::string& ready)
        : mReady(ready) {
        mPid = fork();
        if (mPid == 0) {
            setenv("LOCALAPPDATA", configFolder.c_str(), 1);
            setenv("QUORVA_CHILD_FILE", file.c_str(), 1);
            setenv("QUORVA_CHILD_ORIGINAL", original.c_str(), 1);
            setenv("QUORVA_CHILD_PARODY", parody.c_str(), 1);
            setenv("QUORVA_CHILD_READY", ready.c_str(), 1);
            unsetenv("GTEST_TOTAL_SHARDS");  // the child case runs whichever share of the cases runs here
            unsetenv("GTEST_SHARD_INDEX");
            if (!freopen((ready + ".log").c_str(), "w", stdout)) _exit(126);
            execl("/proc/self/exe", "child", "--gtest_filter=RecoveryChild.DISABLED_TypesThenWaitsToBeKilled",
                  "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TypingProgram() { Kill(); }

    // What the program wrote, to tell why it ended early.
    std::string Log() const { return ReadBytes(mReady + ".log"); }

    // True once the program has typed and its recovery copy is on disk
    // (slow on a busy machine).
    bool WaitUntilReady() {
        for (int i = 0; i < 1800; i++) {
            if (ReadBytes(mReady) == "ready") return true;
            int status;
            if (waitpid(mPid, &status, WNOHANG) == mPid) {
                mPid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void Kill() {
        if (mPid <= 0) return;
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
        mPid = -1;
    }

private:
    pid_t mPid = -1;
    std::string mReady;
};

// The child: opens the file (if any), types into both panes, waits for its
// recovery copy and then for the SIGKILL.
class RecoveryChild : public AppTest {
protected:
    void SetUp() override {
        const char* config = getenv("LOCALAPPDATA");
        std::string folder = config ? config : "";
        AppTest::SetUp();
        setenv("LOCALAPPDATA", folder.c_str(), 1);
        mWindow.reset(new MainAppWindow());
        w = mWindow.get();
    }
};

TEST_F(RecoveryChild, DISABLED_TypesThenWaitsToBeKilled) {
    w->Doc().SetRecoveryQuiet(0.2);
    std::string file = getenv("QUORVA_CHILD_FILE");
    if (!file.empty()) w->OpenFile(file.c_str());
    Type(w->OriginalEditor(), getenv("QUORVA_CHILD_ORIGINAL"));
    Type(w->ParodyEditor(), getenv("QUORVA_CHILD_PARODY"));
    ASSERT_TRUE(RunUntil([this] { return ReadBytes(w->Recovery().CopyPath()) != "<missing>"; }, 60))
        << "no recovery copy; alerts: " << (mDesktop.alerts.empty() ? "none" : mDesktop.alerts[0]);
    FILE* f = fopen(getenv("QUORVA_CHILD_READY"), "w");
    fputs("ready", f);
    fclose(f);
    for (;;) pause();
}

class Recovery : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        w->Doc().SetRecoveryQuiet(0.1);
    }
    // A new start of the program: a new window with the same config folder.
    void Restart() {
        mWindow.reset(new MainAppWindow());
        w = mWindow.get();
        w->Doc().SetRecoveryQuiet(0.1);
    }
    bool CopyWritten() {
        return RunUntil([this] { return ReadBytes(w->Recovery().CopyPath()) != "<missing>"; });
    }
    std::string Song(const std::string& name, const std::string& original, const std::string& parody) {
        return mFolder.Put(name, "<ORIGINAL>\n" + original + "\n</ORIGINAL>\n<PARODY>\n" + parody + "\n</PARODY>\n");
    }
    bool Asked(const std::string& question) const {
        return std::find(mDesktop.questions.begin(), mDesktop.questions.end(), question) != mDesktop.questions.end();
    }
    bool AskedAbout(const std::string& name) const {
        const std::string start = "Recover unsaved changes to " + name + " from ";
        for (const std::string& q : mDesktop.questions)
            if (q.compare(0, start.size(), start) == 0 && IsDateAndQuestionMark(q.substr(start.size()))) return true;
        return false;
    }
};

const char kTypedOriginal[] = "Twinkle, twinkle, little star,\n</ORIGINAL> not a tag\n\nHow I wonder ";
const char kTypedParody[] = "Sparkle, sparkle, coffee cup!\n<PARODY>\n  end";

TEST_F(Recovery, KilledProgramsChangesAreRestoredExactly) {
    std::string song = Song("song.txt", "old original", "old parody");
    {
        TypingProgram program(mFolder.Path(), song, kTypedOriginal, kTypedParody, mFolder / "ready");
        ASSERT_TRUE(program.WaitUntilReady()) << program.Log();
        Restart();
        w->OfferRecovery();  // the copy of a running program is not offered
        EXPECT_TRUE(mDesktop.questions.empty());
        program.Kill();
    }
    Restart();
    mDesktop.choices.push_back(1);  // "Recover"
    w->OfferRecovery();
    ASSERT_EQ(1u, mDesktop.questions.size());
    EXPECT_TRUE(AskedAbout(song)) << mDesktop.questions[0];
    EXPECT_EQ(std::string(kTypedOriginal) + "old original", Text(w->OriginalEditor()));
    EXPECT_EQ(std::string(kTypedParody) + "old parody", Text(w->ParodyEditor()));
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ("Quorva " QUORVA_VERSION " - " + song + "*", Title());
    EXPECT_EQ(1u, CopyFiles().size()) << "kept until the document is saved";

    EXPECT_EQ(0, w->SaveFile());
    EXPECT_TRUE(CopyFiles().empty());
    EXPECT_EQ(
        "<ORIGINAL>\nTwinkle, twinkle, little star,\n<</ORIGINAL> not a tag\n\nHow I wonder old original\n"
        "</ORIGINAL>\n<PARODY>\nSparkle, sparkle, coffee cup!\n<<PARODY>\n  endold parody\n</PARODY>\n",
        ReadBytes(song));
}

TEST_F(Recovery, TwoKilledProgramsAreRestoredOneAfterTheOther) {
    std::string song = Song("song.txt", "a", "b");
    {
        TypingProgram named(mFolder.Path(), song, "named ", "x", mFolder / "ready1");
        ASSERT_TRUE(named.WaitUntilReady()) << named.Log();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // the copies' times differ
        TypingProgram unnamed(mFolder.Path(), "", "unnamed\n", "y\n", mFolder / "ready2");
        ASSERT_TRUE(unnamed.WaitUntilReady()) << unnamed.Log();
    }
    ASSERT_EQ(2u, CopyFiles().size());

    Restart();
    mDesktop.recoveryAnswer = [](RecoveryOffer&) { return 0; };  // "Recover" on the first row
    w->OfferRecovery();  // both in one list, the newest first; the other waits for the next start
    EXPECT_TRUE(mDesktop.questions.empty());
    ASSERT_EQ(1u, mDesktop.recoveryLists.size());
    ASSERT_EQ(2u, mDesktop.recoveryLists[0].size());
    EXPECT_NE(std::string::npos, mDesktop.recoveryLists[0][0].find("  unnamed")) << mDesktop.recoveryLists[0][0];
    EXPECT_NE(std::string::npos, mDesktop.recoveryLists[0][1].find("  " + song)) << mDesktop.recoveryLists[0][1];
    EXPECT_EQ("unnamed\n", Text(w->OriginalEditor()));
    EXPECT_EQ("y\n", Text(w->ParodyEditor()));
    EXPECT_EQ("", w->Doc().FileName());
    EXPECT_TRUE(w->Doc().Changed());
    mDesktop.choices.push_back(2);  // Exit, "Don't Save": the restored changes go
    w->HandleExit();
    EXPECT_EQ(1u, CopyFiles().size());

    Restart();
    mDesktop.choices.push_back(1);
    w->OfferRecovery();                        // the one left is asked about as always
    ASSERT_EQ(2u, mDesktop.questions.size());  // the first: Exit's unsaved-changes prompt
    EXPECT_TRUE(AskedAbout(song)) << mDesktop.questions[1];
    EXPECT_EQ("named a", Text(w->OriginalEditor()));
    EXPECT_EQ("xb", Text(w->ParodyEditor()));
}

// Declining by mistake loses nothing: the copy is offered again at the next
// start, and goes at the next save.
TEST_F(Recovery, ADeclinedCopyIsKeptUntilTheNextSave) {
    Type(w->OriginalEditor(), "unsaved words");
    ASSERT_TRUE(CopyWritten());
    Restart();                      // the old window is gone without Exit, as in a crash
    mDesktop.choices.push_back(0);  // "No"
    w->OfferRecovery();
    EXPECT_EQ("", Text(w->OriginalEditor()));
    EXPECT_FALSE(w->Doc().Changed());
    EXPECT_EQ(1u, CopyFiles().size());

    Restart();
    mDesktop.choices.push_back(0);
    w->OfferRecovery();
    EXPECT_EQ(2u, mDesktop.questions.size());
    EXPECT_TRUE(AskedAbout("unnamed"));
    EXPECT_EQ(1u, CopyFiles().size());

    Type(w->ParodyEditor(), "other words");
    mDesktop.files.push_back(mFolder / "other.txt");
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_TRUE(CopyFiles().empty());
}

TEST_F(Recovery, ADamagedCopyIsReportedAndKept) {
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(RecoveryFolder() + "/x", error));
    const std::string damaged = "Quorva recovery copy 1\nname: /a.txt\ntime: 12\nline-ends: lf\ncheck: 0\n<ORIG";
    mFolder.Put("Quorva/config/recovery/copy-1-2-3.lyrics", damaged);
    mDesktop.recoveryAnswer = [](RecoveryOffer&) { return -1; };  // "Keep All"
    w->OfferRecovery();
    EXPECT_TRUE(mDesktop.questions.empty());
    EXPECT_TRUE(mDesktop.alerts.empty());
    ASSERT_EQ(1u, mDesktop.recoveryLists.size());
    ASSERT_EQ(1u, mDesktop.recoveryLists[0].size());
    EXPECT_EQ(0u, mDesktop.recoveryLists[0][0].find("damaged copy copy-1-2-3.lyrics ("))
        << mDesktop.recoveryLists[0][0];
    EXPECT_EQ(damaged, ReadBytes(RecoveryFolder() + "/copy-1-2-3.lyrics"));
    // The window works on, and a save leaves the damaged copy alone.
    Type(w->OriginalEditor(), "words");
    mDesktop.files.push_back(mFolder / "song.txt");
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ(damaged, ReadBytes(RecoveryFolder() + "/copy-1-2-3.lyrics"));
}

TEST_F(Recovery, SaveCloseAndExitRemoveTheCopy) {
    const struct {
        const char* name;
        std::function<void()> command;
    } commands[] = {
        {"save",
         [this] {
             mDesktop.files.push_back(mFolder / "saved.txt");
             w->SaveFile();
         }},
        {"close",
         [this] {
             mDesktop.choices.push_back(2);  // "Don't Save"
             w->NewFile();
         }},
        {"open",
         [this] {
             mDesktop.choices.push_back(2);
             w->OpenFile(Song("b.txt", "b", "b").c_str());
         }},
        {"exit",
         [this] {
             mDesktop.choices.push_back(2);
             w->HandleExit();
         }},
    };
    for (const auto& c : commands) {
        Restart();
        Type(w->OriginalEditor(), "changed");
        ASSERT_TRUE(CopyWritten()) << c.name;
        c.command();
        EXPECT_TRUE(CopyFiles().empty()) << c.name;
        EXPECT_TRUE(Waited(0.3));  // nothing pending writes it again
        EXPECT_TRUE(CopyFiles().empty()) << c.name;
    }
}

// A full disk: the document stays open and changed, and the user is told
// once, not at every key.
TEST_F(Recovery, AFullDiskIsReportedOnce) {
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(RecoveryFolder() + "/x", error));
    TinyDisk disk(RecoveryFolder(), "64k");
    std::unique_ptr<FileSizeLimit> limit;
    if (disk.Mounted()) disk.Fill();
    else limit.reset(new FileSizeLimit(0));  // where mounting is not allowed, no file may grow
    for (int i = 0; i < 5; i++) {
        Type(w->OriginalEditor(), "more words ");
        EXPECT_TRUE(Waited(0.3));
    }
    EXPECT_EQ(1u, mDesktop.alerts.size());
    ASSERT_FALSE(mDesktop.alerts.empty());
    EXPECT_EQ(0u, mDesktop.alerts[0].find("Could not write a recovery copy of unnamed:")) << mDesktop.alerts[0];
    EXPECT_TRUE(w->Doc().Changed());
    EXPECT_EQ(5 * std::string("more words ").size(), Text(w->OriginalEditor()).size());
    limit.reset();
    unlink((RecoveryFolder() + "/filler").c_str());
    Type(w->OriginalEditor(), "x");
    EXPECT_TRUE(CopyWritten());
    EXPECT_EQ(1u, mDesktop.alerts.size());
}

// Many copies, damaged ones among them, are one list and not one question
// or alert each; the damaged ones can be discarded there, and the rest are
// offered again at the next start.
TEST_F(Recovery, ManyCopiesAreOneListWhereDamagedOnesCanBeDiscarded) {
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(RecoveryFolder() + "/x", error));
    for (int i = 0; i < 40; i++) {
        RecoveryStore left(RecoveryFolder());
        RecoveryFile::Copy copy;
        copy.documentName = mFolder / ("song" + std::to_string(i) + ".txt");
        copy.savedAt = 1765790000 + i;
        copy.contents.original = "draft " + std::to_string(i);
        ASSERT_TRUE(left.Write(copy, error)) << error;
    }
    for (int i = 0; i < 30; i++) mFolder.Put("Quorva/config/recovery/copy-1-" + std::to_string(i) + ".lyrics", "junk");
    ASSERT_EQ(70u, CopyFiles().size());

    mDesktop.recoveryAnswer = [](RecoveryOffer& offer) {
        std::vector<size_t> damaged;
        for (size_t row = 0; row < offer.Entries().size(); row++)
            if (offer.Entries()[row].state == RecoveryOffer::State::Damaged) damaged.push_back(row);
        std::string why;
        EXPECT_TRUE(offer.Discard(damaged, why)) << why;
        return -1;  // "Keep All"
    };
    w->OfferRecovery();
    EXPECT_TRUE(mDesktop.questions.empty());
    EXPECT_TRUE(mDesktop.alerts.empty());
    ASSERT_EQ(1u, mDesktop.recoveryLists.size());
    EXPECT_EQ(70u, mDesktop.recoveryLists[0].size());
    EXPECT_EQ(40u, CopyFiles().size());
    EXPECT_EQ("", Text(w->OriginalEditor()));

    // Kept: the next start lists the 40 again, newest first, and recovers the one picked.
    Restart();
    mDesktop.recoveryAnswer = [](RecoveryOffer&) { return 2; };
    w->OfferRecovery();
    ASSERT_EQ(2u, mDesktop.recoveryLists.size());
    EXPECT_EQ(40u, mDesktop.recoveryLists[1].size());
    EXPECT_EQ("draft 37", Text(w->OriginalEditor()));
    EXPECT_EQ("Quorva " QUORVA_VERSION " - " + (mFolder / "song37.txt") + "*", Title());
    EXPECT_TRUE(mDesktop.questions.empty());
}

}  // namespace
