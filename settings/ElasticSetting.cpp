#include "ElasticSetting.h"

#include "AppSettings.h"

#include <string>

bool ElasticSetting::Get(const AppSettings& settings) { return settings.GetBool(kKey, kDefault); }

bool ElasticSetting::Read() {
    AppSettings settings;
    std::string error;
    if (settings.Path().empty() || !settings.Load(error)) return kDefault;
    return Get(settings);
}
