/*
 * Looks the setting up in loaded settings, or loads the default file first, with kDefault as the
 * answer when that fails.
 */
#include "ElasticSetting.h"

#include "AppSettings.h"
#include "SettingKeys.h"

#include <string>

bool ElasticSetting::Get(const AppSettings& settings) {
    return settings.GetBool(SettingKey::kElasticSyllables, kDefault);
}

bool ElasticSetting::Read() {
    AppSettings settings;
    std::string error;
    if (settings.Path().empty() || !settings.Load(error)) return kDefault;
    return Get(settings);
}
