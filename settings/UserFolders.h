// UserFolders: where the program keeps the user's own files (config.dat,
// settings.json, the personal word lists, the recovery copies). The config
// folder is Quorva/config under $LOCALAPPDATA, else $XDG_CONFIG_HOME, else
// ~/.config; an empty or relative value counts as unset.
#ifndef QUORVA_USERFOLDERS_H
#define QUORVA_USERFOLDERS_H

#include <string>

class UserFolders {
public:
    // The config folder, without a trailing "/"; empty when no base folder
    // is known (no absolute $LOCALAPPDATA, $XDG_CONFIG_HOME or $HOME).
    static std::string Config();
    // `name` in the config folder; empty when the folder is unknown.
    static std::string InConfig(const std::string& name);
};

#endif
