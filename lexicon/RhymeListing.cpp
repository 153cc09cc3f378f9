/*
 * Turns sections of rhymes into one lower-case text and notes the byte ranges of words that fit a
 * stress pattern. Format walks the sections in the order given, writes a title for each and hands
 * the words of unfolded ones to AppendGroups. That function only appends to the shared string, so
 * the offsets it records count from the start of the whole text, header included.
 */
#include "RhymeListing.h"

#include "AsciiLetters.h"

#include <algorithm>

namespace {

const char* Description(RhymeType type) {
    switch (type) {
        case RhymeType::Perfect:
            return "perfect rhymes";
        case RhymeType::Family:
            return "family rhymes (kindred consonants)";
        case RhymeType::Additive:
            return "additive rhymes (a consonant added)";
        case RhymeType::Subtractive:
            return "subtractive rhymes (a consonant dropped)";
        case RhymeType::Assonance:
            return "assonance (same vowels)";
        case RhymeType::Consonance:
            return "consonance (same consonants)";
        case RhymeType::Multisyllabic:
            return "multisyllabic rhymes (the last syllables)";
        case RhymeType::Phrase:
            return "phrase rhymes (two words)";
        case RhymeType::Rare:
            return "names and rare words";
        case RhymeType::None:
            break;
    }
    return "other";
}

std::string GroupTitle(int syllables) {
    return syllables == 1 ? "1 syllable:\n" : std::to_string(syllables) + " syllables:\n";
}

}  // namespace

void RhymeListing::AppendGroups(std::string& text, const std::vector<Listed>& words, const std::string& slotStress,
                                std::vector<Mark>* marks, const char* prefix) {
    // The words' indexes by syllable count, each group keeping their order
    // (a counting sort: the plain listing may hold a thousand words).
    int most = 0;
    for (const Listed& word : words) most = std::max(most, word.syllables);
    // Counts for s syllables go one slot up, so the running sums turn slot s into the start of its
    // group and the last slot into the total. Syllables 2, 1, 2 give sums 0, 0, 1, 3 and the order
    // 1, 0, 2. An empty list leaves the total at 0 and nothing is appended.
    std::vector<size_t> groupStart(static_cast<size_t>(most) + 2, 0);
    for (const Listed& word : words)
        if (word.syllables > 0) groupStart[static_cast<size_t>(word.syllables) + 1]++;
    for (size_t s = 1; s < groupStart.size(); s++) groupStart[s] += groupStart[s - 1];
    std::vector<size_t> order(groupStart.back());
    std::vector<size_t> next(groupStart.begin(), groupStart.end() - 1);
    for (size_t i = 0; i < words.size(); i++)
        if (words[i].syllables > 0) order[next[static_cast<size_t>(words[i].syllables)]++] = i;

    for (size_t k = 0; k < order.size(); k++) {
        const Listed& word = words[order[k]];
        const bool first = k == 0 || words[order[k - 1]].syllables != word.syllables;
        if (first && k > 0) text += "\n\n";
        if (first) text += GroupTitle(word.syllables);
        else text.append(", ", 2);
        if (*prefix) text += prefix;
        // Taken after the prefix, so a mark covers the word alone.
        const size_t at = text.size();
        // The patterns must match digit for digit: "12" does not fit a slot of "10".
        if (marks && !slotStress.empty() && word.stress == slotStress)
            marks->push_back({static_cast<int>(at), static_cast<int>(at + word.name.size())});
        text += word.name;
        AsciiLetters::LowerInPlace(&text[at], word.name.size());
    }
    if (!order.empty()) text += "\n\n";
}

std::string RhymeListing::SectionTitle(RhymeType type) { return std::string("== ") + Description(type) + " =="; }

std::string RhymeListing::FoldedTitle(const RhymeFinder::Section& section) {
    return std::string("== ") + Description(section.type) + ": " + std::to_string(section.entries.size()) +
           " folded away (open them in the rhyme options) ==";
}

std::string RhymeListing::Format(const std::string& header, const std::vector<RhymeFinder::Section>& sections,
                                 const std::string& slotStress, std::vector<Mark>* marks) {
    std::string text;
    if (!header.empty()) text += header + "\n\n";
    for (const RhymeFinder::Section& section : sections) {
        if (section.folded) {
            // Words of a folded section are never written, so they get no marks either.
            text += FoldedTitle(section) + "\n\n";
            continue;
        }
        text += SectionTitle(section.type) + "\n";
        if (section.entries.empty()) text += "none\n\n";
        std::vector<Listed> words;
        words.reserve(section.entries.size());
        // Listed holds views into the entries' strings, so the sections must outlive this vector.
        for (const RhymeFinder::Entry& e : section.entries) words.push_back({e.name, e.syllables, e.stress});
        AppendGroups(text, words, slotStress, marks);
    }
    // Lowers the header and titles too; working in place keeps the length, so recorded marks stay
    // valid.
    AsciiLetters::LowerInPlace(&text[0], text.size());
    return text;
}
