// The folder of the user's own files, from the environment as the program
// finds it at start.
#include "UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets the three variables for one case and puts them back afterwards.
class Environment {
public:
    Environment() {
        for (int i = 0; i < 3; i++) {
            const char* value = getenv(kNames[i]);
            mHad[i] = value != nullptr;
            mKeep[i] = value ? value : "";
        }
    }
    ~Environment() {
        for (int i = 0; i < 3; i++) {
            if (mHad[i]) setenv(kNames[i], mKeep[i].c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    void Set(const char* local, const char* xdg, const char* home) {
        const char* values[3] = {local, xdg, home};
        for (int i = 0; i < 3; i++) {
            if (values[i]) setenv(kNames[i], values[i], 1);
            else unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[3] = {"LOCALAPPDATA", "XDG_CONFIG_HOME", "HOME"};
    bool mHad[3];
    std::string mKeep[3];
};

TEST(UserFolders, ConfigFolderFromTheEnvironment) {
    struct Case {
        const char *local, *xdg, *home, *config;
    };
    // Null: the variable is unset. An empty or relative value counts as unset.
    const Case cases[] = {
        {"/la", "/xdg", "/home/u", "/la/Quorva/config"},
        {nullptr, "/xdg", "/home/u", "/xdg/Quorva/config"},
        {"", "/xdg", "/home/u", "/xdg/Quorva/config"},
        {"relative", nullptr, "/home/u", "/home/u/.config/Quorva/config"},
        {nullptr, "x/y", "/home/u", "/home/u/.config/Quorva/config"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/Quorva/config"},
        {nullptr, nullptr, "home", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    Environment environment;
    for (const Case& c : cases) {
        environment.Set(c.local, c.xdg, c.home);
        const std::string shown =
            std::string(c.local ? c.local : "-") + "|" + (c.xdg ? c.xdg : "-") + "|" + (c.home ? c.home : "-");
        EXPECT_EQ(c.config, UserFolders::Config()) << shown;
        const std::string file = *c.config ? std::string(c.config) + "/config.dat" : "";
        EXPECT_EQ(file, UserFolders::InConfig("config.dat")) << shown;
    }
}

}  // namespace
