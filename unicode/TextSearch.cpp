/*
 * Finds a pattern by comparing code points instead of bytes. The constructor decodes the pattern
 * once, and FindAll decodes the searched text by the same rules, so both sides are folded alike.
 * Positions inside the code work on characters; the offsets kept beside them turn a match back
 * into bytes. Next and Previous choose from FindAll's list, so a single step scans the whole text.
 * Nothing changes after construction.
 */
#include "TextSearch.h"

#include "Utf8.h"

#include <unicode/uchar.h>

// The pattern is decoded in the body because Decode reads mOptions, and mPattern is declared, and
// so initialised, before it.
TextSearch::TextSearch(const std::string& pattern, Options options) : mOptions(options) {
    mPattern = Decode(pattern).points;
}

// A byte that starts no UTF-8 sequence stands for itself, apart from every
// code point, so that it matches only the same byte.
TextSearch::Decoded TextSearch::Decode(const std::string& text) const {
    Decoded decoded;
    decoded.points.reserve(text.size());
    decoded.offsets.reserve(text.size() + 1);
    size_t at = 0;
    while (at < text.size()) {
        const size_t left = text.size() - at;
        const int length = Utf8::CharacterLength(text.data() + at, left);
        int32_t point = Utf8::Decode(text.data() + at, left);
        // The byte 0xE9 becomes -1 - 233 = -234. Negative values cannot meet a code point, and
        // they skip the folding below.
        if (point < 0) point = -1 - static_cast<unsigned char>(text[at]);
        else if (!mOptions.matchCase) point = static_cast<int32_t>(u_foldCase(point, U_FOLD_CASE_DEFAULT));
        decoded.points.push_back(point);
        decoded.offsets.push_back(at);
        at += static_cast<size_t>(length);
    }
    // The entry past the end gives a match that reaches the end of the text its length.
    decoded.offsets.push_back(text.size());
    return decoded;
}

// Whether the character at `at` belongs to a word that goes on towards the
// match (`towards` +1: the match lies after it; -1: before it). An
// apostrophe belongs to a word when a letter stands on its far side.
bool TextSearch::IsWordPoint(const Decoded& text, size_t at, int towards) {
    const int32_t point = text.points[at];
    if (point >= 0 && u_isalnum(point)) return true;
    if (!Utf8::IsApostrophe(point)) return false;
    // Without this test, at - 1 would wrap around for an apostrophe that opens the text.
    if (towards > 0 && at == 0) return false;
    const size_t farSide = towards > 0 ? at - 1 : at + 1;
    if (farSide >= text.points.size()) return false;
    // Searching "don" in "don't" as a whole word fails here: the apostrophe follows the match and
    // "t" stands on its far side.
    return text.points[farSide] >= 0 && u_isalpha(text.points[farSide]);
}

bool TextSearch::MatchesAt(const Decoded& text, size_t at) const {
    const size_t n = mPattern.size();
    if (n == 0 || at + n > text.points.size()) return false;
    for (size_t i = 0; i < n; i++)
        if (text.points[at + i] != mPattern[i]) return false;
    if (!mOptions.wholeWord) return true;
    if (at > 0 && IsWordPoint(text, at - 1, +1)) return false;
    return at + n >= text.points.size() || !IsWordPoint(text, at + n, -1);
}

std::vector<TextSearch::Match> TextSearch::FindAll(const std::string& text) const {
    std::vector<Match> matches;
    if (mPattern.empty()) return matches;
    const Decoded decoded = Decode(text);
    // The sum stands on the left because a subtraction would wrap when the pattern is longer than
    // the text.
    for (size_t at = 0; at + mPattern.size() <= decoded.points.size(); at++) {
        if (!MatchesAt(decoded, at)) continue;
        const size_t start = decoded.offsets[at];
        matches.push_back({start, decoded.offsets[at + mPattern.size()] - start});
    }
    return matches;
}

// `match` is left untouched when the result is false; `wrapped` is set either way.
bool TextSearch::Next(const std::string& text, size_t from, Match& match, bool& wrapped) const {
    const std::vector<Match> matches = FindAll(text);
    wrapped = false;
    if (matches.empty()) return false;
    for (const Match& m : matches) {
        if (m.start >= from) {
            match = m;
            return true;
        }
    }
    wrapped = true;
    match = matches.front();
    return true;
}

bool TextSearch::Previous(const std::string& text, size_t before, Match& match, bool& wrapped) const {
    const std::vector<Match> matches = FindAll(text);
    wrapped = false;
    if (matches.empty()) return false;
    for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
        // The comparison is strict, so passing the start of the current match steps to the one
        // before it.
        if (m->start < before) {
            match = *m;
            return true;
        }
    }
    wrapped = true;
    match = matches.back();
    return true;
}

// Relies on matches sorted by start. "aa" in "aaaa" starts at 0, 1 and 2; 0 is kept, 1 lies before
// its end at 2, and 2 is kept.
std::vector<TextSearch::Match> TextSearch::WithoutOverlaps(const std::vector<Match>& matches) {
    std::vector<Match> kept;
    for (const Match& m : matches)
        if (kept.empty() || m.start >= kept.back().start + kept.back().length) kept.push_back(m);
    return kept;
}
