// AppSettings: the program's own settings, kept apart from config.dat
// (whose format other versions read) in "settings.json" beside it. Each
// setting is a named bool, integer or string; a setting that is missing,
// or of another type in the file, reads as the caller's default.
#ifndef QUORVA_APPSETTINGS_H
#define QUORVA_APPSETTINGS_H

#include <cstddef>
#include <map>
#include <string>
#include <variant>

class AppSettings {
public:
    // What is read of a file: at most kMaxSettings settings (the first in
    // the file; those already read may change), each with a key of at most
    // kMaxKeyBytes and a string of at most kMaxStringBytes. Anything more
    // comes from a damaged or hostile file and is ignored: the program's
    // own settings are a few short ones.
    static constexpr size_t kMaxSettings = 256;
    static constexpr size_t kMaxKeyBytes = 256;
    static constexpr size_t kMaxStringBytes = 64 * 1024;

    // "<config folder>/settings.json"; empty when there is no config folder.
    static std::string DefaultPath();

    explicit AppSettings(std::string path = DefaultPath());

    const std::string& Path() const { return mPath; }

    // Reads the file. A missing file is no error (every setting keeps its
    // default); a damaged one is reported and read as empty, and renamed to
    // "<path>.damaged" (replacing an older one) so that no save writes over it.
    bool Load(std::string& error);
    static constexpr const char* kDamagedSuffix = ".damaged";
    // Where the last Load kept a damaged file; empty when it did not.
    const std::string& DamagedCopy() const { return mDamagedCopy; }

    // Writes every setting safely, creating the folder when needed.
    bool Save(std::string& error) const;

    bool GetBool(const std::string& key, bool fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;

    void SetBool(const std::string& key, bool value) { mValues[key] = value; }
    void SetInt(const std::string& key, int value) { mValues[key] = value; }
    void SetString(const std::string& key, const std::string& value) { mValues[key] = value; }

    // The settings as JSON text, and back (false when it is not an object).
    std::string ToJson() const;
    bool FromJson(const std::string& text, std::string& error);

private:
    using Value = std::variant<bool, int, std::string>;
    template <typename T>
    T Get(const std::string& key, const T& fallback) const;

    void KeepDamagedFile(std::string& error);

    std::string mPath;
    std::string mDamagedCopy;
    std::map<std::string, Value> mValues;
};

#endif
