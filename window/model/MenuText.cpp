/*
 * Copies the text, doubling "&" and "@"; null gives an empty label.
 */
#include "MenuText.h"

std::string MenuText::Label(const char* text) {
    std::string label;
    for (const char* p = text ? text : ""; *p; p++) {
        if (*p == '&' || *p == '@') label += *p;
        label += *p;
    }
    return label;
}
