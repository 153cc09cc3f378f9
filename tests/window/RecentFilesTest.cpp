// The recent-file list, its menu and config.dat between runs.
#include "AppTestSupport.h"
#include "ConfigFile.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

namespace {

using RecentFilesTest = AppTest;

std::vector<std::string> Entries(MainAppWindow* w) {
    std::vector<std::string> entries;
    for (int i = 0; i < w->mRecentFiles.mCount; i++) entries.push_back(w->mRecentFiles.mpItems[i]);
    return entries;
}

// The labels of the menu's items, as they are drawn ("&&" shows one "&").
std::vector<std::string> MenuLabels(MainAppWindow* w) {
    std::vector<std::string> labels;
    const Fl_Menu_Item* menu = w->mpRecentMenu->menu();
    for (int i = 0; menu && menu[i].text; i++) {
        EXPECT_FALSE(menu[i].submenu()) << menu[i].text;
        EXPECT_EQ(0, menu[i].flags) << menu[i].text;
        labels.push_back(menu[i].text);
    }
    return labels;
}

TEST_F(RecentFilesTest, MostRecentFirstWithoutDuplicatesAtMostTen) {
    for (int i = 1; i <= 11; i++) w->AddRecentFile(("/songs/" + std::to_string(i) + ".txt").c_str());
    std::vector<std::string> expected;
    for (int i = 11; i >= 2; i--) expected.push_back("/songs/" + std::to_string(i) + ".txt");
    EXPECT_EQ(expected, Entries(w));

    w->AddRecentFile("/songs/5.txt");
    EXPECT_EQ("/songs/5.txt", Entries(w)[0]);
    EXPECT_EQ(10u, Entries(w).size());

    w->AddRecentFile("/SONGS/5.txt");  // letter case makes another file
    EXPECT_EQ("/SONGS/5.txt", Entries(w)[0]);
    EXPECT_EQ("/songs/5.txt", Entries(w)[1]);
}

TEST_F(RecentFilesTest, EachFullPathIsOneMenuItem) {
    const char* paths[] = {"C:\\Lyrics\\song.txt", "/home/me/R&B/song.txt", "_drafts/a.txt", "/a/b/c/d.txt"};
    for (const char* p : paths) w->AddRecentFile(p);
    std::vector<std::string> expected = {"/a/b/c/d.txt", "_drafts/a.txt", "/home/me/R&&B/song.txt",
                                         "C:\\Lyrics\\song.txt"};
    EXPECT_EQ(expected, MenuLabels(w));
    const Fl_Menu_Item* menu = w->mpRecentMenu->menu();
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(w->mRecentFiles.mpItems[i], menu[i].user_data());
        EXPECT_EQ(&MainAppWindow::fileOpenRecent_cb, menu[i].callback());
    }

    // A path far longer than the toolkit's own menu-path buffer.
    std::string longPath = "/" + std::string(3000, 'x') + "/song.txt";
    w->AddRecentFile(longPath.c_str());
    EXPECT_EQ(longPath, MenuLabels(w)[0]);
}

TEST_F(RecentFilesTest, PickingAnItemOpensThatFile) {
    const std::string a = mFolder.Put("a.txt", "<ORIGINAL>\nfirst\n</ORIGINAL>\n");
    const std::string b = mFolder.Put("b.txt", "<ORIGINAL>\nsecond\n</ORIGINAL>\n");
    w->OpenFile(a.c_str());
    w->OpenFile(b.c_str());
    const Fl_Menu_Item* menu = w->mpRecentMenu->menu();
    ASSERT_EQ(a, std::string(static_cast<const char*>(menu[1].user_data())));
    menu[1].do_callback(w->mpRecentMenu, menu[1].user_data());
    EXPECT_EQ("first", Text(w->OriginalEditor()));
    EXPECT_EQ((std::vector<std::string>{a, b}), Entries(w));

    // A file that has gone: an alert, the open song stays, and so does the entry.
    remove(b.c_str());
    menu = w->mpRecentMenu->menu();
    menu[1].do_callback(w->mpRecentMenu, menu[1].user_data());
    EXPECT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ("first", Text(w->OriginalEditor()));
    EXPECT_EQ((std::vector<std::string>{a, b}), Entries(w));
}

// config.dat follows the list at once and the window's place soon after it
// moved, without waiting for Exit: a program that is killed loses neither.
TEST_F(RecentFilesTest, TheListAndThePlaceAreWrittenWithoutWaitingForExit) {
    const std::string config = mFolder / "Quorva/config/config.dat";
    const std::string song = mFolder.Put("song.txt", "<ORIGINAL>\nla\n</ORIGINAL>\n");
    w->OpenFile(song.c_str());
    EXPECT_EQ("0 0 1300 800\n" + song + "\n", ReadBytes(config));
    w->AddRecentFile("/other.txt");
    EXPECT_EQ("0 0 1300 800\n" + song + "\n/other.txt\n", ReadBytes(config));

    ShowAndDraw();
    w->mConfigQuiet = 0.05;
    w->resize(w->x(), w->y(), 900, 640);
    for (int i = 0; i < 100 && ReadBytes(config).find(" 900 640\n") == std::string::npos; i++) Fl::wait(0.02);
    EXPECT_NE(std::string::npos, ReadBytes(config).find(" 900 640\n" + song + "\n/other.txt\n")) << ReadBytes(config);

    // A new window, as after a kill: the list is back.
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_EQ((std::vector<std::string>{"/other.txt", song}), Entries(w));
    EXPECT_EQ(900, w->w());
    EXPECT_TRUE(mDesktop.alerts.empty());
}

// A damaged settings.json is kept aside as settings.json.damaged and the
// user is told so once in the window; the settings written at exit go to a
// new settings.json.
TEST_F(RecentFilesTest, ADamagedSettingsFileIsKeptAndToldOnceInTheWindow) {
    const std::string settings = mFolder / "Quorva/config/settings.json";
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(settings, error)) << error;
    mFolder.Put("Quorva/config/settings.json", "{\"textSize\": [");
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_TRUE(mDesktop.alerts.empty()) << "nothing is shown before the window";
    ShowAndDraw();
    w->TellSettingsProblem();
    w->TellSettingsProblem();
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_NE(std::string::npos, mDesktop.alerts[0].find("kept as " + settings + ".damaged")) << mDesktop.alerts[0];

    w->SaveConfig();
    EXPECT_EQ("{\"textSize\": [", ReadBytes(settings + ".damaged"));
    EXPECT_NE("<missing>", ReadBytes(settings));
    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    w->TellSettingsProblem();
    EXPECT_EQ(1u, mDesktop.alerts.size()) << "a good file is read without a word";
}

// A config folder that cannot be written is told once, not at each file opened.
TEST_F(RecentFilesTest, AConfigurationThatCannotBeWrittenAfterAChangeIsReportedOnce) {
    mFolder.Put("Quorva", "a file where the folder should be");
    w->AddRecentFile("/one.txt");
    w->AddRecentFile("/two.txt");
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ(0u, mDesktop.alerts[0].find("Could not open config.dat file to resave it\n")) << mDesktop.alerts[0];
}

TEST_F(RecentFilesTest, ConfigurationSurvivesARestart) {
    w->resize(40, 50, 1000, 700);
    const std::string longPath = "/music/" + std::string(400, 'l') + ".txt";
    for (const char* p : {"/one.txt", "/two & three.txt"}) w->AddRecentFile(p);
    w->AddRecentFile(longPath.c_str());
    w->SaveConfig();
    EXPECT_TRUE(mDesktop.alerts.empty());
    EXPECT_EQ("40 50 1000 700\n/one.txt\n/two & three.txt\n" + longPath + "\n",
              ReadBytes(mFolder / "Quorva/config/config.dat"));

    mWindow.reset(new MainAppWindow());
    w = mWindow.get();
    EXPECT_EQ((std::vector<std::string>{longPath, "/two & three.txt", "/one.txt"}), Entries(w));
    EXPECT_EQ(40, w->x());
    EXPECT_EQ(50, w->y());
    EXPECT_EQ(1000, w->w());
    EXPECT_EQ(700, w->h());
}

TEST_F(RecentFilesTest, AnEmptyListSavesOnlyTheGeometry) {
    w->SaveConfig();
    EXPECT_EQ("0 0 1300 800\n", ReadBytes(mFolder / "Quorva/config/config.dat"));
    EXPECT_EQ(nullptr, w->mpRecentMenu->menu() ? w->mpRecentMenu->menu()->text : nullptr);
}

TEST_F(RecentFilesTest, AConfigurationThatCannotBeWrittenIsReported) {
    mFolder.Put("Quorva", "a file where the folder should be");
    w->SaveConfig();
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ(0u, mDesktop.alerts[0].find("Could not open config.dat file to resave it\n")) << mDesktop.alerts[0];
}

// A saved size of nothing, or a place on a screen that is gone, gives a
// window of at least the minimum size on the screen; that is what is saved
// again on exit.
TEST_F(RecentFilesTest, SavedGeometryIsHeldToTheMinimumAndToTheScreen) {
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh, 0);
    std::string error;
    ASSERT_TRUE(ConfigFile::MakeFolderFor(ConfigFile::DefaultPath(), error)) << error;
    const char* configs[] = {"0 0 0 0\n", "-5000 99999 1 1\n", "40 50 -800 -600\n", "100000 100000 1000 700\n"};
    for (const char* config : configs) {
        mFolder.Put("Quorva/config/config.dat", config);
        mWindow.reset(new MainAppWindow());
        w = mWindow.get();
        EXPECT_GE(w->w(), 800) << config;
        EXPECT_GE(w->h(), 600) << config;
        EXPECT_GE(w->x(), sx) << config;
        EXPECT_GE(w->y(), sy) << config;
        EXPECT_LE(w->x() + w->w(), sx + std::max(sw, 800)) << config;
        EXPECT_LE(w->y() + w->h(), sy + std::max(sh, 600)) << config;
        w->SaveConfig();
        int x, y, width, height;
        ASSERT_EQ(
            4, sscanf(ReadBytes(mFolder / "Quorva/config/config.dat").c_str(), "%d %d %d %d", &x, &y, &width, &height));
        EXPECT_GE(width, 800) << config;
        EXPECT_GE(height, 600) << config;
    }
}

// "@" starts a symbol in a label (an arrow, a circle ...): each must be drawn
// as the letter, so the label draws exactly as wide as the path itself.
TEST_F(RecentFilesTest, AtSignsInPathsAreShownLiterally) {
    const char* paths[] = {"/home/me/@work/song.txt", "@drafts/a.txt", "/a/b@", "/x/@->y/@@z.txt"};
    fl_font(FL_HELVETICA, 14);
    for (const char* p : paths) {
        w->AddRecentFile(p);
        const char* label = w->mpRecentMenu->menu()[0].text;
        int withSymbols = 0, h = 0, plain = 0;
        fl_measure(label, withSymbols, h, 1);
        h = 0;
        fl_measure(p, plain, h, 0);
        EXPECT_EQ(plain, withSymbols) << p << " shown as " << label;
    }
}

}  // namespace
