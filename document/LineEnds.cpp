/*
 * Converts line ends to "\n" and back. Normalise rewrites and counts in one pass, and the Kind it
 * returns can later be given to Apply. Apply replaces only "\n", so a "\r" still in its input
 * would pass through as it is.
 */
#include "LineEnds.h"

LineEnds::Kind LineEnds::Normalise(std::string& text) {
    size_t lf = 0, crlf = 0, cr = 0;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                crlf++;
                i++;
            } else {
                cr++;
            }
            out += '\n';
        } else {
            if (c == '\n') lf++;
            out += c;
        }
    }
    text.swap(out);
    // 2 crlf, 2 cr and 1 lf give kCrLf; 2 crlf and 2 lf fall through to kLf.
    if (crlf > lf && crlf >= cr) return kCrLf;
    if (cr > lf && cr > crlf) return kCr;
    return kLf;
}

const char* LineEnds::Bytes(Kind kind) {
    switch (kind) {
        case kCrLf:
            return "\r\n";
        case kCr:
            return "\r";
        default:
            return "\n";
    }
}

std::string LineEnds::Apply(const std::string& text, Kind kind) {
    if (kind == kLf) return text;
    const std::string end = Bytes(kind);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += end;
        else out += c;
    }
    return out;
}
