/*
 * Builds the themed section as text and splices it into a finished listing. Section and Notice
 * both open with Title, so a list and an excuse look alike. Marks are byte ranges within their own
 * text, which is why Insert must move them when the two texts are joined.
 */
#include "ThemedListing.h"

#include "AsciiLetters.h"

#include <algorithm>

std::string ThemedListing::Title(const std::vector<std::string>& theme) {
    std::string words;
    for (const std::string& w : theme) words += (words.empty() ? "" : ", ") + w;
    return "== on the theme: " + AsciiLetters::Lower(words) + " ==\n";
}

std::string ThemedListing::Section(const std::vector<std::string>& theme,
                                   const std::vector<ThemedRhymes::Entry>& entries, const std::string& slotStress,
                                   std::vector<RhymeListing::Mark>* marks) {
    std::string text = Title(theme);
    if (entries.empty()) return text + "none\n\n";
    std::vector<RhymeListing::Listed> words;
    words.reserve(entries.size());
    for (const ThemedRhymes::Entry& e : entries) words.push_back({e.rhyme.name, e.rhyme.syllables, e.rhyme.stress});
    // Insert adds only its own offset to these marks, so they must count from the title's first
    // byte; hence the groups go onto the text that already holds it.
    RhymeListing::AppendGroups(text, words, slotStress, marks, kDot);
    return text;
}

std::string ThemedListing::Notice(const std::vector<std::string>& theme, const std::string& why) {
    return Title(theme) + why + "\n\n";
}

std::string ThemedListing::Insert(const std::string& listing, const std::string& section,
                                  const std::vector<RhymeListing::Mark>& sectionMarks,
                                  std::vector<RhymeListing::Mark>& marks) {
    size_t blank = listing.find("\n\n");
    // With the first blank line at byte 7, the section goes in at 9; a 20-byte section then moves
    // a listing mark 9..12 to 29..32.
    const int at = blank == std::string::npos ? 0 : static_cast<int>(blank + 2);
    const int length = static_cast<int>(section.size());
    for (RhymeListing::Mark& m : marks) {
        if (m.start >= at) {
            m.start += length;
            m.end += length;
        }
    }
    // Added only after the loop above, which would otherwise shift section marks a second time.
    for (const RhymeListing::Mark& m : sectionMarks) marks.push_back({m.start + at, m.end + at});
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return listing.substr(0, static_cast<size_t>(at)) + section + listing.substr(static_cast<size_t>(at));
}
