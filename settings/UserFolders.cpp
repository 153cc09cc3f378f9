/*
 * Builds paths below the base folder that FileManip gives, and passes an empty string on when
 * there is none.
 */
#include "UserFolders.h"

#include "FileManip.h"

std::string UserFolders::Config() {
    const char* base = FileManip::GetLocalAppData();
    if (!base) return std::string();
    return std::string(base) + "/Quorva/config";
}

std::string UserFolders::InConfig(const std::string& name) {
    const std::string folder = Config();
    if (folder.empty()) return folder;
    return folder + "/" + name;
}
