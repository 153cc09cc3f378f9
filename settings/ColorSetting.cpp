/*
 * Turns a colour into "#rrggbb" text and back, and keeps it in AppSettings under the caller's key.
 */
#include "ColorSetting.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

std::string ColorSetting::ToText(const int rgb[3]) {
    char text[8];
    // The masks hold each channel to two digits, so the text with its null fits 8 bytes.
    snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0] & 255, rgb[1] & 255, rgb[2] & 255);
    return text;
}

bool ColorSetting::FromText(const std::string& text, int rgb[3]) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); i++)
        if (!isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // For "#cdf5ff" the pairs start at 1, 3 and 5 and give 205, 245 and 255.
    for (int i = 0; i < 3; i++) rgb[i] = static_cast<int>(strtol(text.substr(1 + 2 * i, 2).c_str(), nullptr, 16));
    return true;
}

void ColorSetting::Load(const AppSettings& settings, const char* key, int rgb[3]) {
    FromText(settings.GetString(key, ""), rgb);
}

void ColorSetting::Store(AppSettings& settings, const char* key, const int rgb[3]) {
    settings.SetString(key, ToText(rgb));
}
