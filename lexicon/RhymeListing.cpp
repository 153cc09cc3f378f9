#include "RhymeListing.h"

#include <algorithm>
#include <cctype>

namespace {

const char* Description(RhymeType type) {
    switch (type) {
    case RhymeType::Perfect: return "perfect rhymes";
    case RhymeType::Family: return "family rhymes (kindred consonants)";
    case RhymeType::Additive: return "additive rhymes (a consonant added)";
    case RhymeType::Subtractive: return "subtractive rhymes (a consonant dropped)";
    case RhymeType::Assonance: return "assonance (same vowels)";
    case RhymeType::Consonance: return "consonance (same consonants)";
    case RhymeType::Multisyllabic: return "multisyllabic rhymes (the last syllables)";
    case RhymeType::Phrase: return "phrase rhymes (two words)";
    case RhymeType::Rare: return "names and rare words";
    case RhymeType::None: break;
    }
    return "other";
}

std::string GroupTitle(int syllables) {
    return syllables == 1 ? "1 syllable:\n" : std::to_string(syllables) + " syllables:\n";
}

}  // namespace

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
            text += FoldedTitle(section) + "\n\n";
            continue;
        }
        text += SectionTitle(section.type) + "\n";
        if (section.entries.empty()) text += "none\n\n";
        // Groups by syllable count, each keeping the section's order.
        int most = 0;
        for (const RhymeFinder::Entry& e : section.entries) most = std::max(most, e.syllables);
        for (int s = 1; s <= most; s++) {
            bool first = true;
            for (const RhymeFinder::Entry& e : section.entries) {
                if (e.syllables != s) continue;
                text += first ? GroupTitle(s) : ", ";
                first = false;
                if (marks && !slotStress.empty() && e.stress == slotStress)
                    marks->push_back({static_cast<int>(text.size()), static_cast<int>(text.size() + e.name.size())});
                text += e.name;
            }
            if (!first) text += "\n\n";
        }
    }
    for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}
