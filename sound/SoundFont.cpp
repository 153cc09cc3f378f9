/*
 * Picks the first usable sound font from a list of paths and words the message for when there is
 * none.
 */
#include "SoundFont.h"

#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string> SystemSoundFonts() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

std::string FindSoundFont(const std::vector<std::string>& candidates) {
    for (const std::string& path : candidates) {
        struct stat info {};
        // A directory or an unreadable file is passed over for the next candidate; stat follows
        // symbolic links.
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0) {
            return path;
        }
    }
    return "";
}

std::string NoSoundFontMessage() {
    return "Cannot play the tune: no General MIDI sound font found (install timgm6mb-soundfont or "
           "fluid-soundfont-gm).";
}
