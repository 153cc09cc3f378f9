#include "NumeralDivision.h"

#include "NumberWords.h"

#include <cctype>
#include <vector>

void NumeralDivision::MarkWord(const std::string& word, std::vector<AccentType>& marks) {
    std::vector<int> positions(SyllableDictionary::MAX_LINE_SYLLABLES);
    std::vector<AccentType> accents(SyllableDictionary::MAX_LINE_SYLLABLES);
    int count = 0;
    mDictionary.GetSyllableDivisionsInToken(word.c_str(), 0, static_cast<int>(word.size()), positions.data(), count,
                                            accents.data());
    marks.insert(marks.end(), accents.begin(), accents.begin() + count);
}

bool NumeralDivision::Divide(const char* line, int offset, int length, int* positions, int& count,
                             AccentType* accents) {
    const std::vector<std::string> words = NumberWords::Speak(line + offset, static_cast<size_t>(length));
    if (words.empty()) return false;
    // "ninety-nine" is divided as "ninety" and "nine", each with its stress.
    std::vector<AccentType> marks;
    for (const std::string& word : words) {
        size_t from = 0;
        for (size_t hyphen; (hyphen = word.find('-', from)) != std::string::npos; from = hyphen + 1)
            MarkWord(word.substr(from, hyphen - from), marks);
        MarkWord(word.substr(from), marks);
    }
    // The characters a syllable may start on: digits, letters, "$" and "%";
    // not the "," or "." inside a numeral, which the styling takes for the
    // blank before a word, nor a sign around it or the line break.
    std::vector<int> starts;
    for (int k = offset; k < offset + length; k++) {
        const unsigned char c = static_cast<unsigned char>(line[k]);
        if (c < 0x80 && (isalnum(c) || c == '$' || c == '%')) starts.push_back(k);
    }
    if (starts.empty()) return false;
    const size_t syllables = marks.size();
    for (size_t j = 0; j < syllables && count < SyllableDictionary::MAX_LINE_SYLLABLES; j++, count++) {
        positions[count] = starts[j * starts.size() / syllables];
        accents[count] = marks[j];
    }
    return true;
}
