// ColorSetting: the highlighting colours (Row, Syl-1, Syl-2) in our settings
// file, each an "#rrggbb" text under its own key, so that they are kept from
// one run to the next. A missing or malformed value leaves the colour as it was.
#ifndef QUORVA_COLORSETTING_H
#define QUORVA_COLORSETTING_H

#include "AppSettings.h"

#include <string>

class ColorSetting {
public:
    // "#cdf5ff" for (205, 245, 255).
    static std::string ToText(const int rgb[3]);
    // False, with `rgb` untouched, unless `text` is "#" and six hex digits.
    static bool FromText(const std::string& text, int rgb[3]);

    static void Load(const AppSettings& settings, const char* key, int rgb[3]);
    static void Store(AppSettings& settings, const char* key, const int rgb[3]);
};

#endif
