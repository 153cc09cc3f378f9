/*
 * Decides whether a keystroke extends the current undo run, from the state the previous one left,
 * and then replaces that state; call it once per keystroke.
 */
#include "TypingRun.h"

#include "Utf8.h"

#include <cstring>

namespace {

bool IsOneCharacter(const char* text) {
    int length = static_cast<int>(strlen(text));
    return length > 0 && text[0] != '\n' && text[0] != '\r' && Utf8::SequenceLength(text, length) == length;
}

bool IsBlank(const char* text) { return strcmp(text, " ") == 0 || strcmp(text, "\t") == 0; }

}  // namespace

bool TypingRun::Joins(const char* text, double seconds) {
    const bool one = text && IsOneCharacter(text);
    const bool blank = one && IsBlank(text);
    const bool paused = seconds - mLastSeconds > kPauseSeconds || seconds < mLastSeconds;
    // Typing a, blank, blank, b without a pause gives false, false, true, true.
    const bool joins = mOpen && one && !paused && !(blank && !mLastBlank);
    mOpen = one;
    mLastBlank = blank;
    mLastSeconds = seconds;
    return joins;
}
