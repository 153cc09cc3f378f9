// Utf8: how the program reads UTF-8 text. A character is one valid UTF-8
// sequence, or one byte that starts none (an old Latin-1 file, a damaged
// file); such a byte stays a character of its own so that it can be kept
// and written back unchanged.
#ifndef QUORVA_UTF8_H
#define QUORVA_UTF8_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Utf8 {
public:
    static constexpr int kMaxSequence = 4;
    // What a byte that is not UTF-8 is shown as: U+FFFD.
    static constexpr const char* kReplacementMark = "\xEF\xBF\xBD";

    // Bytes of the valid sequence at text (1 to 4), or 0 when none starts there.
    static int SequenceLength(const char* text, size_t available);
    // Bytes of the character at text: the valid sequence, or 1. 0 only when nothing is available.
    static int CharacterLength(const char* text, size_t available);
    // The code point of the valid sequence at text, or -1.
    static int32_t Decode(const char* text, size_t available);
    // Appends the UTF-8 form of a code point; nothing for surrogates or values past U+10FFFF.
    static void Encode(int32_t codePoint, std::string& out);

    static bool IsValid(const char* text, size_t length);
    static bool IsValid(const std::string& text) { return IsValid(text.data(), text.size()); }
    static size_t CharacterCount(const char* text, size_t length);
    // For each byte offset 0..length, the index of the character it falls in
    // (offset length gives the character count).
    static std::vector<int> CharacterIndexes(const char* text, size_t length);

    // Letters of any script: Latin-1 Supplement, Latin Extended-A and beyond.
    static bool IsLetter(int32_t codePoint);
    // The straight apostrophe and the curly quotes that stand in for it (U+2019, U+2018).
    static bool IsApostrophe(int32_t codePoint);
};

#endif
