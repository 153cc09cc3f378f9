#include "LyricSlot.h"

#include <vector>

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Span {
    int start, end;  // [start, end)
};

std::vector<Span> Words(const std::string& line) {
    std::vector<Span> words;
    int n = static_cast<int>(line.size());
    for (int i = 0; i < n;) {
        if (!IsLetter(line[static_cast<size_t>(i)])) {
            i++;
            continue;
        }
        int start = i;
        while (i < n && (IsLetter(line[static_cast<size_t>(i)]) ||
                         (line[static_cast<size_t>(i)] == '\'' && i + 1 < n && IsLetter(line[static_cast<size_t>(i + 1)]))))
            i++;
        words.push_back({start, i});
    }
    return words;
}

}  // namespace

int LyricSlot::WordIndexAt(const std::string& line, int offset) {
    std::vector<Span> words = Words(line);
    for (size_t k = 0; k < words.size(); k++)
        if (offset >= words[k].start && offset < words[k].end) return static_cast<int>(k);
    return -1;
}

std::string LyricSlot::WordAt(const std::string& line, int index) {
    std::vector<Span> words = Words(line);
    if (index < 0 || index >= static_cast<int>(words.size())) return "";
    const Span& w = words[static_cast<size_t>(index)];
    return line.substr(static_cast<size_t>(w.start), static_cast<size_t>(w.end - w.start));
}
