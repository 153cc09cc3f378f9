#include "RelatedListing.h"

#include <algorithm>
#include <cctype>

std::string RelatedListing::Format(const std::string& header, const std::vector<RelatedWords::Entry>& entries,
                                   const std::string& slotStress, std::vector<RhymeListing::Mark>* marks) {
    std::string text;
    if (!header.empty()) text += header + "\n\n";
    if (entries.empty()) text += "none\n";
    int most = 0;
    for (const RelatedWords::Entry& e : entries) most = std::max(most, e.syllables);
    for (int s = 1; s <= most; ++s) {
        bool first = true;
        for (const RelatedWords::Entry& e : entries) {
            if (e.syllables != s) continue;
            text += first ? (s == 1 ? std::string("1 syllable:\n") : std::to_string(s) + " syllables:\n") : ", ";
            first = false;
            if (marks && !slotStress.empty() && e.stress == slotStress)
                marks->push_back({static_cast<int>(text.size()), static_cast<int>(text.size() + e.word.size())});
            text += e.word;
        }
        if (!first) text += "\n\n";
    }
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
