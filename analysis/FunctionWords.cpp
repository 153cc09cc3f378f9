#include "FunctionWords.h"

#include <string>
#include <unordered_map>

namespace {

// The closed word classes of English, as a school grammar lists them
// (articles, prepositions, conjunctions, pronouns and determiners,
// auxiliary and modal verbs), with the old forms verse and hymns still use
// (thee, thy, hath, doth, 'tis, o'er) and the clipped forms of lyrics ('em,
// 'til). The pronouncing dictionary cannot tell them apart: it gives every
// word, "the" and "of" included, a primary stress.
//
// Why weak: these words carry the grammar, not the sense, so speech runs
// over them and a tune puts them between its beats ("in the", "of a").
// Why either: words that are said strong as often as weak: they point
// ("this", "those", "there", "then"), count or sum up ("one", "all",
// "each", "some", "no"), deny ("not") or ask ("what", "why"), and a
// pronoun or auxiliary under emphasis or at a line's end ("mine", "thou").
// Which list a word went into was checked against hand-scanned verse: a
// word stressed in most of its lines there is no function word here.
const char* const kWeak[] = {
    "'d",     "'em",    "'ll",   "'m",     "'re",   "'s",     "'t",    "'til",   "'tis",    "'twas",   "'ve",
    "a",      "am",     "an",    "and",    "are",   "as",     "at",    "be",     "been",    "but",     "by",
    "can",    "could",  "dost",  "doth",   "er",    "for",    "from",  "had",    "has",     "hast",    "hath",
    "have",   "he",     "he'd",  "he'll",  "he's",  "her",    "him",   "his",    "i",       "i'd",     "i'll",
    "i'm",    "i've",   "if",    "in",     "is",    "it",     "it'd",  "it'll",  "it's",    "its",     "like",
    "may",    "me",     "must",  "my",     "nor",   "o",      "o'",    "o'er",   "of",      "on",      "or",
    "our",    "shall",  "shalt", "she",    "she'd", "she'll", "she's", "should", "so",      "than",    "tho",
    "though", "that",   "the",   "thee",   "their", "them",   "they",  "they'd", "they'll", "they're", "they've",
    "thy",    "till",   "to",    "'twill", "us",    "was",    "we",    "we'd",   "we'll",   "we're",   "we've",
    "were",   "which",  "whom",  "whose",  "will",  "with",   "would", "ye",     "you",     "you'd",   "you'll",
    "you're", "you've", "your",
};

const char* const kEither[] = {
    "all",  "both",    "do",   "does", "each", "ere",  "few",   "how",   "mine",  "much",  "no",   "none",
    "not",  "now",     "once", "one",  "some", "such", "then",  "there", "these", "thine", "this", "those",
    "thou", "through", "thus", "too",  "what", "when", "where", "while", "who",   "why",   "yet",  "yours",
};

const std::unordered_map<std::string, WordWeight>& Table() {
    static const std::unordered_map<std::string, WordWeight> table = [] {
        std::unordered_map<std::string, WordWeight> words;
        for (const char* w : kWeak) words.emplace(w, WordWeight::kFunction);
        for (const char* w : kEither) words.emplace(w, WordWeight::kEither);
        return words;
    }();
    return table;
}

}  // namespace

WordWeight FunctionWords::Of(const char* word, size_t length) {
    if (length > 16) return WordWeight::kContent;
    std::string lower(word, length);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto found = Table().find(lower);
    return found == Table().end() ? WordWeight::kContent : found->second;
}
