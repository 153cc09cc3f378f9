/*
 * Keeps named bool, int and string settings in memory and moves them to and from a JSON file. Load
 * replaces whatever was held with the file's values, the getters answer from memory with the
 * caller's fallback where nothing fits, and Save writes the whole map out.
 */
#include "AppSettings.h"

#include "ConfigFile.h"
#include "SafeFileWriter.h"
#include "WholeFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

std::string AppSettings::DefaultPath() {
    // Takes the folder of the config file and puts another name in it: a/b/config.dat gives
    // a/b/settings.json. An empty path stays empty, which Load accepts as having nothing to read
    // and Save reports as an error.
    std::string config = ConfigFile::DefaultPath();
    if (config.empty()) return config;
    return config.substr(0, config.rfind('/') + 1) + "settings.json";
}

AppSettings::AppSettings(std::string path) : mPath(std::move(path)) {}

template <typename T>
T AppSettings::Get(const std::string& key, const T& fallback) const {
    auto found = mValues.find(key);
    if (found == mValues.end()) return fallback;
    // A value stored under another type gives a null pointer here, so the fallback is returned and
    // nothing is converted.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool AppSettings::GetBool(const std::string& key, bool fallback) const { return Get(key, fallback); }
int AppSettings::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }
std::string AppSettings::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

std::string AppSettings::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : mValues)
        std::visit([&object, &key = key](const auto& v) { object[key] = v; }, value);
    return object.dump(2) + "\n";
}

bool AppSettings::FromJson(const std::string& text, std::string& error) {
    mValues.clear();
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "the settings file is not a JSON object";
        return false;
    }
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) mValues[key] = value.get<bool>();
        else if (value.is_number_integer()) mValues[key] = value.get<int>();
        else if (value.is_string()) mValues[key] = value.get<std::string>();
        // other types come from a newer or damaged file: their defaults hold
    }
    return true;
}

bool AppSettings::Load(std::string& error) {
    mValues.clear();
    if (mPath.empty()) return true;
    std::string text;
    if (!WholeFile::Read(mPath, text, error)) {  // bounded: a FIFO or a device is not read
        // A file that does not exist yet is no failure: the map stays empty and the defaults
        // apply.
        if (error == strerror(ENOENT)) {
            error.clear();
            return true;
        }
        error = mPath + ": " + error;
        return false;
    }
    if (FromJson(text, error)) return true;
    error = mPath + ": " + error;
    return false;
}

bool AppSettings::Save(std::string& error) const {
    if (mPath.empty()) {
        error = "there is no config folder to keep the settings in";
        return false;
    }
    if (!ConfigFile::MakeFolderFor(mPath, error)) return false;
    return SafeFileWriter::Write(mPath.c_str(), ToJson(), error);
}
