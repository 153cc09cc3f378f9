#include "Apostrophe.h"

int Apostrophe::LengthAt(const char* text) { return text && *text == kNormal ? 1 : 0; }
