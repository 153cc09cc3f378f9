// The General MIDI sound font the tune is played with, found on the system:
// the fuller FluidR3 (fluid-soundfont-gm) when it is installed, else the
// small TimGM6mb (timgm6mb-soundfont, a dependency of the package).
#ifndef QUORVA_SOUND_FONT_H
#define QUORVA_SOUND_FONT_H

#include <string>
#include <vector>

// The places looked at, best first.
std::vector<std::string> SystemSoundFonts();
// The first of `candidates` that is a readable regular file; "" if none is.
std::string FindSoundFont(const std::vector<std::string>& candidates = SystemSoundFonts());
// What to tell the user when none is found.
std::string NoSoundFontMessage();

#endif
