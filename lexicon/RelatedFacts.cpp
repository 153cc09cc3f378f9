#include "RelatedFacts.h"

#include "Word.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The next line of `text` (without its line end), moving `text` past it.
std::string_view NextLine(std::string_view& text) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view NextToken(std::string_view& line) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        line = std::string_view();
        return line;
    }
    line.remove_prefix(start);
    size_t end = std::min(line.find_first_of(" \t"), line.size());
    std::string_view token = line.substr(0, end);
    line.remove_prefix(end);
    return token;
}

// Finds the words of a list in the thesaurus. Both are sorted (the lists
// with A-Z as a-z): a walk side by side finds each in a compare or two;
// a word out of order is looked up on its own.
class Walk {
public:
    explicit Walk(const Thesaurus& thesaurus) : mThesaurus(thesaurus) {}
    // The thesaurus index of a list's word (any case, letters only), or -1.
    int IndexOf(std::string_view word) {
        if (word.empty() || word.size() > Thesaurus::kMaxWordLength) return -1;
        char lower[Thesaurus::kMaxWordLength];
        for (size_t i = 0; i < word.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(word[i]);
            if (c >= 0x80 || !std::isalpha(c)) return -1;  // alternates, names with marks: never a thesaurus word
            lower[i] = static_cast<char>(c | 0x20);
        }
        std::string_view name(lower, word.size());
        if (name < mLast) return mThesaurus.Find(name);
        mLast.assign(name);
        while (mNext < mThesaurus.Size() && mThesaurus.Name(mNext) < name) ++mNext;
        return mNext < mThesaurus.Size() && mThesaurus.Name(mNext) == name ? mNext : -1;
    }

private:
    const Thesaurus& mThesaurus;
    int mNext = 0;
    std::string mLast;
};

// "K AA1 F IY0": a syllable for each vowel (a phone with a stress digit).
void ReadPronunciation(std::string_view phones, size_t i, RelatedWords::Facts& facts) {
    std::string stress;
    int count = 0;
    for (std::string_view phone = NextToken(phones); !phone.empty(); phone = NextToken(phones)) {
        if (++count > Word::MAX_SYMBOLS) return;  // the dictionary leaves such an entry out
        char last = phone.back();
        if (last >= '0' && last <= '2') stress += last;
    }
    if (stress.empty()) return;
    facts.syllables[i] = static_cast<int8_t>(stress.size());
    facts.stress[i] = stress;
}

}  // namespace

RelatedWords::Facts RelatedFacts::Read(const Thesaurus& thesaurus, std::string_view pronunciations,
                                       std::string_view frequencies, std::string_view lyricWords) {
    RelatedWords::Facts facts(static_cast<size_t>(thesaurus.Size()));
    Walk pronounced(thesaurus);
    while (!pronunciations.empty()) {
        std::string_view line = NextLine(pronunciations);
        if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;  // ;;; comments
        std::string_view name = NextToken(line);
        int index = pronounced.IndexOf(name);
        if (index >= 0 && facts.syllables[static_cast<size_t>(index)] < 0)
            ReadPronunciation(line, static_cast<size_t>(index), facts);
    }
    // "word rank ordinary", rank "-" when not counted.
    Walk counted(thesaurus);
    while (!frequencies.empty()) {
        std::string_view line = NextLine(frequencies);
        if (line.empty() || line[0] == '#') continue;
        int index = counted.IndexOf(NextToken(line));
        if (index < 0) continue;
        std::string_view rank = NextToken(line), ordinary = NextToken(line);
        if (rank.empty() || rank.size() > 9 || (ordinary != "0" && ordinary != "1")) continue;
        int value = 0;
        if (rank != "-") {
            if (!std::all_of(rank.begin(), rank.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
            for (char c : rank) value = value * 10 + (c - '0');
        }
        size_t i = static_cast<size_t>(index);
        facts.rank[i] = value;
        facts.ordinary[i] = ordinary == "1" ? 1 : 0;
    }
    // "word class": 1 or 0 sets the word's ordinariness; s and x hide it.
    Walk corrected(thesaurus);
    while (!lyricWords.empty()) {
        std::string_view line = NextLine(lyricWords);
        if (line.empty() || line[0] == '#') continue;
        int index = corrected.IndexOf(NextToken(line));
        std::string_view kind = NextToken(line);
        if (index < 0 || kind.size() != 1) continue;
        size_t i = static_cast<size_t>(index);
        if (kind == "1" || kind == "0") facts.ordinary[i] = kind == "1" ? 1 : 0;
        else if (kind == "s" || kind == "x") facts.syllables[i] = -1;
    }
    return facts;
}

int RelatedFacts::Pronounced(const RelatedWords::Facts& facts) {
    return static_cast<int>(
        std::count_if(facts.syllables.begin(), facts.syllables.end(), [](int8_t s) { return s >= 0; }));
}
