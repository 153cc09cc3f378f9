#include "AppSettings.h"

#include "ConfigFile.h"
#include "SafeFileWriter.h"
#include "UserFolders.h"
#include "WholeFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

std::string AppSettings::DefaultPath() { return UserFolders::InConfig("settings.json"); }

AppSettings::AppSettings(std::string path) : mPath(std::move(path)) {}

template <typename T>
T AppSettings::Get(const std::string& key, const T& fallback) const {
    auto found = mValues.find(key);
    if (found == mValues.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool AppSettings::GetBool(const std::string& key, bool fallback) const { return Get(key, fallback); }
int AppSettings::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }
std::string AppSettings::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

namespace {

// Reads the top level of a JSON object in one pass, keeping the settings a
// reader understands (booleans, integers that fit an int, strings) up to
// the bounds of AppSettings; nested values and anything beyond the bounds
// are passed over without being kept, so that a huge or hostile file costs
// time linear in its size and no memory beyond the bounds.
class TopLevelReader : public nlohmann::json_sax<nlohmann::json> {
public:
    using Value = std::variant<bool, int, std::string>;

    explicit TopLevelReader(std::map<std::string, Value>& values) : mValues(values) {}

    bool null() override { return Scalar(); }
    bool boolean(bool value) override { return Keep(value); }
    bool number_integer(number_integer_t value) override {
        if (value < INT_MIN || value > INT_MAX) return Scalar();
        return Keep(static_cast<int>(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(INT_MAX)) return Scalar();
        return Keep(static_cast<int>(value));
    }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t& value) override {
        if (value.size() > AppSettings::kMaxStringBytes) return Scalar();
        return Keep(std::move(value));
    }
    bool binary(binary_t&) override { return Scalar(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& key) override {
        if (mDepth == 1) mKey = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Only a value directly in the top-level object is a setting.
    template <typename T>
    bool Keep(T&& value) {
        if (mDepth != 1) return Scalar();
        bool known = mValues.count(mKey) != 0;
        if (mKey.size() <= AppSettings::kMaxKeyBytes && (known || mValues.size() < AppSettings::kMaxSettings))
            mValues[mKey] = Value(std::forward<T>(value));
        return true;
    }
    bool Scalar() const { return mDepth > 0; }  // a bare value is no object
    bool Open(bool isObject) {
        if (mDepth == 0 && !isObject) return false;
        mDepth++;
        return true;
    }
    bool Close() {
        mDepth--;
        return true;
    }

    std::map<std::string, Value>& mValues;
    std::string mKey;
    int mDepth = 0;
};

// A JSON string; bytes that are not UTF-8 are written as U+FFFD rather than
// stopping the save.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ValueText(bool value) { return value ? "true" : "false"; }
std::string ValueText(int value) { return std::to_string(value); }
std::string ValueText(const std::string& value) { return Quoted(value); }

}  // namespace

// Written in one pass, in the layout of a JSON dump indented by two.
std::string AppSettings::ToJson() const {
    if (mValues.empty()) return "{}\n";
    std::string text = "{";
    const char* separator = "\n  ";
    for (const auto& [key, value] : mValues) {
        text += separator;
        text += Quoted(key);
        text += ": ";
        text += std::visit([](const auto& v) { return ValueText(v); }, value);
        separator = ",\n  ";
    }
    return text + "\n}\n";
}

bool AppSettings::FromJson(const std::string& text, std::string& error) {
    mValues.clear();
    TopLevelReader reader(mValues);
    if (!nlohmann::json::sax_parse(text, &reader)) {
        mValues.clear();
        error = "the settings file is not a JSON object";
        return false;
    }
    return true;
}

bool AppSettings::Load(std::string& error) {
    mValues.clear();
    mDamagedCopy.clear();
    if (mPath.empty()) return true;
    std::string text;
    if (!WholeFile::Read(mPath, text, error)) {  // bounded: a FIFO or a device is not read
        if (error == strerror(ENOENT)) {
            error.clear();
            return true;
        }
        error = mPath + ": " + error;
        return false;
    }
    if (FromJson(text, error)) return true;
    error = mPath + ": " + error;
    KeepDamagedFile(error);
    return false;
}

// The damaged file is moved aside before the next save writes over it, so
// that the user can still look into it or mend it by hand.
void AppSettings::KeepDamagedFile(std::string& error) {
    std::string kept = mPath + kDamagedSuffix;
    if (rename(mPath.c_str(), kept.c_str()) != 0) {
        error += "; it could not be kept as " + kept + ": " + strerror(errno);
        return;
    }
    mDamagedCopy = kept;
    error += "; it is kept as " + kept;
}

bool AppSettings::Save(std::string& error) const {
    if (mPath.empty()) {
        error = "there is no config folder to keep the settings in";
        return false;
    }
    if (!ConfigFile::MakeFolderFor(mPath, error)) return false;
    return SafeFileWriter::Write(mPath.c_str(), ToJson(), error);
}
