// MainAppWindow: the recent-file list and config.dat.
#include "MainAppWindowParts.h"

#include "ConfigFile.h"
#include "MenuText.h"
#include "WindowPlacement.h"

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace window_parts;

namespace {

const int kMaxRecentFiles = 10;

// The work areas of the screens the window may go to.
std::vector<WindowPlacement::Rect> ScreenAreas() {
    std::vector<WindowPlacement::Rect> screens;
    for (int i = 0; i < Fl::screen_count(); i++) {
        WindowPlacement::Rect s;
        Fl::screen_work_area(s.x, s.y, s.w, s.h, i);
        if (s.w > 0 && s.h > 0) screens.push_back(s);
    }
    return screens;
}

// Saved numbers may be damaged or come from another screen layout; without
// them (the first start) the window takes its size, shrunk to fit the
// screen's work area. A screen smaller than the window's minimum lowers it.
void PlaceOnScreen(Fl_Window& window, const ConfigFile::Geometry* saved) {
    const std::vector<WindowPlacement::Rect> screens = ScreenAreas();
    const WindowPlacement::Rect least = WindowPlacement::LeastSize(kMinWidth, kMinHeight, screens);
    window.size_range(least.w, least.h, 0, 0);
    const WindowPlacement placement(least.w, least.h);
    const WindowPlacement::Rect now{window.x(), window.y(), window.w(), window.h()};
    const WindowPlacement::Rect r =
        saved ? placement.Fit({saved->x, saved->y, saved->w, saved->h}, screens) : placement.FirstStart(now, screens);
    if (!(r == now)) window.resize(r.x, r.y, r.w, r.h);
}

}  // namespace

// ---------------------------------------------------------------- recent files and config.dat

void MainAppWindow::AddRecentFile(const char* path) {
    char* copy = strdup(path);  // path may be one of the entries freed below
    for (int i = 0; i < mRecentFiles.mCount; i++) {
        if (strcmp(mRecentFiles.mpItems[i], copy) == 0) {
            free(mRecentFiles.mpItems[i]);
            mRecentFiles.Remove(i);
            break;
        }
    }
    mRecentFiles.InsertFirst(copy);
    while (mRecentFiles.mCount > kMaxRecentFiles) {
        free(mRecentFiles.mpItems[mRecentFiles.mCount - 1]);
        mRecentFiles.Remove(mRecentFiles.mCount - 1);
    }
    RebuildRecentMenu();
    if (!mRestoringConfig) WriteConfigAfterChange();
}

// One item per entry, labelled with the whole path. The label is set with
// replace(), which takes it as it is: add() would read "/" as a submenu
// separator and copies the label through a fixed buffer of its own.
void MainAppWindow::RebuildRecentMenu() {
    if (!mpRecentMenu) return;
    mpRecentMenu->clear();
    for (int i = 0; i < mRecentFiles.mCount; i++) {
        char placeholder[16];
        snprintf(placeholder, sizeof placeholder, "%d", i);
        int index = mpRecentMenu->add(placeholder, 0, fileOpenRecent_cb, mRecentFiles.mpItems[i], 0);
        mpRecentMenu->replace(index, MenuText::Label(mRecentFiles.mpItems[i]).c_str());
    }
    RebuildRecentSubmenu();
}

void MainAppWindow::fileOpenRecent_cb(Fl_Widget* w, void* path) {
    MainAppWindow* self = dynamic_cast<MainAppWindow*>(w->top_window());
    if (!self || !path) return;
    std::string copy = static_cast<const char*>(path);  // the entry may be freed on the way
    self->OpenFile(copy.c_str());
}

// Writes config.dat; false with the message for the user when it fails.
bool MainAppWindow::WriteConfig(std::string& message) {
    Fl::remove_timeout(configTimer_cb, this);
    std::string path = ConfigFile::DefaultPath();
    if (path.empty()) {
        message = "Error - problem finding your local app data folder - cannot save config.dat";
        return false;
    }
    ConfigFile::Geometry geometry = {x_root(), y_root(), w(), h()};
    std::vector<std::string> recent;
    for (int i = mRecentFiles.mCount - 1; i >= 0; i--) recent.push_back(mRecentFiles.mpItems[i]);
    std::string error;
    if (!ConfigFile::MakeFolderFor(path, error) || !ConfigFile::Write(path, geometry, recent, error)) {
        message = "Could not open config.dat file to resave it\n" + error;
        return false;
    }
    return true;
}

void MainAppWindow::SaveConfig() {
    std::string message;
    if (!WriteConfig(message)) {
        Desktop().Alert(message.c_str());
        return;  // the settings beside it would fail the same way: one message is enough
    }
    SaveSettings();
}

// config.dat is written again at each change of the recent list, and soon
// after the window was moved or sized, so that a program that is killed
// keeps them. A failure is told once, until a write succeeds again.
void MainAppWindow::WriteConfigAfterChange() {
    std::string message;
    if (WriteConfig(message)) {
        mConfigFailed = false;
        return;
    }
    if (mConfigFailed) return;
    mConfigFailed = true;
    Desktop().Alert(message.c_str());
}

void MainAppWindow::configTimer_cb(void* window) { WindowOf(window)->WriteConfigAfterChange(); }

void MainAppWindow::resize(int x, int y, int w, int h) {
    bool changed = x != this->x() || y != this->y() || w != this->w() || h != this->h();
    const bool sized = w != this->w() || h != this->h();
    Fl_Double_Window::resize(x, y, w, h);
    if (sized) LayoutWindow();
    if (!changed || !shown() || mRestoringConfig) return;
    Fl::remove_timeout(configTimer_cb, this);  // one write once the dragging stops
    Fl::add_timeout(mConfigQuiet, configTimer_cb, this);
}

// A settings file that cannot be read is named on standard error at once
// and in the window once it is shown; the defaults hold.
void MainAppWindow::LoadSettings() {
    std::string error;
    if (mSettings.Load(error)) return;
    fprintf(stderr, "Quorva: ignoring damaged settings: %s\n", error.c_str());
    mSettingsProblem = "The settings could not be read, so they are back to their defaults:\n" + error;
}

void MainAppWindow::TellSettingsProblem() {
    if (mSettingsProblem.empty()) return;
    Desktop().Alert(mSettingsProblem.c_str());
    mSettingsProblem.clear();  // once
}

void MainAppWindow::SaveSettings() {
    std::string error;
    if (!mSettings.Save(error)) Desktop().Alert(("Could not save the settings file\n" + error).c_str());
}

void MainAppWindow::RestoreConfig() {
    std::string path = ConfigFile::DefaultPath();
    ConfigFile::Geometry geometry;
    bool hasGeometry = false;
    std::vector<std::string> recent;
    if (!path.empty() && !ConfigFile::Read(path, geometry, hasGeometry, recent)) hasGeometry = false;
    mRestoringConfig = true;  // nothing new to write
    PlaceOnScreen(*this, hasGeometry ? &geometry : nullptr);
    for (const std::string& file : recent) AddRecentFile(file.c_str());
    mRestoringConfig = false;
}
