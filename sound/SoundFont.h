// SoundFont: the General MIDI sound font the tune is played with, found on
// the system: the fuller FluidR3 (Debian's fluid-soundfont-gm) when it is
// installed, else the small TimGM6mb (timgm6mb-soundfont, the package's
// dependency), else the system's default. $QUORVA_SOUNDFONT names another.
#ifndef QUORVA_SOUNDFONT_H
#define QUORVA_SOUNDFONT_H

#include <string>

class SoundFont {
public:
    // The path of the first that exists; "" with the places looked at in
    // `error` when none does.
    static std::string Find(std::string& error);
};

#endif
