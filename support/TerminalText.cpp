/*
 * Walks a text one UTF-8 character at a time, copying what prints and turning control characters
 * and undecodable bytes into hex. Escape asks Utf8Length how far the next character reaches and
 * moves on by at least one byte each time, so the walk ends on any input. Both Tell forms add
 * their prefix and line end outside the escaped message.
 */
#include "TerminalText.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 character at `at`, or 0 when the bytes
// there are not one (a stray continuation byte, a cut or overlong sequence,
// a surrogate, beyond U+10FFFF).
size_t Utf8Length(const std::string& s, size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    size_t length;
    unsigned long code;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07;
    else return 0;
    // Checked before the loop, which would otherwise read past the end of a cut sequence.
    if (at + length > s.size()) return 0;
    for (size_t i = 1; i < length; i++) {
        const unsigned char next = static_cast<unsigned char>(s[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length: the lowest code that needs that many bytes. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong.
    const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendHex(std::string& out, const char* form, unsigned value) {
    char text[16];
    snprintf(text, sizeof text, form, value);
    out += text;
}

}  // namespace

std::string TerminalText::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const size_t length = Utf8Length(text, at);
        if (length == 0) {
            AppendHex(out, "\\x%02x", c);
            at++;
        } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            AppendHex(out, "\\x%02x", c);
            at++;
        } else if (c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            // After C2 the second byte equals the code point: C2 9B is U+009B. It exists, since
            // Utf8Length found two bytes here.
            AppendHex(out, "\\u%04x", static_cast<unsigned char>(text[at + 1]));
            at += 2;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    return out;
}

void TerminalText::Tell(std::ostream& out, const std::string& message) { out << "quorva: " << Escape(message) << "\n"; }

// %s would stop at a NUL, but Escape has already spelled it out as hex, so the message prints
// whole.
void TerminalText::Tell(const std::string& message) { fprintf(stderr, "quorva: %s\n", Escape(message).c_str()); }
