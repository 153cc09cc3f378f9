/*
 * Walks from newline to newline: "a\n\nb\n" gives "a", "" and "b", and an empty text gives no
 * lines.
 */
#include "TextLines.h"

std::vector<std::string> TextLines::Of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
