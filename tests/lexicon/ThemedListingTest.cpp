// The themed section of a rhyme panel: its text, its bold marks and its
// place in front of the usual listing, whose own marks move with it.
#include "ThemedListing.h"

#include <gtest/gtest.h>

namespace {

// Stress has one digit for each syllable, 1 where it is stressed: "01" for guitar.
ThemedRhymes::Entry Rhyme(const char* name, int syllables, const char* stress) {
    return {{nullptr, name, syllables, stress, 0, true}, RhymeType::Perfect, 1.0};
}

// Marks are byte ranges whose end is not included. Cutting the words out of the text shows at once
// when a mark is off by a byte.
std::vector<std::string> Marked(const std::string& text, const std::vector<RhymeListing::Mark>& marks) {
    std::vector<std::string> words;
    for (const RhymeListing::Mark& m : marks)
        words.push_back(text.substr(static_cast<size_t>(m.start), static_cast<size_t>(m.end - m.start)));
    return words;
}

// Only rhymes with the stress asked for, "1", are marked, so guitar with "01" is listed without a
// mark. The dot takes three bytes in UTF-8, and a mark has to start after them. JAR comes out in
// lower case.
TEST(ThemedListingTest, GroupsTheRhymesBySyllablesAfterADotAndMarksThoseThatFit) {
    std::vector<RhymeListing::Mark> marks;
    std::string section = ThemedListing::Section(
        {"coffee", "cup"}, {Rhyme("JAR", 1, "1"), Rhyme("guitar", 2, "01"), Rhyme("bar", 1, "1")}, "1", &marks);
    EXPECT_EQ(
        "== on the theme: coffee, cup ==\n1 syllable:\n\xE2\x80\xA2jar, \xE2\x80\xA2"
        "bar\n\n2 syllables:\n\xE2\x80\xA2guitar\n\n",
        section);
    EXPECT_EQ((std::vector<std::string>{"jar", "bar"}), Marked(section, marks));
    // Marks may be null when the caller does not want them.
    EXPECT_EQ("== on the theme: tea ==\nnone\n\n", ThemedListing::Section({"tea"}, {}, "1", nullptr));
}

TEST(ThemedListingTest, GoesAfterTheHeaderAndMovesTheListingsMarks) {
    const std::string listing = "rhymes for star:\n\n== perfect rhymes ==\n1 syllable:\ncar, far\n\n";
    const int car = static_cast<int>(listing.find("car")), far = static_cast<int>(listing.find("far"));
    std::vector<RhymeListing::Mark> marks = {{car, car + 3}, {far, far + 3}};
    std::vector<RhymeListing::Mark> sectionMarks;
    const std::string section = ThemedListing::Section({"coffee"}, {Rhyme("jar", 1, "1")}, "1", &sectionMarks);
    // Insert changes the listing's marks in place: car and far move on by the length of the
    // section. The section's own marks move by the 18 bytes of the header (16 characters and two
    // newlines) and come first.
    const std::string text = ThemedListing::Insert(listing, section, sectionMarks, marks);
    EXPECT_EQ("rhymes for star:\n\n" + section + listing.substr(18), text);
    EXPECT_EQ((std::vector<std::string>{"jar", "car", "far"}), Marked(text, marks));

    // A listing without a header takes the section at its start.
    std::vector<RhymeListing::Mark> none;
    EXPECT_EQ(section + "none\n", ThemedListing::Insert("none\n", section, {}, none));
}

}  // namespace
