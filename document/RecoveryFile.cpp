/*
 * Writes and reads a recovery copy: five header lines, then the document in the LyricsFile format.
 * Compose stores a checksum over the header's values and the parsed body. Parse reads the header
 * in the same order, parses the body and accepts the copy only if the same checksum comes out. A
 * change to what Checksum covers therefore makes existing copies unreadable.
 */
#include "RecoveryFile.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kFirstLine[] = "Quorva recovery copy 1";
const int kHeaderLines = 5;

const char* LineEndName(LineEnds::Kind kind) {
    switch (kind) {
        case LineEnds::kCrLf:
            return "crlf";
        case LineEnds::kCr:
            return "cr";
        default:
            return "lf";
    }
}

// Searches through LineEndName, so writing and reading share one set of names.
bool LineEndFromName(const std::string& name, LineEnds::Kind& kind) {
    for (LineEnds::Kind k : {LineEnds::kLf, LineEnds::kCrLf, LineEnds::kCr}) {
        if (name == LineEndName(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

// Keeps the name on one header line, as a line break in it would shift the lines after it. "%" is
// escaped too, so that UnescapeName can tell it from an escape: "5%" becomes "5%25".
std::string EscapeName(const std::string& name) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, do not compare as negative and get
    // escaped.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '%') {
            char hex[4];
            snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool UnescapeName(const std::string& text, std::string& name) {
    name.clear();
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        // Two hex digits must follow: "a%2" fails because i + 2 is 3, the size. The digits are
        // checked here since strtol would also take a sign or a space.
        if (i + 2 >= text.size() || !isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !isxdigit(static_cast<unsigned char>(text[i + 2])))
            return false;
        name += static_cast<char>(strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
        i += 2;
    }
    return true;
}

// FNV-1a over each part with its length, so that parts cannot trade bytes:
// the header's values and what reading the document back gives.
uint64_t Checksum(const std::string& name, long long savedAt, LineEnds::Kind lineEnds, const LyricsFile::Contents& c) {
    uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](const std::string& part) {
        // The length keeps the parts apart: "ab", "c" is hashed as "2:ab1:c", but "a", "bc" as
        // "1:a2:bc".
        std::string bytes = std::to_string(part.size()) + ":" + part;
        for (unsigned char b : bytes) {
            hash ^= b;
            hash *= 1099511628211ull;
        }
    };
    add(name);
    add(std::to_string(savedAt));
    add(std::to_string(static_cast<int>(lineEnds)));
    for (const std::string* part : {&c.original, &c.parody, &c.before, &c.between, &c.after}) add(*part);
    for (const std::string& part : c.afterTag) add(part);
    return hash;
}

std::string Hex(uint64_t value) {
    // Sixteen digits and the closing NUL. Leading zeros are kept because Parse compares the sum as
    // text.
    char text[17];
    snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// The value of a header line "key: value"; false when the line is another.
bool HeaderValue(const std::string& line, const char* key, std::string& value) {
    std::string prefix = std::string(key) + ": ";
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    value = line.substr(prefix.size());
    return true;
}

}  // namespace

std::string RecoveryFile::Compose(const Copy& copy) {
    LyricsFile::Contents document = copy.contents;
    // The body is written with "\n" throughout; the document's own kind goes into the header and
    // is put back from there.
    document.lineEnds = LineEnds::kLf;
    const std::string body = LyricsFile::Compose(document);
    // The checksum is of what reading the copy will give back.
    const uint64_t check = Checksum(copy.documentName, copy.savedAt, copy.contents.lineEnds, LyricsFile::Parse(body));
    std::string text = std::string(kFirstLine) + "\n";
    text += "name: " + EscapeName(copy.documentName) + "\n";
    text += "time: " + std::to_string(copy.savedAt) + "\n";
    text += std::string("line-ends: ") + LineEndName(copy.contents.lineEnds) + "\n";
    text += "check: " + Hex(check) + "\n";
    return text + body;
}

// Fills `copy` as it goes, so after a false return it may hold values from a rejected file.
bool RecoveryFile::Parse(const std::string& bytes, Copy& copy, std::string& error) {
    std::string lines[kHeaderLines];
    size_t pos = 0;
    for (std::string& line : lines) {
        size_t nl = bytes.find('\n', pos);
        // Each header line must end with "\n", the fifth included, before the body can begin.
        if (nl == std::string::npos) {
            error = "its header is cut short";
            return false;
        }
        line = bytes.substr(pos, nl - pos);
        pos = nl + 1;
    }
    if (lines[0] != kFirstLine) {
        error = "it is not a recovery copy";
        return false;
    }
    std::string name, time, lineEnds, check;
    char* end = nullptr;
    if (!HeaderValue(lines[1], "name", name) || !UnescapeName(name, copy.documentName) ||
        !HeaderValue(lines[2], "time", time) || !HeaderValue(lines[4], "check", check) ||
        !HeaderValue(lines[3], "line-ends", lineEnds) || !LineEndFromName(lineEnds, copy.contents.lineEnds)) {
        error = "its header is damaged";
        return false;
    }
    // strtoll reports overflow through errno but does not clear it on success, so an older error
    // would look like a bad time.
    errno = 0;
    copy.savedAt = strtoll(time.c_str(), &end, 10);
    // An empty value needs its own test: strtoll would leave `end` at the closing NUL, as after a
    // good number.
    if (time.empty() || *end != '\0' || errno != 0) {
        error = "its header is damaged";
        return false;
    }
    // Saved first, because the next line replaces the whole of copy.contents, with the kind found
    // in the body.
    LineEnds::Kind kind = copy.contents.lineEnds;
    copy.contents = LyricsFile::Parse(bytes.substr(pos));
    copy.contents.lineEnds = kind;
    // Compose always writes the section tags, so a body without any is refused before the sums are
    // compared.
    if (!copy.contents.hasSections || Hex(Checksum(copy.documentName, copy.savedAt, kind, copy.contents)) != check) {
        error = "it is cut short or was changed";
        return false;
    }
    return true;
}
