// Helpers shared by the files that make up MainAppWindow, one file per
// concern: building, tool bar, document, recent files, editors, rhyme
// panels, syllables.
#ifndef QUORVA_MAINAPPWINDOWPARTS_H
#define QUORVA_MAINAPPWINDOWPARTS_H

#include "DesktopServices.h"
#include "MainAppWindow.h"
#include "Version.h"

namespace window_parts {

inline constexpr char kTitle[] = "Quorva " QUORVA_VERSION;

// The smallest size the window can be given.
inline constexpr int kMinWidth = 800;
inline constexpr int kMinHeight = 600;

// The window a callback was registered with.
// The syllable options' item that weighs one-syllable words (the View menu picks it).
inline constexpr char kWeighItem[] = "Weigh one-syllable words";

inline MainAppWindow* WindowOf(void* data) { return static_cast<MainAppWindow*>(data); }

inline void SetRgb(int rgb[3], int r, int g, int b) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

}  // namespace window_parts

#endif
