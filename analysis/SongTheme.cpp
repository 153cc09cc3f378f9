/*
 * Keeps a song's theme as a prefixed line in its notes and turns a theme, or failing that the
 * parody, into a list of words. Read and Write both cut the notes with TextLines and settle on the
 * last line with the prefix. Both also pass the theme through Clean, so Read gives back exactly
 * what Write stored. Words stands apart from the notes: it takes the theme and parody as plain
 * text and splits both with LetterWords. No state is kept between calls.
 */
#include "SongTheme.h"

#include "TextLines.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

// Words that carry no subject: a parody about coffee says "the" and "you" too.
const std::set<std::string> kFunctionWords = {
    "about", "after", "again", "all",  "and",   "any",  "are",  "been", "but",  "can",   "could", "did",
    "does",  "don",   "down",  "for",  "from",  "get",  "got",  "had",  "has",  "have",  "her",   "here",
    "him",   "his",   "how",   "into", "its",   "just", "let",  "like", "more", "not",   "now",   "off",
    "one",   "our",   "out",   "over", "she",   "some", "than", "that", "the",  "their", "them",  "then",
    "there", "they",  "this",  "too",  "was",   "way",  "were", "what", "when", "where", "which", "who",
    "why",   "will",  "with",  "won",  "would", "yes",  "you",  "your",
};

// The 7 here and in Read is the length of kPrefix, blank included, and must change with it. A line
// shorter than that simply fails to match.
bool StartsWithPrefix(const std::string& line) { return line.compare(0, 7, SongTheme::kPrefix) == 0; }

// Runs of ASCII letters, lower case, of `minLetters` letters or more.
std::vector<std::string> LetterWords(const std::string& text, size_t minLetters) {
    std::vector<std::string> words;
    std::string word;
    // Runs one step past the end, where a blank stands in for the missing character, so that a
    // word ending the text is flushed too.
    for (size_t i = 0; i <= text.size(); ++i) {
        unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (c < 0x80 && std::isalpha(c)) {
            // A byte of 0x80 or above never gets here and ends the word, so an accented letter in
            // UTF-8 splits the word it stands in.
            word += static_cast<char>(std::tolower(c));
        } else if (c == '\'' && !word.empty()) {
            // don't, it's: the tail after an apostrophe is no word of its own
            while (i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) ++i;
        } else {
            // Since an apostrophe does not flush, "don't" arrives here as "don", which is why
            // kFunctionWords holds "don" and "won".
            if (word.size() >= minLetters) words.push_back(word);
            word.clear();
        }
    }
    return words;
}

}  // namespace

std::string SongTheme::Clean(const std::string& theme) {
    std::string clean;
    for (unsigned char c : theme) {
        bool blank = c < 0x20 || c == 0x7f || c == ' ';
        if (blank) {
            // Skipping a blank while the result is empty drops leading blanks; a single trailing
            // one may remain until the end of the function.
            if (!clean.empty() && clean.back() != ' ') clean += ' ';
        } else {
            clean += static_cast<char>(c);
        }
    }
    if (clean.size() > kMaxBytes) {
        // clean[cut] is the first byte to go. If it continues a character, the cut moves back to
        // that character's first byte: a two-byte character at 199 and 200 is dropped whole,
        // leaving 199 bytes. The cut may expose a blank, so trailing blanks are removed after it.
        size_t cut = kMaxBytes;
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        clean.resize(cut);
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    return clean;
}

std::string SongTheme::Read(const std::string& notesBefore) {
    // Each match overwrites the one before, so the last theme line wins.
    std::string theme;
    for (const std::string& line : TextLines::Of(notesBefore))
        if (StartsWithPrefix(line)) theme = line.substr(7);
    return Clean(theme);
}

std::string SongTheme::Write(const std::string& notesBefore, const std::string& theme) {
    std::string clean = Clean(theme);
    // Without a theme this is empty, so the same loop below that replaces the line also removes
    // it.
    std::string themeLine = clean.empty() ? "" : kPrefix + clean + "\n";
    // Replace the last theme line (the one Read takes); drop earlier ones.
    std::vector<std::string> lines = TextLines::Of(notesBefore);
    auto last = std::find_if(lines.rbegin(), lines.rend(), StartsWithPrefix);
    if (last == lines.rend()) return themeLine + notesBefore;
    // Turns the reverse iterator into a forward index: with three lines and the match on the
    // middle one, the distance to rend is 2 and the index 1.
    size_t lastIndex = static_cast<size_t>(lines.rend() - last) - 1;
    std::string result;
    size_t start = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Walks the raw text in step with `lines`, so that each note is copied with its own line
        // end, or without one if the last line has none.
        size_t end = notesBefore.find('\n', start);
        std::string withEnd = notesBefore.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        start = end == std::string::npos ? notesBefore.size() : end + 1;
        if (!StartsWithPrefix(lines[i])) result += withEnd;
        else if (i == lastIndex) result += themeLine;
    }
    return result;
}

std::vector<std::string> SongTheme::Words(const std::string& theme, const std::string& parody, size_t limit) {
    // A typed theme may hold short words (ox, tea); a parody's two-letter
    // words are nearly all function words.
    std::vector<std::string> words = LetterWords(theme, 2);
    // Also true for a theme that is not empty but has no run of two ASCII letters, such as "7".
    if (words.empty()) {
        std::map<std::string, std::pair<int, size_t>> counts;  // word -> (uses, first place)
        for (const std::string& word : LetterWords(parody, 3)) {
            if (kFunctionWords.count(word)) continue;
            // emplace leaves an existing entry alone, so a word keeps the place of its first use;
            // the count starts at 0 because the next line adds this use.
            auto inserted = counts.emplace(word, std::make_pair(0, counts.size()));
            ++inserted.first->second.first;
        }
        std::vector<std::pair<std::string, std::pair<int, size_t>>> ordered(counts.begin(), counts.end());
        // The first places are all different, so ties in use have a fixed order: "tea milk milk
        // tea cup" gives tea, milk, cup.
        std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            if (a.second.first != b.second.first) return a.second.first > b.second.first;
            return a.second.second < b.second.second;
        });
        for (const auto& entry : ordered) words.push_back(entry.first);
    } else {
        // Repeats are dropped in typed order, so the limit below keeps the words typed first.
        std::vector<std::string> unique;
        for (const std::string& w : words)
            if (std::find(unique.begin(), unique.end(), w) == unique.end()) unique.push_back(w);
        words.swap(unique);
    }
    if (words.size() > limit) words.resize(limit);
    return words;
}
