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

std::string LyricSlot::MatchingWord(const std::string& text, int position, const std::string& otherText) {
    if (position < 0 || position >= static_cast<int>(text.size())) return "";
    size_t at = static_cast<size_t>(position);
    size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1);
    lineStart = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    size_t lineEnd = text.find('\n', at);
    std::string line = text.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
    int word = WordIndexAt(line, static_cast<int>(at - lineStart));
    if (word < 0) return "";
    int row = 0;
    for (size_t i = 0; i < lineStart; i++)
        if (text[i] == '\n') row++;
    size_t otherStart = 0;
    for (int r = 0; r < row; r++) {
        otherStart = otherText.find('\n', otherStart);
        if (otherStart == std::string::npos) return "";
        otherStart++;
    }
    size_t otherEnd = otherText.find('\n', otherStart);
    return WordAt(otherText.substr(otherStart, otherEnd == std::string::npos ? std::string::npos : otherEnd - otherStart),
                  word);
}
