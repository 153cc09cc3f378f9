// TextSearch on any bytes: the first byte picks the options, the bytes up to
// the first zero byte are the pattern, the rest the text. Every match lies in
// the text; with "match case" a match is the pattern's very bytes; "whole
// word" and "match case" only take matches away; Replace All's matches do
// not overlap; Next and Previous land on matches.
#include "FuzzCheck.h"
#include "TextSearch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool Contains(const std::vector<TextSearch::Match>& all, const TextSearch::Match& m) {
    return std::find(all.begin(), all.end(), m) != all.end();
}

bool IsSubset(const std::vector<TextSearch::Match>& some, const std::vector<TextSearch::Match>& all) {
    for (const auto& m : some)
        if (!Contains(all, m)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t zero = input.find('\0');
    if (zero == std::string::npos) return 0;
    const std::string pattern = input.substr(0, zero);
    const std::string text = input.substr(zero + 1);
    TextSearch::Options options;
    options.matchCase = (data[0] & 1) != 0;
    options.wholeWord = (data[0] & 2) != 0;

    const std::vector<TextSearch::Match> matches = TextSearch(pattern, options).FindAll(text);
    size_t previous = 0;
    for (size_t i = 0; i < matches.size(); i++) {
        const TextSearch::Match& m = matches[i];
        FUZZ_CHECK(m.length > 0 && m.start + m.length <= text.size());
        FUZZ_CHECK(i == 0 || m.start > previous);
        if (options.matchCase) FUZZ_CHECK(text.compare(m.start, m.length, pattern) == 0);
        previous = m.start;
    }
    TextSearch::Options looser = options;
    looser.wholeWord = false;
    FUZZ_CHECK(IsSubset(matches, TextSearch(pattern, looser).FindAll(text)));
    looser.matchCase = false;
    FUZZ_CHECK(IsSubset(matches, TextSearch(pattern, looser).FindAll(text)));

    const std::vector<TextSearch::Match> kept = TextSearch::WithoutOverlaps(matches);
    FUZZ_CHECK(IsSubset(kept, matches));
    for (size_t i = 1; i < kept.size(); i++) FUZZ_CHECK(kept[i - 1].start + kept[i - 1].length <= kept[i].start);

    const TextSearch search(pattern, options);
    for (size_t from : {size_t{0}, text.size() / 2, text.size()}) {
        TextSearch::Match m{0, 0};
        bool wrapped = false;
        FUZZ_CHECK(search.Next(text, from, m, wrapped) == !matches.empty());
        if (!matches.empty()) FUZZ_CHECK(Contains(matches, m) && (wrapped == (m.start < from)));
        FUZZ_CHECK(search.Previous(text, from, m, wrapped) == !matches.empty());
        if (!matches.empty()) FUZZ_CHECK(Contains(matches, m) && (wrapped == (m.start >= from)));
    }
    return 0;
}
