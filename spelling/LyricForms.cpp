/*
 * Recognises sung spellings by an apostrophe anywhere or by a fixed set of lower-case words, and
 * accepts them only when the word lists hold them; the user's own words need no such shape.
 */
#include "LyricForms.h"

#include "SyllableDictionary.h"

#include <cctype>
#include <unordered_set>

bool LyricForms::IsLyricShaped(const std::string& word) {
    static const std::unordered_set<std::string> kInformal = {
        "gonna", "wanna", "gotta",  "outta",   "kinda",  "sorta",   "lotta",   "dunno",  "gimme", "lemme",
        "tryna", "hafta", "oughta", "whatcha", "gotcha", "betcha",  "dontcha", "ya",     "yer",   "cuz",
        "till",  "til",   "nah",    "yeah",    "yep",    "shoulda", "coulda",  "woulda", "musta", "mighta"};
    return word.find('\'') != std::string::npos || kInformal.count(word) > 0;
}

bool LyricForms::IsKnown(SyllableDictionary& lists, const std::string& word) {
    std::string lower = word;
    // tolower needs a non-negative value, which plain char may not give for UTF-8 bytes.
    for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return lists.HasUserWord(lower.c_str()) || (IsLyricShaped(lower) && lists.GetWord(lower.c_str()) != nullptr);
}
