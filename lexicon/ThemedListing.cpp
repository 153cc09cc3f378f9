#include "ThemedListing.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string ThemedListing::Title(const std::vector<std::string>& theme) {
    std::string words;
    for (const std::string& w : theme) words += (words.empty() ? "" : ", ") + w;
    return "== on the theme: " + Lower(words) + " ==\n";
}

std::string ThemedListing::Section(const std::vector<std::string>& theme,
                                   const std::vector<ThemedRhymes::Entry>& entries, const std::string& slotStress,
                                   std::vector<RhymeListing::Mark>* marks) {
    std::string text = Title(theme);
    if (entries.empty()) return text + "none\n\n";
    int most = 0;
    for (const ThemedRhymes::Entry& e : entries) most = std::max(most, e.rhyme.syllables);
    for (int s = 1; s <= most; ++s) {
        bool first = true;
        for (const ThemedRhymes::Entry& e : entries) {
            if (e.rhyme.syllables != s) continue;
            text += first ? (s == 1 ? std::string("1 syllable:\n") : std::to_string(s) + " syllables:\n") : ", ";
            first = false;
            text += kDot;
            const std::string name = Lower(e.rhyme.name);
            if (marks && !slotStress.empty() && e.rhyme.stress == slotStress)
                marks->push_back({static_cast<int>(text.size()), static_cast<int>(text.size() + name.size())});
            text += name;
        }
        if (!first) text += "\n\n";
    }
    return text;
}

std::string ThemedListing::Notice(const std::vector<std::string>& theme, const std::string& why) {
    return Title(theme) + why + "\n\n";
}

std::string ThemedListing::Insert(const std::string& listing, const std::string& section,
                                  const std::vector<RhymeListing::Mark>& sectionMarks,
                                  std::vector<RhymeListing::Mark>& marks) {
    size_t blank = listing.find("\n\n");
    const int at = blank == std::string::npos ? 0 : static_cast<int>(blank + 2);
    const int length = static_cast<int>(section.size());
    for (RhymeListing::Mark& m : marks) {
        if (m.start >= at) {
            m.start += length;
            m.end += length;
        }
    }
    for (const RhymeListing::Mark& m : sectionMarks) marks.push_back({m.start + at, m.end + at});
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return listing.substr(0, static_cast<size_t>(at)) + section + listing.substr(static_cast<size_t>(at));
}
