/*
 * Turns an old or British spelling into one the pronouncing dictionary holds. Find tries the word
 * as written, then the candidates of Respellings in list order, then shorter and shorter endings,
 * and stops at the first hit. Respellings edits letters without asking the dictionary, so a
 * candidate may be no word at all. The letter tests expect lower case.
 */
#include "RhymeSpelling.h"

#include "RhymeDictionary.h"

#include <cstring>

namespace {

bool EndsWith(const std::string& word, const char* tail) {
    const size_t n = strlen(tail);
    // The size test comes first: size() - n is unsigned and would wrap for a word shorter than the
    // tail.
    return word.size() >= n && word.compare(word.size() - n, n, tail) == 0;
}

bool IsVowelLetter(char c) { return strchr("aeiouy", c) != nullptr; }

std::string Replaced(const std::string& word, size_t tail, const char* with) {
    return word.substr(0, word.size() - tail) + with;
}

void AddOnce(std::vector<std::string>& list, const std::string& spelling, const std::string& word) {
    if (spelling.empty() || spelling == word) return;
    for (const std::string& s : list)
        if (s == spelling) return;
    // Added at the end, since Find takes the first known spelling: the order of the rules is their
    // priority.
    list.push_back(spelling);
}

// An ending must hold this many letters to stand for the word.
const size_t kShortestEnding = 3;

}  // namespace

std::vector<std::string> RhymeSpelling::Respellings(const std::string& word) {
    std::vector<std::string> list;
    if (EndsWith(word, "o'er")) AddOnce(list, "ore", word);
    if (EndsWith(word, "e'er")) AddOnce(list, "air", word);
    if (EndsWith(word, "y'd")) AddOnce(list, Replaced(word, 3, "ied"), word);
    // A leading o'er is over (o'erturn'd, o'ercast); a leading t' is "to" (t'advance).
    if (word.size() > 4 && word.compare(0, 4, "o'er") == 0) {
        const std::string rest = word.substr(4);
        AddOnce(list, "over" + rest, word);
        // The rest is four characters shorter, so the recursion ends: o'erturn'd leaves turn'd,
        // which gives overturned and overturnd.
        for (const std::string& respelled : Respellings(rest)) AddOnce(list, "over" + respelled, word);
    }
    if (word.size() > 2 && word.compare(0, 2, "t'") == 0) AddOnce(list, word.substr(2), word);
    if (word.find('\'') != std::string::npos) {
        std::string withE, without;
        for (size_t i = 0; i < word.size(); i++) {
            const char c = word[i];
            if (c != '\'') {
                withE += c;
                without += c;
            } else if (i > 0) {
                withE += 'e';  // a leading apostrophe ('tis) stands for a dropped word
            }
        }
        // heav'n gives heaven, then heavn; 'tis gives tis both times and is added once.
        AddOnce(list, withE, word);
        AddOnce(list, without, word);
    }
    const size_t n = word.size();
    // opprest drops st and takes ssed: oppressed. Asking for a consonant before the vowel keeps
    // out words like beast, and n >= 4 keeps n - 4 in range.
    if (n >= 4 && EndsWith(word, "st") && IsVowelLetter(word[n - 3]) && !IsVowelLetter(word[n - 4]))
        AddOnce(list, Replaced(word, 2, "ssed"), word);
    if (EndsWith(word, "our") && n > 4) AddOnce(list, Replaced(word, 3, "or"), word);
    if (EndsWith(word, "ence")) AddOnce(list, Replaced(word, 4, "ense"), word);
    if (EndsWith(word, "ise")) AddOnce(list, Replaced(word, 3, "ize"), word);
    if (EndsWith(word, "ize")) AddOnce(list, Replaced(word, 3, "ise"), word);
    if (EndsWith(word, "ie") && n > 3) AddOnce(list, Replaced(word, 2, "y"), word);
    if (n >= 4 && word[n - 1] == word[n - 2] && !IsVowelLetter(word[n - 1]) && word[n - 1] != 's' && word[n - 1] != 'l')
        AddOnce(list, word.substr(0, n - 1), word);  // whirr: whir
    return list;
}

std::string RhymeSpelling::Find(RhymeDictionary& dictionary, const std::string& word) {
    if (word.empty()) return "";
    if (dictionary.GetWord(word.c_str())) return word;
    for (const std::string& spelling : Respellings(word))
        if (dictionary.GetWord(spelling.c_str())) return spelling;
    if (word.find('\'') != std::string::npos) return "";
    // Starts at the second letter and moves right, so the first hit is the longest ending: clime
    // tries lime at once. A word under four letters has no ending to try.
    for (size_t from = 1; from + kShortestEnding <= word.size(); from++) {
        const std::string ending = word.substr(from);
        if (dictionary.GetWord(ending.c_str())) return ending;
    }
    return "";
}

const char* RhymeSpelling::OlderSound(const std::string& word) {
    static const char* const kOlder[][2] = {{"were", "where"}, {"been", "bean"}};
    for (const auto& pair : kOlder)
        if (word == pair[0]) return pair[1];
    return nullptr;
}
