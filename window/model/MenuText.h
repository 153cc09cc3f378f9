// MenuText: turns arbitrary text, such as a file path, into the label of one
// menu item that shows the text exactly as it is.
#ifndef QUORVA_MENUTEXT_H
#define QUORVA_MENUTEXT_H

#include <string>

class MenuText {
public:
    // Label text for drawing: "&" would underline the next character and
    // "@" would start a symbol (an arrow, a circle ...), so each is doubled,
    // which draws it once. The label must be set as it is
    // (Fl_Menu_::replace), not through add(), whose path syntax would split
    // it at every "/".
    static std::string Label(const char* text);
};

#endif
