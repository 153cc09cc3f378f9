// The recent-file list, its menu and config.dat between runs.
#include "AppTestSupport.h"
#include "ConfigFile.h"

#include <FL/Fl_Menu_Item.H>

namespace {

using RecentFilesTest = AppTest;

// Copies the list in its own order, the most recent file at index 0.
std::vector<std::string> Entries(MainAppWindow* w) {
    std::vector<std::string> entries;
    for (int i = 0; i < w->mRecentFiles.mCount; i++) entries.push_back(w->mRecentFiles.mpItems[i]);
    return entries;
}

// The labels of the menu's items, as they are drawn ("&&" shows one "&").
std::vector<std::string> MenuLabels(MainAppWindow* w) {
    std::vector<std::string> labels;
    const Fl_Menu_Item* menu = w->mpRecentMenu->menu();
    // An FLTK menu array ends with an item whose text is null, and the array itself may be null
    // while nothing has been added.
    for (int i = 0; menu && menu[i].text; i++) {
        // A path taken apart at its slashes would show up here as submenus, and one with a leading
        // underscore as an item with a divider flag.
        EXPECT_FALSE(menu[i].submenu()) << menu[i].text;
        EXPECT_EQ(0, menu[i].flags) << menu[i].text;
        labels.push_back(menu[i].text);
    }
    return labels;
}

TEST_F(RecentFilesTest, MostRecentFirstWithoutDuplicatesAtMostTen) {
    // Eleven files go into a list of ten, so the first one, 1.txt, drops out and 11 down to 2
    // remain.
    for (int i = 1; i <= 11; i++) w->AddRecentFile(("/songs/" + std::to_string(i) + ".txt").c_str());
    std::vector<std::string> expected;
    for (int i = 11; i >= 2; i--) expected.push_back("/songs/" + std::to_string(i) + ".txt");
    EXPECT_EQ(expected, Entries(w));

    // File 5 is already in the list: it moves to the front and the count stays at ten.
    w->AddRecentFile("/songs/5.txt");
    EXPECT_EQ("/songs/5.txt", Entries(w)[0]);
    EXPECT_EQ(10u, Entries(w).size());

    w->AddRecentFile("/SONGS/5.txt");  // letter case makes another file
    EXPECT_EQ("/SONGS/5.txt", Entries(w)[0]);
    EXPECT_EQ("/songs/5.txt", Entries(w)[1]);
}

TEST_F(RecentFilesTest, EachFullPathIsOneMenuItem) {
    // These paths hold the characters that FLTK's own menu-adding call treats specially: backslash
    // escapes, slash opens a submenu, a leading underscore adds a divider, and "&" marks a
    // shortcut. Only "&" has to be doubled in the label, since it is read again when the label is
    // drawn.
    const char* paths[] = {"C:\\Lyrics\\song.txt", "/home/me/R&B/song.txt", "_drafts/a.txt", "/a/b/c/d.txt"};
    for (const char* p : paths) w->AddRecentFile(p);
    std::vector<std::string> expected = {"/a/b/c/d.txt", "_drafts/a.txt", "/home/me/R&&B/song.txt",
                                         "C:\\Lyrics\\song.txt"};
    EXPECT_EQ(expected, MenuLabels(w));
    const Fl_Menu_Item* menu = w->mpRecentMenu->menu();
    for (int i = 0; i < 4; i++) {
        // This compares addresses, not text: the item carries the list's own pointer, so the menu
        // has to be rebuilt whenever the list's strings are replaced.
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
    // b was opened last and stands at index 0, which leaves a at index 1.
    ASSERT_EQ(a, std::string(static_cast<const char*>(menu[1].user_data())));
    menu[1].do_callback(w->mpRecentMenu, menu[1].user_data());
    EXPECT_EQ("first", Text(w->mpOriginalEditor));
    EXPECT_EQ((std::vector<std::string>{a, b}), Entries(w));

    // A file that has gone: an alert, an empty document, the entry stays.
    remove(b.c_str());
    // Opening a changed the list, so the menu is fetched anew; b is now the one at index 1.
    menu = w->mpRecentMenu->menu();
    menu[1].do_callback(w->mpRecentMenu, menu[1].user_data());
    EXPECT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ("", Text(w->mpOriginalEditor));
    // The failed opening does not move b to the front either.
    EXPECT_EQ((std::vector<std::string>{a, b}), Entries(w));
}

TEST_F(RecentFilesTest, ConfigurationSurvivesARestart) {
    w->resize(40, 50, 1000, 700);
    const std::string longPath = "/music/" + std::string(400, 'l') + ".txt";
    for (const char* p : {"/one.txt", "/two & three.txt"}) w->AddRecentFile(p);
    w->AddRecentFile(longPath.c_str());
    w->SaveConfig();
    EXPECT_TRUE(mDesktop.alerts.empty());
    // The file holds the geometry first, then one path per line with the oldest first, the reverse
    // of the list. The "&" is saved single, as it is doubled only in menu labels.
    EXPECT_EQ("40 50 1000 700\n/one.txt\n/two & three.txt\n" + longPath + "\n",
              ReadBytes(mFolder / "Quorva/config/config.dat"));

    // The new window is built before reset deletes the old one, so it can know only what
    // SaveConfig has already written. The plain pointer w has to be renewed, since it still points
    // at the deleted window.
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
    // Either no menu array or one that starts with its end marker counts as empty.
    EXPECT_EQ(nullptr, w->mpRecentMenu->menu() ? w->mpRecentMenu->menu()->text : nullptr);
}

TEST_F(RecentFilesTest, AConfigurationThatCannotBeWrittenIsReported) {
    // A plain file takes the folder's name, so no config folder can exist below it and opening
    // config.dat has to fail.
    mFolder.Put("Quorva", "a file where the folder should be");
    w->SaveConfig();
    ASSERT_EQ(1u, mDesktop.alerts.size());
    EXPECT_EQ(0u, mDesktop.alerts[0].find("Could not open config.dat file to resave it\n")) << mDesktop.alerts[0];
}

}  // namespace
