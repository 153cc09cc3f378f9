#include "AppSettings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(AppSettings, KeepsEachTypeAcrossASaveAndALoad) {
    TempFolder dir;
    const std::string path = dir / "deeper/folder/settings.json";  // the folder is made
    AppSettings written(path);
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
        error.clear();
        EXPECT_FALSE(settings.Load(error)) << damaged;
        EXPECT_NE(std::string::npos, error.find(path)) << error;
        EXPECT_EQ(7, settings.GetInt("any", 7));
    }
}

// The text is that of a JSON dump indented by two, as older versions wrote;
// bytes that are not UTF-8 are written as U+FFFD instead of stopping the save.
TEST(AppSettings, WritesTheSameTextAsBeforeAndAnyBytes) {
    AppSettings settings("");
    EXPECT_EQ("{}\n", settings.ToJson());
    settings.SetInt("textSize", -3);
    settings.SetBool("nearRhymes", true);
    settings.SetString("name", "a\"b\\\x01\xFF");
    EXPECT_EQ("{\n  \"name\": \"a\\\"b\\\\\\u0001\xEF\xBF\xBD\",\n  \"nearRhymes\": true,\n  \"textSize\": -3\n}\n",
              settings.ToJson());
    AppSettings back("");
    std::string error;
    ASSERT_TRUE(back.FromJson(settings.ToJson(), error)) << error;
    EXPECT_EQ(settings.ToJson(), back.ToJson());
}

// A huge file is read only up to the bounds: the first settings, short keys,
// strings of a sane length, integers that fit; nested values are passed over.
TEST(AppSettings, ReadsOnlyUpToTheBounds) {
    std::string text = "{\"nested\": {\"deep\": [1, {\"x\": 2}]}, \"big\": 99999999999, ";
    text += "\"" + std::string(AppSettings::kMaxKeyBytes + 1, 'k') + "\": 1, ";
    text += "\"long\": \"" + std::string(AppSettings::kMaxStringBytes + 1, 's') + "\", ";
    for (size_t i = 0; i < AppSettings::kMaxSettings + 50; i++) text += "\"key" + std::to_string(i) + "\": 1, ";
    text += "\"key0\": 2}";
    AppSettings settings("");
    std::string error;
    ASSERT_TRUE(settings.FromJson(text, error)) << error;
    EXPECT_EQ(2, settings.GetInt("key0", 0)) << "a setting already read takes its last value";
    EXPECT_EQ(1, settings.GetInt("key" + std::to_string(AppSettings::kMaxSettings - 1), 0));
    EXPECT_EQ(0, settings.GetInt("key" + std::to_string(AppSettings::kMaxSettings), 0));
    EXPECT_EQ(7, settings.GetInt("big", 7));
    EXPECT_EQ("", settings.GetString("long", ""));
    EXPECT_EQ(0, settings.GetInt("x", 0));
    EXPECT_EQ(std::string::npos, settings.ToJson().find("nested"));

    // The program's own settings are written whatever the file held.
    settings.SetBool("mine", true);
    EXPECT_TRUE(settings.GetBool("mine", false));
}

// A damaged file is moved aside, so that the save at exit does not write
// over it, and the caller is told where it is.
TEST(AppSettings, ADamagedFileIsKeptBesideUnderItsOwnName) {
    TempFolder dir;
    const std::string path = dir.Put("settings.json", "{\"textSize\": 1");
    AppSettings settings(path);
    std::string error;
    EXPECT_FALSE(settings.Load(error));
    EXPECT_EQ(path + ".damaged", settings.DamagedCopy());
    EXPECT_NE(std::string::npos, error.find("kept as " + path + ".damaged")) << error;
    EXPECT_EQ("{\"textSize\": 1", ReadBytes(path + ".damaged"));
    ASSERT_TRUE(settings.Save(error)) << error;
    EXPECT_EQ("{\"textSize\": 1", ReadBytes(path + ".damaged"));

    // The next start reads the new file and keeps nothing aside.
    AppSettings next(path);
    EXPECT_TRUE(next.Load(error)) << error;
    EXPECT_EQ("", next.DamagedCopy());
}

// A FIFO in the settings' place hung every start.
TEST(AppSettings, APipeIsNotReadAndIsReported) {
    TempFolder dir;
    const std::string fifo = dir / "settings.json";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    AppSettings settings(fifo);
    std::string error;
    EXPECT_FALSE(settings.Load(error));
    EXPECT_EQ(fifo + ": not a regular file (a named pipe)", error);
    EXPECT_TRUE(settings.GetBool("anything", true));
}

TEST(AppSettings, LivesBesideConfigDat) {
    const char* old = getenv("LOCALAPPDATA");
    std::string saved = old ? old : "";
    setenv("LOCALAPPDATA", "/home/someone/appdata", 1);
    EXPECT_EQ("/home/someone/appdata/Quorva/config/settings.json", AppSettings::DefaultPath());
    if (old) setenv("LOCALAPPDATA", saved.c_str(), 1);
    else unsetenv("LOCALAPPDATA");
}

}  // namespace
