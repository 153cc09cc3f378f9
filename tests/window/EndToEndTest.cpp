// The built program under the virtual display, driven like a user would:
// xdotool types and clicks, the title is read from the window, and the
// pixels of a screenshot tell what is shown.
#include "TempFolder.h"
#include "Version.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Run(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// The places these tests click and look at are the window's as laid out
// at 1300x800, counted from the top of the tool bar: the strip kept for
// the menu bar above it is added.
const int kTop = WindowLayout::kMenuBarHeight;

// A screenshot of the window; places are given as in a window without the
// menu bar (kMenuBarHeight high) above the tool bar.
struct Shot {
    int w = 0, h = 0;
    std::string rgb;
    unsigned At(int x, int y) const {
        y += kTop;
        if (y >= h) return 0;
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
        return (static_cast<unsigned char>(rgb[i]) << 16) | (static_cast<unsigned char>(rgb[i + 1]) << 8) |
               static_cast<unsigned char>(rgb[i + 2]);
    }
    int Count(int x0, int y0, int x1, int y1, unsigned color) const {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                if (At(x, y) == color) n++;
        return n;
    }
};

class Program {
public:
    // pathFirst: a folder searched before PATH (for stand-ins of desktop tools);
    // out: the file that gets the program's stdout.
    Program(const std::string& configFolder, const std::string& file, const std::string& pathFirst = "",
            const std::string& out = "/dev/null") {
        mPid = fork();
        if (mPid == 0) {
            setenv("LOCALAPPDATA", configFolder.c_str(), 1);
            if (!pathFirst.empty()) setenv("PATH", (pathFirst + ":" + getenv("PATH")).c_str(), 1);
            freopen(out.c_str(), "w", stdout);
            std::string exe = std::string(QUORVA_BINARY_DIR) + "/quorva";
            execl(exe.c_str(), exe.c_str(), file.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        mWindow =
            Run("xdotool search --sync --onlyvisible --pid " + std::to_string(mPid) + " --name 'Quorva' | head -1");
    }
    ~Program() {
        if (mPid > 0 && waitpid(mPid, nullptr, WNOHANG) == 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    const std::string& Window() const { return mWindow; }
    pid_t Pid() const { return mPid; }
    // Ends the program as a crash or the system would, with nothing saved.
    void KillHard() {
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
        mPid = -1;
    }
    std::string Title() const { return Run("xdotool getwindowname " + mWindow); }
    void Do(const std::string& args) const { Run("xdotool " + args); }
    // A click at a place of the window as laid out without the menu bar
    // (kMenuBarHeight high) above the tool bar.
    void Click(int x, int y) const {
        Do("mousemove --sync --window " + mWindow + " " + std::to_string(x) + " " + std::to_string(y + kTop) +
           " click 1");
        Settle();
    }
    void Type(const std::string& text) const {
        Do("windowfocus --sync " + mWindow);
        Do("type --delay 30 '" + text + "'");
        Settle();
    }
    // Key presses in xdotool's names, as "ctrl+s".
    void Key(const std::string& keys) const {
        Do("windowfocus --sync " + mWindow);
        Do("key --delay 60 " + keys);
        Settle();
    }
    // The program's visible windows (the main window, dialogs, and a helper
    // window FLTK maps of its own).
    int WindowCount() const {
        std::string found =
            Run("xdotool search --onlyvisible --pid " + std::to_string(mPid) + " --name '' 2>/dev/null");
        return found.empty() ? 0 : static_cast<int>(std::count(found.begin(), found.end(), '\n')) + 1;
    }
    // The newest visible window whose name matches, or "".
    static std::string FindWindow(const std::string& name) {
        std::string found = Run("xdotool search --onlyvisible --name '" + name + "' 2>/dev/null | tail -1");
        return found;
    }
    bool Running() const { return mPid > 0 && waitpid(mPid, nullptr, WNOHANG) == 0; }
    static void Settle() { usleep(300 * 1000); }
    // Waits for the program to end; its exit status, or -1 when it did not.
    int Wait(int seconds) {
        for (int i = 0; i < seconds * 10; i++) {
            int status;
            if (waitpid(mPid, &status, WNOHANG) == mPid) {
                mPid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(100 * 1000);
        }
        return -1;
    }
    // Reads the window with xwd and unpacks its 24- or 32-bit true-colour image.
    Shot Screenshot() const {
        Shot s;
        std::string xwd = Run("xwd -silent -id " + mWindow + "; echo .");
        auto card = [&](size_t field) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(xwd.data()) + field * 4;
            return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
        };
        if (xwd.size() < 100) return s;
        unsigned headerSize = card(0), width = card(4), height = card(5), byteOrder = card(7);
        unsigned bitsPerPixel = card(11), bytesPerLine = card(12), colors = card(19);
        if (bitsPerPixel != 32 && bitsPerPixel != 24) return s;
        size_t data = headerSize + colors * 12;
        if (xwd.size() < data + static_cast<size_t>(bytesPerLine) * height) return s;
        s.w = static_cast<int>(width);
        s.h = static_cast<int>(height);
        s.rgb.resize(static_cast<size_t>(width) * height * 3);
        for (unsigned y = 0; y < height; y++)
            for (unsigned x = 0; x < width; x++) {
                const unsigned char* p =
                    reinterpret_cast<const unsigned char*>(xwd.data()) + data + y * bytesPerLine + x * bitsPerPixel / 8;
                unsigned v =
                    byteOrder == 0
                        ? (p[0] | (p[1] << 8) | (p[2] << 16))
                        : ((p[bitsPerPixel / 8 - 3] << 16) | (p[bitsPerPixel / 8 - 2] << 8) | p[bitsPerPixel / 8 - 1]);
                size_t i = (static_cast<size_t>(y) * width + x) * 3;
                s.rgb[i] = static_cast<char>((v >> 16) & 255);
                s.rgb[i + 1] = static_cast<char>((v >> 8) & 255);
                s.rgb[i + 2] = static_cast<char>(v & 255);
            }
        return s;
    }

private:
    pid_t mPid;
    std::string mWindow;
};

// A window's place and size.
struct WindowPlacementOf {
    int x = -1, y = -1, w = 0, h = 0;
};

// Polls until the condition holds (the program may be slow on a busy machine).
template <class Condition>
bool WaitFor(Condition condition, int seconds = 10) {
    for (int i = 0; i < seconds * 10; i++) {
        if (condition()) return true;
        usleep(100 * 1000);
    }
    return condition();
}

const unsigned kSyl1 = 0xF5FFCD;   // 245, 255, 205
const unsigned kSyl2 = 0xFFCDF5;   // 255, 205, 245
const unsigned kGreen = 0x00FF00;  // the current syllable's box
const unsigned kRed = 0xFF0000;

TEST(EndToEnd, OpensStylesEditsSavesAndRemembers) {
    TempFolder dir;
    const std::string song = dir.Put("song.txt",
                                     "<ORIGINAL>\nhappy birthday to you\nhappy birthday to you\n</ORIGINAL>\n"
                                     "<PARODY>\nsoggy noodles for two\n</PARODY>\n");
    Program quorva(dir.Path(), song);
    ASSERT_FALSE(quorva.Window().empty());
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();

    // Both first lines are shown syllable by syllable, with the band and
    // its green box under each; lyric panes start at y 122.
    Shot shot;
    WaitFor([&] {
        shot = quorva.Screenshot();
        return shot.w == 1300 && shot.Count(500, 142, 1000, 162, kGreen) > 50;
    });
    ASSERT_EQ(1300, shot.w);
    EXPECT_GT(shot.Count(0, 124, 500, 142, kSyl1), 100);
    EXPECT_GT(shot.Count(0, 124, 500, 142, kSyl2), 100);
    EXPECT_GT(shot.Count(500, 124, 1000, 142, kSyl1), 100);
    EXPECT_GT(shot.Count(0, 142, 500, 162, kGreen), 50);
    EXPECT_GT(shot.Count(500, 142, 1000, 162, kGreen), 50);

    // Typing at the end of the parody line adds a syllable that the
    // original line does not match; the title shows the change.
    quorva.Click(900, 132);
    quorva.Type(" yeah");
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song + "*"; }))
        << quorva.Title();
    WaitFor([&] {
        shot = quorva.Screenshot();
        return shot.Count(500, 124, 1000, 142, kRed) > 10;
    });
    EXPECT_GT(shot.Count(500, 124, 1000, 142, kRed), 10);

    // Save from the tool bar: the file holds the new parody line.
    quorva.Click(304, 56);
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
    EXPECT_EQ(
        "<ORIGINAL>\nhappy birthday to you\nhappy birthday to you\n</ORIGINAL>\n"
        "<PARODY>\nsoggy noodles for two yeah\n</PARODY>\n",
        ReadBytes(song));

    // Exit from the tool bar ends the program and keeps the settings.
    quorva.Click(425, 56);
    EXPECT_EQ(0, quorva.Wait(10));
    std::string config = ReadBytes(dir / "Quorva/config/config.dat");
    EXPECT_NE(std::string::npos, config.find(" 1300 800\n" + song + "\n")) << config;
}

// The first rhyme of the panel: under the header, a blank row, the perfect
// rhymes' title and the "1 syllable:" group title, below the theme's row.
const int kFirstRhymeRow = 238;

TEST(EndToEnd, GetRhymesShowsTheListingAndReplacePutsARhymeIn) {
    TempFolder dir;
    const std::string song =
        dir.Put("love.txt", "<ORIGINAL>\nall you need is love\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n");
    Program quorva(dir.Path(), song);
    ASSERT_FALSE(quorva.Window().empty());
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
    quorva.Click(180, 132);   // after "love" in the original
    quorva.Click(1070, 110);  // " Get Rhymes" of the upper panel
    // The listing fills the upper panel with dark text.
    auto darkInPanel = [&] {
        Shot shot = quorva.Screenshot();
        int dark = 0;
        for (int y = 125; y < 440 && y < shot.h; y++)
            for (int x = 1005; x < 1280 && x < shot.w; x++)
                if ((shot.At(x, y) & 0xFFFFFF) < 0x404040) dark++;
        return dark;
    };
    EXPECT_TRUE(WaitFor([&] { return darkInPanel() > 500; }));

    // Choose the first one-syllable rhyme (fifth row of the listing, under
    // the section and group titles) and put it in place of "love".
    quorva.Click(1020, kFirstRhymeRow);
    quorva.Click(1186, 110);
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song + "*"; }))
        << quorva.Title();
}

// Replace with the cursor just before the word (a click on the left half of
// its first letter): the word was left alone; when replaced, the gutter's
// letters stayed red until the next key. Meanwhile the window prints no
// trace on stdout.
TEST(EndToEnd, ReplaceBeforeAWordMendsTheRhymeAtOnceAndPrintsNothing) {
    TempFolder dir;
    const std::string song = dir.Put("hat.txt",
                                     "<ORIGINAL>\nfits like a glove\nall you need is love\n</ORIGINAL>\n"
                                     "<PARODY>\nfits like a hat\nall you need is day\n</PARODY>\n");
    // The plain listing: with the parody's own words as a theme, a rhyme on them would come first.
    std::filesystem::create_directories(dir / "Quorva/config");
    dir.Put("Quorva/config/settings.json", "{\"themeRanking\": false}\n");
    const std::string out = dir / "stdout.txt";
    Program quorva(dir.Path(), song, "", out);
    ASSERT_FALSE(quorva.Window().empty());
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
    // The parody's gutter (x 500 to 574, the first rows, wide enough for a
    // range such as 7–8): "day" breaks the rhyme with "hat", so its letters are red.
    auto redInGutter = [&] { return quorva.Screenshot().Count(500, 124, 574, 200, kRed); };
    EXPECT_TRUE(WaitFor([&] { return redInGutter() > 10; }));

    quorva.Click(686, 135);              // after "hat"
    quorva.Click(1070, 110);             // Get Rhymes: "that" comes first
    quorva.Click(1025, kFirstRhymeRow);  // inside it
    quorva.Click(701, 173);              // the left half of the "d" of "day"
    quorva.Click(1186, 110);             // Replace
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song + "*"; }))
        << quorva.Title();
    EXPECT_TRUE(WaitFor([&] { return redInGutter() == 0; })) << "no key pressed since the Replace";

    quorva.Click(304, 56);  // Save
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
    EXPECT_NE(std::string::npos, ReadBytes(song).find("\nall you need is that\n")) << ReadBytes(song);
    quorva.Click(425, 56);  // Exit
    EXPECT_EQ(0, quorva.Wait(10));
    EXPECT_EQ("", ReadBytes(out));
}

// With the full word lists, the first rhyme offered for "baby" is the
// ordinary word "maybe", not one of the names that come first in the
// dictionary (cabey, haby, mabey ...).
TEST(EndToEnd, GetRhymesOnACommonWordOffersOrdinaryWordsFirst) {
    TempFolder dir;
    const std::string song = dir.Put("baby.txt", "<ORIGINAL>\nmy baby\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n");
    Program quorva(dir.Path(), song);
    ASSERT_FALSE(quorva.Window().empty());
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
    quorva.Click(120, 132);              // after "baby" in the original
    quorva.Click(1070, 110);             // " Get Rhymes" of the upper panel
    quorva.Click(1030, kFirstRhymeRow);  // inside the first rhyme
    quorva.Click(1186, 110);             // " Replace"
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song + "*"; }))
        << quorva.Title();
    quorva.Click(304, 56);  // Save
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
    EXPECT_EQ("<ORIGINAL>\nmy maybe\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n", ReadBytes(song));
}

// The window that showed last of the program's (a dialog over the main window).
std::string LastWindowOf(pid_t pid) {
    std::string found = Run("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '' 2>/dev/null");
    return found.empty() ? found : found.substr(found.rfind('\n') + 1);
}

bool HasRecoveryCopy(const TempFolder& dir) {
    return !Run("ls '" + dir.Path() + "/Quorva/config/recovery' 2>/dev/null | grep -v lock").empty();
}

// Typed changes survive a SIGKILL: the next start offers them, and Return
// (the default answer) restores them as the changed document they were.
TEST(EndToEnd, ChangesOfAKilledProgramAreRecoveredAtTheNextStart) {
    TempFolder dir;
    const std::string song = dir.Put("song.txt", "<ORIGINAL>\nhappy\n</ORIGINAL>\n<PARODY>\nsoggy\n</PARODY>\n");
    {
        Program quorva(dir.Path(), song);
        ASSERT_FALSE(quorva.Window().empty());
        EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
        quorva.Click(400, 132);  // after "happy"
        quorva.Type(" birthday");
        quorva.Click(900, 132);  // after "soggy"
        quorva.Type(" noodles");
        ASSERT_TRUE(WaitFor([&] { return HasRecoveryCopy(dir); }, 20)) << "no recovery copy was written";
        Program::Settle();
        quorva.KillHard();
    }
    EXPECT_EQ("<ORIGINAL>\nhappy\n</ORIGINAL>\n<PARODY>\nsoggy\n</PARODY>\n", ReadBytes(song));

    Program again(dir.Path(), "");
    ASSERT_FALSE(again.Window().empty());
    std::string dialog;
    ASSERT_TRUE(WaitFor(
        [&] {
            dialog = LastWindowOf(again.Pid());
            return !dialog.empty() && dialog != again.Window();
        },
        20))
        << "the recovery question did not appear";
    // Return answers it; the pointer over the dialog gives it the key.
    again.Do("mousemove --sync --window " + dialog + " 20 20");
    Program::Settle();
    again.Do("key Return");
    EXPECT_TRUE(WaitFor([&] { return again.Title() == "Quorva " QUORVA_VERSION " - " + song + "*"; })) << again.Title();

    again.Click(304, 56);  // Save
    EXPECT_TRUE(WaitFor([&] { return again.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << again.Title();
    EXPECT_EQ("<ORIGINAL>\nhappy birthday\n</ORIGINAL>\n<PARODY>\nsoggy noodles\n</PARODY>\n", ReadBytes(song));
    EXPECT_FALSE(HasRecoveryCopy(dir));
}
// A killed program keeps the files it opened in its recent list; at the
// next start the copies left in the recovery folder, damaged ones among
// them, come in one list where the damaged ones are discarded.
TEST(EndToEnd, AKilledProgramKeepsItsRecentFilesAndDamagedCopiesAreDiscardedFromOneList) {
    TempFolder dir;
    const std::string song = dir.Put("song.txt", "<ORIGINAL>\nhappy\n</ORIGINAL>\n");
    {
        Program quorva(dir.Path(), song);
        ASSERT_FALSE(quorva.Window().empty());
        EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; })) << quorva.Title();
        quorva.KillHard();
    }
    EXPECT_NE(std::string::npos, ReadBytes(dir / "Quorva/config/config.dat").find("\n" + song + "\n"));

    ASSERT_EQ(0, mkdir((dir / "Quorva/config/recovery").c_str(), 0755));
    for (int i = 0; i < 30; i++) dir.Put("Quorva/config/recovery/copy-1-" + std::to_string(i) + ".lyrics", "damaged");
    Program again(dir.Path(), "");
    ASSERT_FALSE(again.Window().empty());
    std::string list;
    ASSERT_TRUE(WaitFor(
        [&] {
            list = Program::FindWindow("Recover Unsaved Changes");
            return !list.empty();
        },
        20))
        << "the list of recovery copies did not appear";
    again.Do("mousemove --sync --window " + list + " 325 414 click 1");  // Select Damaged
    Program::Settle();
    again.Do("mousemove --sync --window " + list + " 470 414 click 1");  // Discard Selected
    std::string question;
    ASSERT_TRUE(WaitFor(
        [&] {
            question = LastWindowOf(again.Pid());
            return !question.empty() && question != list && question != again.Window();
        },
        10))
        << "no question before discarding";
    again.Do("mousemove --sync --window " + question + " 20 20");
    Program::Settle();
    again.Do("key Return");  // "Discard"
    EXPECT_TRUE(WaitFor([&] { return !HasRecoveryCopy(dir); })) << "copies are left";
    EXPECT_TRUE(WaitFor([&] { return Program::FindWindow("Recover Unsaved Changes").empty(); }))
        << "discarding the last copy ends the list";
    EXPECT_NE(std::string::npos, ReadBytes(dir / "Quorva/config/config.dat").find("\n" + song + "\n"));
}

}  // namespace

// A damaged syllable list stopped the program at start (exit code 255). A
// message box now names the file and the line, and the window goes on with
// the lines it could read.
TEST(EndToEnd, ADamagedSyllableListIsToldAndTheWindowGoesOn) {
    TempFolder dir;
    ASSERT_EQ(0, mkdir((dir / "data").c_str(), 0755));
    dir.Put("data/websters.txt", "a a 0\none blank\n");
    std::string exe = dir / "quorva";
    ASSERT_EQ(0, system(("cp '" + std::string(QUORVA_BINARY_DIR) + "/quorva' '" + exe + "'").c_str()));
    pid_t pid = fork();
    if (pid == 0) {
        setenv("LOCALAPPDATA", dir.Path().c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The main window shows first; the message box over it once the lists are read.
    std::string window, box;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = ::Run("xdotool search --onlyvisible --pid " + std::to_string(pid) +
                           " --name '^Quorva' 2>/dev/null | head -1");
            return !window.empty();
        },
        20))
        << "no main window";
    ASSERT_TRUE(WaitFor(
        [&] {
            box = LastWindowOf(pid);
            return !box.empty() && box != window;
        },
        20))
        << "no message box appeared";
    // Close it with its button, at the lower right of the box.
    std::string size =
        ::Run("xdotool getwindowgeometry --shell " + box + " | grep -E 'WIDTH|HEIGHT' | cut -d= -f2 | tr '\\n' ' '");
    int w = 0, h = 0;
    ASSERT_EQ(2, sscanf(size.c_str(), "%d %d", &w, &h)) << size;
    ::Run("xdotool mousemove --sync --window " + box + " " + std::to_string(w - 40) + " " + std::to_string(h - 22) +
          " click 1");
    EXPECT_TRUE(WaitFor([&] { return LastWindowOf(pid) != box; })) << "the message box stayed";
    int status = 0;
    EXPECT_EQ(0, waitpid(pid, &status, WNOHANG)) << "the program ended";
    EXPECT_EQ(window, LastWindowOf(pid));
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
}

namespace {

// config.dat and settings.json as named pipes: writing them waited for a
// reader for ever, so the window never showed and Exit hung. Now the window
// shows, each write is refused with a message, and Exit ends the program.
TEST(EndToEnd, PipesInPlaceOfTheSettingsFilesStopNeitherTheStartNorTheExit) {
    TempFolder dir;
    ASSERT_EQ(0, system(("mkdir -p '" + (dir / "Quorva/config") + "'").c_str()));
    for (const char* name : {"config.dat", "settings.json"})
        ASSERT_EQ(0, mkfifo((dir / "Quorva/config/" + name).c_str(), 0600));
    pid_t pid = fork();
    if (pid == 0) {
        setenv("LOCALAPPDATA", dir.Path().c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        std::string exe = std::string(QUORVA_BINARY_DIR) + "/quorva";
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Message boxes (the settings that could not be written) are answered
    // with Return; once the main window shows, Exit; until the program ends.
    const std::string search = "xdotool search --onlyvisible --pid " + std::to_string(pid);
    std::string window;
    int status = 0;
    bool asked = false;
    const bool ended = WaitFor(
        [&] {
            if (waitpid(pid, &status, WNOHANG) == pid) return true;
            if (window.empty()) window = ::Run(search + " --name '^Quorva' 2>/dev/null | head -1");
            const std::string box = LastWindowOf(pid);
            if (!box.empty() && box != window) {
                ::Run("xdotool mousemove --sync --window " + box + " 20 20 key Return");
            } else if (!window.empty() && !asked) {
                ::Run("xdotool windowfocus --sync " + window + " key ctrl+q");
                asked = true;
            }
            return false;
        },
        40);
    EXPECT_FALSE(window.empty()) << "the window did not show";
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended) << "Exit did not end the program";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    struct stat st;
    ASSERT_EQ(0, stat((dir / "Quorva/config/config.dat").c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A dialog of the program: waits for one more window than `before`, closes
// the newest with Escape (Cancel), and tells whether it was there.
bool CancelDialog(const Program& quorva, int before) {
    if (!WaitFor([&] { return quorva.WindowCount() > before; })) return false;
    std::string found = ::Run("xdotool search --onlyvisible --name '' 2>/dev/null | tail -1");
    ::Run("xdotool windowfocus --sync " + found + " key Escape");
    return WaitFor([&] { return quorva.WindowCount() == before; });
}

// Every file key through the real window, with the prompts of its button.
TEST(EndToEnd, FileKeysDoWhatTheirButtonsDo) {
    TempFolder dir;
    const std::string song =
        dir.Put("song.txt", "<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy day\n</PARODY>\n");
    // A stand-in for the desktop's opener records the page F1 asks for.
    ASSERT_EQ(0, mkdir((dir / "bin").c_str(), 0755));
    dir.Put("bin/xdg-open", "#!/bin/sh\necho \"$1\" > '" + (dir / "opened.txt") + "'\n");
    ASSERT_EQ(0, chmod((dir / "bin/xdg-open").c_str(), 0755));
    Program quorva(dir.Path(), song, dir / "bin");
    ASSERT_FALSE(quorva.Window().empty());
    const std::string title = "Quorva " QUORVA_VERSION " - " + song;
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    const int windows = quorva.WindowCount();

    // Ctrl+S writes the file and clears the changed mark; nothing is struck.
    quorva.Click(900, 132);
    quorva.Type(" oh");
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title + "*"; })) << quorva.Title();
    quorva.Key("ctrl+s");
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    EXPECT_EQ("<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy day oh\n</PARODY>\n", ReadBytes(song));

    // With unsaved changes Ctrl+Q, Ctrl+N and Ctrl+W ask first; Cancel
    // keeps the program, the document and its mark.
    quorva.Type("!");
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title + "*"; })) << quorva.Title();
    for (const char* key : {"ctrl+q", "ctrl+n", "ctrl+w"}) {
        SCOPED_TRACE(key);
        quorva.Key(key);
        EXPECT_TRUE(CancelDialog(quorva, windows)) << "no question was asked";
        EXPECT_TRUE(quorva.Running());
        EXPECT_EQ(title + "*", quorva.Title());
    }

    // Saved again, Ctrl+W closes the song without asking.
    quorva.Key("ctrl+s");
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    quorva.Key("ctrl+w");
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva 2.0.1 - unnamed"; })) << quorva.Title();
    quorva.Key("ctrl+n");
    EXPECT_EQ(windows, quorva.WindowCount()) << "nothing to ask for an unchanged document";

    // Ctrl+O and Ctrl+Shift+S bring their choosers.
    quorva.Key("ctrl+o");
    EXPECT_TRUE(WaitFor([&] { return !Program::FindWindow("Open file").empty(); })) << "no chooser for Ctrl+O";
    CancelDialog(quorva, windows);
    quorva.Key("ctrl+shift+s");
    EXPECT_TRUE(WaitFor([&] { return !Program::FindWindow("Save file as").empty(); })) << "no chooser for Ctrl+Shift+S";
    CancelDialog(quorva, windows);

    // F1 opens the help page in a window of its own, and its "Open in
    // browser" (Alt+B) in the browser.
    quorva.Key("F1");
    std::string help;
    EXPECT_TRUE(WaitFor([&] { return !(help = Program::FindWindow("Quorva Help")).empty(); })) << "no help window";
    EXPECT_EQ(std::string::npos, ReadBytes(dir / "opened.txt").find("QUORVA_help")) << "no browser for the help window";
    if (!help.empty()) {
        quorva.Do("windowfocus --sync " + help);
        quorva.Do("key --window " + help + " alt+b");
    }
    EXPECT_TRUE(WaitFor([&] {
        return ReadBytes(dir / "opened.txt").find("/doc/QUORVA_help.htm") != std::string::npos;
    })) << ReadBytes(dir / "opened.txt");

    // Without changes Ctrl+Q ends the program as Exit does.
    quorva.Key("ctrl+q");
    EXPECT_EQ(0, quorva.Wait(10));
}

// The grey band's rows in a column of a screenshot: its height and top.
void BandAt(const Shot& shot, int x, int& top, int& height) {
    const unsigned kBand = 0x969696;
    top = -1;
    height = 0;
    for (int y = 122; y < 400 && y < shot.h; y++) {
        if (shot.At(x, y) != kBand) continue;
        if (top < 0) top = y;
        height++;
    }
}

// Ctrl+plus makes the text of both panes larger with the band and the rows,
// both panes alike; the size is there again after a restart; Ctrl+0 goes back.
TEST(EndToEnd, TextSizeKeysScaleBothPanesAndAreRememberedAfterARestart) {
    TempFolder dir;
    const std::string song = dir.Put("song.txt",
                                     "<ORIGINAL>\nhappy birthday to you\nhappy birthday\n</ORIGINAL>\n"
                                     "<PARODY>\nsoggy noodles for two\nsoggy noodles\n</PARODY>\n");
    const std::string title = "Quorva " QUORVA_VERSION " - " + song;
    auto bands = [](Program& quorva, int& leftTop, int& leftHeight, int& rightTop, int& rightHeight, int want) {
        Shot shot;
        WaitFor([&] {
            shot = quorva.Screenshot();
            if (shot.w != 1300) return false;
            BandAt(shot, 470, leftTop, leftHeight);
            BandAt(shot, 970, rightTop, rightHeight);
            return leftHeight == want && rightHeight == want;
        });
    };
    int lt = 0, lh = 0, rt = 0, rh = 0;
    {
        Program quorva(dir.Path(), song);
        ASSERT_FALSE(quorva.Window().empty());
        ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
        bands(quorva, lt, lh, rt, rh, 16);
        EXPECT_EQ(16, lh);
        EXPECT_EQ(16, rh);
        EXPECT_EQ(lt, rt) << "rows level";
        const int topBefore = lt;

        quorva.Click(900, 132);
        for (int i = 0; i < 4; i++) quorva.Key("ctrl+plus");  // 16 -> 24
        bands(quorva, lt, lh, rt, rh, 24);
        EXPECT_EQ(24, lh) << "the band grows with the text";
        EXPECT_EQ(24, rh);
        EXPECT_EQ(lt, rt) << "rows level";
        EXPECT_EQ(topBefore + 12, lt) << "the first baseline 10 lower, the band 6 pixels under it instead of 4";
        EXPECT_EQ(title, quorva.Title()) << "nothing typed, nothing changed";
        quorva.Key("ctrl+q");
        ASSERT_EQ(0, quorva.Wait(10));
    }
    EXPECT_NE(std::string::npos, ReadBytes(dir / "Quorva/config/settings.json").find("\"textSize\": 24"))
        << ReadBytes(dir / "Quorva/config/settings.json");
    {
        Program quorva(dir.Path(), song);
        ASSERT_FALSE(quorva.Window().empty());
        ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
        bands(quorva, lt, lh, rt, rh, 24);
        EXPECT_EQ(24, lh) << "the size is remembered";
        EXPECT_EQ(24, rh);
        quorva.Click(900, 132);
        quorva.Key("ctrl+0");
        bands(quorva, lt, lh, rt, rh, 16);
        EXPECT_EQ(16, lh);
        EXPECT_EQ(16, rh);
        quorva.Key("ctrl+q");
        EXPECT_EQ(0, quorva.Wait(10));
    }
}

// Another program appends to the song while it is open with unsaved
// changes: Ctrl+S asks first. Escape (Cancel) writes nothing; asked again,
// Return (Reload) shows the file as it is now and keeps the typed changes
// in a recovery copy; getting the focus back after a further change asks too.
TEST(EndToEnd, SaveAsksBeforeOverwritingAChangeMadeByAnotherProgram) {
    TempFolder dir;
    const std::string song =
        dir.Put("song.txt", "<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy day\n</PARODY>\n");
    Program quorva(dir.Path(), song);
    ASSERT_FALSE(quorva.Window().empty());
    const std::string title = "Quorva " QUORVA_VERSION " - " + song;
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    const int windows = quorva.WindowCount();
    quorva.Click(900, 132);
    quorva.Type(" oh");
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title + "*"; })) << quorva.Title();

    const std::string external = ReadBytes(song) + "EXTERNAL\n";
    dir.Put("song.txt", external);
    quorva.Key("ctrl+s");
    EXPECT_TRUE(CancelDialog(quorva, windows)) << "no question was asked";
    EXPECT_EQ(external, ReadBytes(song));
    EXPECT_EQ(title + "*", quorva.Title());

    quorva.Key("ctrl+s");
    ASSERT_TRUE(WaitFor([&] { return quorva.WindowCount() > windows; })) << "no question the second time";
    std::string dialog = LastWindowOf(quorva.Pid());
    // Enter keeps the window's text (Cancel); Reload is its own letter.
    quorva.Do("windowfocus --sync " + dialog + " key Return");
    EXPECT_TRUE(WaitFor([&] { return quorva.WindowCount() == windows; })) << "Enter did not answer";
    EXPECT_EQ(title + "*", quorva.Title()) << "Enter reloaded";
    quorva.Key("ctrl+s");
    ASSERT_TRUE(WaitFor([&] { return quorva.WindowCount() > windows; })) << "no question the third time";
    dialog = LastWindowOf(quorva.Pid());
    quorva.Do("windowfocus --sync " + dialog + " key r");
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    // The message naming the recovery copy; the file is as the other program left it.
    EXPECT_TRUE(CancelDialog(quorva, windows)) << "no message about the recovery copy";
    EXPECT_EQ(external, ReadBytes(song));
    EXPECT_TRUE(HasRecoveryCopy(dir));

    // Changed again while the window is away: the focus coming back asks.
    dir.Put("song.txt", external + "MORE\n");
    quorva.Do("windowfocus --sync " + quorva.Window());
    EXPECT_TRUE(CancelDialog(quorva, windows)) << "the focus did not notice the change";
}

// File > Export Parody as Plain Text over the song's own file replaced the
// lyrics with the parody alone; the question about the changed file that
// followed had Reload as its default, which then emptied the window. The
// export is refused, with the reason, and the song stays as it was.
TEST(EndToEnd, AnExportOverTheSongIsRefusedAndTheSongStays) {
    TempFolder dir;
    const std::string bytes = "<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy day\n</PARODY>\n";
    const std::string song = dir.Put("song.txt", bytes);
    Program quorva(dir.Path(), song);
    ASSERT_FALSE(quorva.Window().empty());
    const std::string title = "Quorva " QUORVA_VERSION " - " + song;
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    const int windows = quorva.WindowCount();

    // F10, then the item's letter: File > Export Parody as Plain Text.
    quorva.Key("F10 t");
    std::string chooser;
    ASSERT_TRUE(WaitFor([&] { return !(chooser = Program::FindWindow("Export the parody")).empty(); })) << "no chooser";
    // The song's name without ".txt", which the export adds.
    quorva.Do("windowfocus --sync " + chooser);
    quorva.Do("key --delay 60 ctrl+a");
    quorva.Do("type --delay 20 '" + (dir / "song") + "'");
    quorva.Do("key --delay 60 Return");
    // The refusal, a message over the window: Return closes it, and the
    // chooser comes again, to be cancelled.
    ASSERT_TRUE(WaitFor([&] {
        return Program::FindWindow("Export the parody").empty() && quorva.WindowCount() > windows;
    })) << "no refusal";
    const std::string alert = ::Run("xdotool search --onlyvisible --name '' 2>/dev/null | tail -1");
    quorva.Do("windowfocus --sync " + alert + " key Return");
    ASSERT_TRUE(WaitFor([&] { return !(chooser = Program::FindWindow("Export the parody")).empty(); }))
        << "the chooser did not come back";
    quorva.Do("windowfocus --sync " + chooser + " key Escape");
    EXPECT_TRUE(WaitFor([&] { return quorva.WindowCount() == windows; }));
    EXPECT_EQ(bytes, ReadBytes(song));
    EXPECT_EQ(title, quorva.Title()) << "the song is as it was";
}

// A virtual screen of the given size ("1024x700") for as long as it lives,
// named by DISPLAY meanwhile: the program and xdotool then use it.
class OwnScreen {
public:
    explicit OwnScreen(const std::string& size) {
        const char* before = getenv("DISPLAY");
        mBefore = before ? before : "";
        // A server that does not answer (another took its number meanwhile) is replaced.
        for (int attempt = 0; attempt < 3 && !mUp; attempt++) {
            Stop();
            // Xvfb compiles its keymap as it starts: seconds on a machine busy with
            // the sanitizer build and the fuzzers.
            mUp = Start(size) && WaitFor([] { return !Run("xdotool getdisplaygeometry 2>/dev/null").empty(); }, 30);
        }
    }
    ~OwnScreen() {
        Stop();
        setenv("DISPLAY", mBefore.c_str(), 1);
    }
    bool Up() const { return mUp; }

private:
    // Starts Xvfb on a free number, which it tells through a pipe, and names it in DISPLAY.
    bool Start(const std::string& size) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        mServer = fork();
        if (mServer == 0) {
            close(fds[0]);
            freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(fds[1]), screen = size + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got <= 0) return false;
        setenv("DISPLAY", (":" + std::to_string(atoi(number))).c_str(), 1);
        return true;
    }
    void Stop() {
        if (mServer <= 0) return;
        kill(mServer, SIGTERM);
        waitpid(mServer, nullptr, 0);
        mServer = -1;
    }

    pid_t mServer = -1;
    bool mUp = false;
    std::string mBefore;
};

// The window's place and size on the screen, as the X server has them.
WindowPlacementOf Geometry(const std::string& window) {
    WindowPlacementOf g;
    const std::string shell = Run("xdotool getwindowgeometry --shell " + window);
    sscanf(shell.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &g.x, &g.y, &g.w, &g.h);
    return g;
}

// On first start (no config.dat) the window used to open at 1300x800
// whatever the screen: on a small one the status line, the parody pane
// and the rhyme column were off it. It now takes the screen's work area,
// and keeps that size for the next start.
TEST(EndToEnd, TheFirstStartFitsASmallScreen) {
    const struct {
        const char* size;
        int w, h;
    } screens[] = {{"1024x700", 1024, 700}, {"800x600", 800, 600}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.size);
        OwnScreen screen(s.size);
        ASSERT_TRUE(screen.Up());
        TempFolder dir;
        const std::string song =
            dir.Put("song.txt", "<ORIGINAL>\nhappy day\n</ORIGINAL>\n<PARODY>\nsoggy day\n</PARODY>\n");
        Program quorva(dir.Path(), song);
        ASSERT_FALSE(quorva.Window().empty());
        ASSERT_TRUE(WaitFor([&] { return quorva.Title() == "Quorva " QUORVA_VERSION " - " + song; }));
        const WindowPlacementOf g = Geometry(quorva.Window());
        EXPECT_GE(g.x, 0);
        EXPECT_GE(g.y, 0);
        EXPECT_LE(g.x + g.w, s.w) << g.w;
        EXPECT_LE(g.y + g.h, s.h) << g.h;
        EXPECT_EQ(s.w, g.w) << "the work area's width";
        quorva.Key("ctrl+q");
        EXPECT_EQ(0, quorva.Wait(10));
        const std::string config = ReadBytes(dir / "Quorva/config/config.dat");
        EXPECT_NE(std::string::npos, config.find(" " + std::to_string(g.w) + " " + std::to_string(g.h) + "\n"))
            << config;
    }
}

// The top of the green box of the band in columns x0..x1 of the panes; -1 for none.
int GreenBoxTop(const Shot& shot, int x0, int x1) {
    for (int y = 122; y < 740 && y < shot.h; y++)
        if (shot.Count(x0, y, x1, y + 1, kGreen) >= 5) return y;
    return -1;
}

// Find in the parody, then Edit > Undo from the menu bar: the original's
// current line (its band, with the green box) follows the parody's each
// time, on the same row; a click is not needed to put it right.
TEST(EndToEnd, BothPanesFollowFindAndTheMenuBarsUndo) {
    TempFolder dir;
    const std::string song = dir.Put("song.txt",
                                     "<ORIGINAL>\nhappy day\nlove of the sky\nthe light of the night\n"
                                     "up above the star\n</ORIGINAL>\n<PARODY>\nsunny day\ncoffee cup\n"
                                     "happy night\nlove above the jar\n</PARODY>\n");
    Program quorva(dir.Path(), song);
    ASSERT_FALSE(quorva.Window().empty());
    const std::string title = "Quorva " QUORVA_VERSION " - " + song;
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    int originalTop = -1, parodyTop = -1;
    // Waits until both green boxes stand level, where `where` wants them.
    auto level = [&](auto where) {
        return WaitFor([&] {
            Shot shot = quorva.Screenshot();
            originalTop = GreenBoxTop(shot, 0, 500);
            parodyTop = GreenBoxTop(shot, 574, 1000);
            return originalTop > 0 && originalTop == parodyTop && where(parodyTop);
        });
    };
    quorva.Click(700, 132);  // in the parody's first line
    ASSERT_TRUE(level([](int) { return true; }));
    const int first = parodyTop;

    quorva.Key("ctrl+f");
    quorva.Type("jar");
    quorva.Key("Return");
    EXPECT_TRUE(level([&](int top) { return top > first; }))
        << "after Find: original " << originalTop << ", parody " << parodyTop;
    const int found = parodyTop;
    quorva.Key("Escape");

    // A word typed on the first line, the cursor taken to the last, then
    // the typing undone from the menu bar: the cursor is back on the first.
    quorva.Click(750, 132);
    quorva.Type(" oh");
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title + "*"; })) << quorva.Title();
    quorva.Click(700, found + 8);  // the last row, moved down by the band under the first
    ASSERT_TRUE(level([&](int top) { return top == found; }));
    quorva.Key("alt+e");
    quorva.Key("u");
    EXPECT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << "undone: " << quorva.Title();
    EXPECT_TRUE(level([&](int top) { return top == first; }))
        << "after Edit > Undo: original " << originalTop << ", parody " << parodyTop;
    quorva.Key("ctrl+q");
    EXPECT_EQ(0, quorva.Wait(10));
}

// A line of 100 KB (a file without line ends, say) opens at once, and keys
// typed into it are there at once: dividing and styling the current line
// cost its length for each syllable, seconds a keystroke.
TEST(EndToEnd, ALineOf100KilobytesOpensAndTakesKeysAtOnce) {
    TempFolder dir;
    std::string original, parody;
    while (original.size() < 100000) original += "every flower in the evening hour, ";
    while (parody.size() < 100000) parody += "sparkle, sparkle, coffee cup, ";
    const std::string song =
        dir.Put("long.txt", "<ORIGINAL>\n" + original + "\n</ORIGINAL>\n<PARODY>\n" + parody + "\n</PARODY>\n");
    Program quorva(dir.Path(), song);
    ASSERT_FALSE(quorva.Window().empty());
    const std::string title = "Quorva " QUORVA_VERSION " - " + song;
    ASSERT_TRUE(WaitFor([&] { return quorva.Title() == title; })) << quorva.Title();
    quorva.Click(300, 132);
    quorva.Type("xyz");
    quorva.Key("ctrl+s");
    EXPECT_TRUE(WaitFor([&] { return ReadBytes(song).find("xyz") != std::string::npos; }))
        << "the keys and the save were not done within 10 seconds";
    quorva.Key("ctrl+q");
    EXPECT_EQ(0, quorva.Wait(10));
}

}  // namespace
