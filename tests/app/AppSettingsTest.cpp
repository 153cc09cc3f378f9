/*
 * Checks a store of named, typed settings that is kept as JSON. Setters fill one object and Save
 * writes it; a second object on the same path loads it, so a value has to pass through the file to
 * be seen. Getters take a default, which comes back when the name is absent or the load failed.
 */
#include "AppSettings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(AppSettings, KeepsEachTypeAcrossASaveAndALoad) {
    TempFolder dir;
    const std::string path = dir / "deeper/folder/settings.json";  // the folder is made
    AppSettings written(path);
    // Each value differs from the default given when it is read back (false against true, 18
    // against 14), so a lost setting cannot pass.
    written.SetBool("nearRhymes", false);
    written.SetInt("textSize", 18);
    written.SetString("name", "caf\xC3\xA9 \"quoted\"\n");
    std::string error;
    ASSERT_TRUE(written.Save(error)) << error;

    AppSettings read(path);
    ASSERT_TRUE(read.Load(error)) << error;
    EXPECT_FALSE(read.GetBool("nearRhymes", true));
    EXPECT_EQ(18, read.GetInt("textSize", 14));
    EXPECT_EQ("caf\xC3\xA9 \"quoted\"\n", read.GetString("name", ""));
}

TEST(AppSettings, MissingOrMistypedSettingsReadAsTheirDefaults) {
    AppSettings settings("");
    std::string error;
    ASSERT_TRUE(settings.FromJson(R"({"flag": 3, "size": "big", "other": [1, 2], "on": true})", error));
    EXPECT_TRUE(settings.GetBool("flag", true));
    EXPECT_EQ(12, settings.GetInt("size", 12));
    EXPECT_EQ(5, settings.GetInt("absent", 5));
    // The default here is false, so only the JSON can make this true.
    EXPECT_TRUE(settings.GetBool("on", false));
}

TEST(AppSettings, AMissingFileIsNoErrorAndADamagedOneIsReported) {
    TempFolder dir;
    std::string error;
    AppSettings missing(dir / "settings.json");
    EXPECT_TRUE(missing.Load(error));
    EXPECT_TRUE(missing.GetBool("anything", true));

    for (const char* damaged : {"{\"unfinished\": ", "[1, 2, 3]", "\x01\x02"}) {
        const std::string path = dir.Put("settings.json", damaged);
        AppSettings settings(path);
        // Every pass uses the same path, so a message left from the pass before would satisfy the
        // search below.
        error.clear();
        EXPECT_FALSE(settings.Load(error)) << damaged;
        EXPECT_NE(std::string::npos, error.find(path)) << error;
        EXPECT_EQ(7, settings.GetInt("any", 7));
    }
}

// A FIFO in the settings' place hung every start.
TEST(AppSettings, APipeIsNotReadAndIsReported) {
    TempFolder dir;
    const std::string fifo = dir / "settings.json";
    // Nothing opens the pipe for writing, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    AppSettings settings(fifo);
    std::string error;
    EXPECT_FALSE(settings.Load(error));
    EXPECT_EQ(fifo + ": not a regular file (a named pipe)", error);
    EXPECT_TRUE(settings.GetBool("anything", true));
}

TEST(AppSettings, LivesBesideConfigDat) {
    const char* old = getenv("LOCALAPPDATA");
    // The value is copied first because setenv may invalidate what getenv returned; a null pointer
    // still tells that the variable was unset.
    std::string saved = old ? old : "";
    setenv("LOCALAPPDATA", "/home/someone/appdata", 1);
    EXPECT_EQ("/home/someone/appdata/Quorva/config/settings.json", AppSettings::DefaultPath());
    if (old) setenv("LOCALAPPDATA", saved.c_str(), 1);
    else unsetenv("LOCALAPPDATA");
}

}  // namespace
