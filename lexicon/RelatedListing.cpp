/*
 * Copies each related word's name, syllables and stress into the rhyme panel's grouping code,
 * which writes the text and the marks.
 */
#include "RelatedListing.h"

#include "AsciiLetters.h"

std::string RelatedListing::Format(const std::string& header, const std::vector<RelatedWords::Entry>& entries,
                                   const std::string& slotStress, std::vector<RhymeListing::Mark>* marks) {
    // Lowering comes last and keeps the length, so marks still fit; it lowers the header too.
    std::string text;
    if (!header.empty()) text += header + "\n\n";
    if (entries.empty()) text += "none\n";
    std::vector<RhymeListing::Listed> words;
    words.reserve(entries.size());
    for (const RelatedWords::Entry& e : entries) words.push_back({e.word, e.syllables, e.stress});
    RhymeListing::AppendGroups(text, words, slotStress, marks);
    AsciiLetters::LowerInPlace(&text[0], text.size());
    return text;
}
