#include "Apostrophe.h"

#include <cstring>

// The straight apostrophe, and the right and left single quotes that text
// from the web writes in its place (U+2019, U+2018, three bytes in UTF-8).
int Apostrophe::LengthAt(const char* text) {
    if (!text) return 0;
    if (*text == kNormal) return 1;
    if (strncmp(text, "\xE2\x80\x99", 3) == 0 || strncmp(text, "\xE2\x80\x98", 3) == 0) return 3;
    return 0;
}
