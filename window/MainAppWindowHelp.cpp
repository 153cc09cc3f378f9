// MainAppWindow: the help page, in a window of our own (HelpWindow) or, with
// the "helpInBrowser" setting, in the browser.
#include "MainAppWindowParts.h"

#include "HelpWindow.h"
#include "SettingKeys.h"

#include <unistd.h>

using namespace window_parts;

std::string MainAppWindow::HelpPagePath() const { return mAppPath + "/doc/QUORVA_help.htm"; }

void MainAppWindow::OpenHelp() {
    if (mSettings.GetBool(SettingKey::kHelpInBrowser, false)) {
        OpenHelpInBrowser();
        return;
    }
    const std::string path = HelpPagePath();
    if (access(path.c_str(), R_OK) != 0) {
        Desktop().Alert(("Error: the help file " + path + " could not be found.").c_str());
        return;
    }
    if (!mpHelpWindow) {
        Fl_Group* current = Fl_Group::current();
        Fl_Group::current(nullptr);  // a window of its own, not a child of this one
        mpHelpWindow = std::make_unique<HelpWindow>([this] { OpenHelpInBrowser(); });
        Fl_Group::current(current);
    }
    if (!mpHelpWindow->Load(path)) {
        Desktop().Alert(("Error: the help file " + path + " could not be read.").c_str());
        return;
    }
    mpHelpWindow->show();
}
