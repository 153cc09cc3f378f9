/*
 * Doubles each ampersand, so "R&B" becomes "R&&B"; null gives an empty string.
 */
#include "MenuText.h"

std::string MenuText::Label(const char* text) {
    std::string label;
    for (const char* p = text ? text : ""; *p; p++) {
        if (*p == '&') label += '&';
        label += *p;
    }
    return label;
}
