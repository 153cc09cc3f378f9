#include "SoundFont.h"

#include <cstdlib>
#include <sys/stat.h>

std::string SoundFont::Find(std::string& error) {
    std::string places[] = {"", "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                            "/usr/share/sounds/sf2/default-GM.sf2"};
    if (const char* chosen = getenv("QUORVA_SOUNDFONT")) places[0] = chosen;
    error = "no sound font found (looked for";
    for (const std::string& place : places) {
        struct stat info;
        if (!place.empty() && stat(place.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return place;
        if (!place.empty()) error += " " + place;
    }
    error += "; install timgm6mb-soundfont)";
    return "";
}
