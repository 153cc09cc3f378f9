// The lines of a text without their breaks, as a display counts them (an
// empty text has one empty line): what the display's Lines() must answer.
#ifndef QUORVA_TESTS_TEXTLINES_H
#define QUORVA_TESTS_TEXTLINES_H

#include <string>
#include <vector>

inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

#endif
