/*
 * Finds words by their place in a line and carries that place over to another text. Everything
 * rests on Words, which cuts a line into byte spans; WordIndexAt turns an offset into a word
 * number and WordAt turns a number back into text. MatchingWord joins them: it finds the line and
 * word number in the first text, then reads the same line and number in the second.
 */
#include "LyricSlot.h"

#include "Utf8.h"

#include <vector>

namespace {

struct Span {
    int start, end;  // [start, end) in bytes
};

// What stands at byte `i`: its length in bytes, and whether it is a letter
// (of any script) or an apostrophe (straight or curly).
struct Glyph {
    int length;
    bool letter, apostrophe;
};

Glyph GlyphAt(const std::string& line, size_t i) {
    const size_t available = line.size() - i;
    const int32_t codePoint = Utf8::Decode(line.data() + i, available);
    return {Utf8::CharacterLength(line.data() + i, available), Utf8::IsLetter(codePoint),
            Utf8::IsApostrophe(codePoint)};
}

std::vector<Span> Words(const std::string& line) {
    std::vector<Span> words;
    const size_t n = line.size();
    for (size_t i = 0; i < n;) {
        Glyph g = GlyphAt(line, i);
        if (!g.letter) {
            i += static_cast<size_t>(g.length);
            continue;
        }
        const size_t start = i;
        while (i < n) {
            g = GlyphAt(line, i);
            const size_t next = i + static_cast<size_t>(g.length);
            // An apostrophe belongs to the word only when a letter follows: "rock'n'roll" is one
            // word, while "singin' now" gives "singin" and "now". One that opens a word is left
            // out, as a word starts at a letter.
            if (g.letter || (g.apostrophe && next < n && GlyphAt(line, next).letter)) i = next;
            else break;
        }
        words.push_back({static_cast<int>(start), static_cast<int>(i)});
    }
    return words;
}

}  // namespace

int LyricSlot::WordIndexAt(const std::string& line, int offset) {
    std::vector<Span> words = Words(line);
    // The end is exclusive, so an offset on the blank right after a word finds none.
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
    // The search starts before the position, so that a newline counts with the line it ends. At 0
    // there is nothing before, and at - 1 would wrap around.
    size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1);
    lineStart = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    size_t lineEnd = text.find('\n', at);
    std::string line = text.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
    int word = WordIndexAt(line, static_cast<int>(at - lineStart));
    if (word < 0) return "";
    // In "a\nbc d", position 5 is the "d": the line starts at 2, the word number is 1 and the row
    // is 1.
    int row = 0;
    for (size_t i = 0; i < lineStart; i++)
        if (text[i] == '\n') row++;
    size_t otherStart = 0;
    // Steps over one newline per row. When the other text ends in that newline, otherStart equals
    // its size, the line is empty and WordAt returns "".
    for (int r = 0; r < row; r++) {
        otherStart = otherText.find('\n', otherStart);
        if (otherStart == std::string::npos) return "";
        otherStart++;
    }
    size_t otherEnd = otherText.find('\n', otherStart);
    return WordAt(
        otherText.substr(otherStart, otherEnd == std::string::npos ? std::string::npos : otherEnd - otherStart), word);
}
