#include "LineAnalyzer.h"

#include "Initials.h"
#include "NumberWords.h"
#include "PhoneLookup.h"
#include "RhymeDictionary.h"
#include "RhymeMatch.h"
#include "SyllableDictionary.h"
#include "WordFolding.h"

#include <cstring>

namespace {

// The separators of the line division the editor's styling uses.
const char kSeparators[] = " ,;\t?!&.-\"()";

bool IsSeparator(char c) { return c != '\0' && strchr(kSeparators, c) != nullptr; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A token is a word when it holds a letter or a digit: a dash or a lone
// apostrophe between separators is none. Bytes beyond ASCII are letters of
// other scripts (the folding made accented Latin letters plain).
bool IsWord(const std::string& text, size_t start, size_t end) {
    for (size_t i = start; i < end; i++) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsAsciiLetter(static_cast<char>(c)) || (c >= '0' && c <= '9') || c >= 0x80) return true;
    }
    return false;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The last run of letters and inner apostrophes ("don't"), lower case.
std::string LastWordOf(const std::string& line) {
    size_t end = line.size();
    while (end > 0 && !IsAsciiLetter(line[end - 1])) end--;
    size_t begin = end;
    while (begin > 0 && (IsAsciiLetter(line[begin - 1]) ||
                         (line[begin - 1] == '\'' && begin > 1 && IsAsciiLetter(line[begin - 2]))))
        begin--;
    std::string word;
    for (size_t i = begin; i < end; i++) word += Lower(line[i]);
    return word;
}

}  // namespace

LineAnalyzer::LineAnalyzer(SyllableDictionary& syllables, RhymeDictionary* rhymes)
    : mSyllables(syllables), mpRhymes(rhymes) {}

LineAnalysis LineAnalyzer::Analyze(const std::string& line) {
    mDivided++;
    LineAnalysis result;
    result.text = line;
    if (!result.text.empty() && result.text.back() == '\n') result.text.pop_back();

    // The line is analysed as the word lists spell it ("café" as "cafe",
    // "don’t" as "don't"); the text and the unknown words' spans stay the
    // line's own.
    const std::string original = result.text;
    const WordFolding folded(original.c_str());
    result.text = folded.Text();

    // Tokens as the styling cuts them (apostrophes stay in a token).
    const std::string& text = result.text;
    size_t i = 0;
    size_t lastStart = 0, lastEnd = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i])) i++;
        const size_t start = i;
        while (i < text.size() && !IsSeparator(text[i])) i++;
        i = NumberWords::TokenEnd(text.c_str(), start, i, kSeparators);  // "1,000", "3.5"
        i = static_cast<size_t>(Initials::TokenEnd(text.c_str(), static_cast<int>(start), static_cast<int>(i)));  // "B.'s"
        if (i > start) AddToken(static_cast<int>(start), static_cast<int>(i - start), result);
        if (IsWord(text, start, i)) result.words++;
        if (i > start) lastStart = start, lastEnd = i;
    }
    result.lastWord = LastWordOf(text);
    // A line that ends in a numeral rhymes on its last spoken word.
    const std::vector<std::string> spoken = NumberWords::Speak(text.c_str() + lastStart, lastEnd - lastStart);
    if (!spoken.empty()) result.lastWord = LastWordOf(spoken.back());
    for (auto& span : result.unknownSpans) {
        const int from = folded.OriginalOffset(span.first);
        span = {from, folded.OriginalOffset(span.first + span.second) - from};
    }
    result.text = original;
    result.blank = result.syllables == 0 && result.lastWord.empty();
    result.rhymeKey = RhymeKeyOf(result.lastWord);
    if (!result.rhymeKey.empty()) {
        result.lastWordEntry = mpRhymes->GetWord(result.lastWord.c_str());
        result.lastWordEntries = mpRhymes->Pronunciations(result.lastWord.c_str());
        result.rhymeKeys = RhymeMatch::Keys(result.lastWordEntries);
    }
    return result;
}

void LineAnalyzer::AddToken(int start, int length, LineAnalysis& result) {
    int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
    AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
    int count = 0;
    // The whole song is analysed: the trace of the current line's division stays quiet here.
    const bool trace = mSyllables.Trace();
    mSyllables.SetTrace(false);
    const DivisionStep step =
        mSyllables.GetSyllableDivisionsInToken(result.text.c_str(), start, length, positions, count, accents);
    mSyllables.SetTrace(trace);
    const int first = result.syllables;
    for (int j = 0; j < count && result.syllables < SyllableDictionary::MAX_LINE_SYLLABLES; j++) {
        result.accents.push_back(accents[j]);
        result.stress += accents[j] == ACCENT_PRIMARY ? 'S' : accents[j] == ACCENT_SINGLE ? 's' : 'u';
        result.syllables++;
    }
    AddSungRange(start, length, first, result.syllables - first, step, result);
    if (step != DivisionStep::LETTER_RULE) return;
    std::string word;  // letters and apostrophes, as the pronouncing dictionary writes them
    for (int k = start; k < start + length; k++)
        if (IsAsciiLetter(result.text[static_cast<size_t>(k)]) || result.text[static_cast<size_t>(k)] == '\'')
            word += result.text[static_cast<size_t>(k)];
    while (!word.empty() && word.back() == '\'') word.pop_back();
    while (!word.empty() && word.front() == '\'') word.erase(0, 1);
    if (word.empty() || (mpRhymes && mpRhymes->GetWord(word.c_str()))) return;
    result.unknown.push_back(word);
    result.unknownSpans.emplace_back(start, length);
}

void LineAnalyzer::AddSungRange(int start, int length, int first, int added, DivisionStep step,
                                LineAnalysis& result) {
    ElasticWords::Sung sung{added, added, -1};
    // A word of letters only: a form with apostrophes is already written
    // as it is sung ("heav'n", "ev'ry").
    char word[SyllableDictionary::MAX_WORD_LETTERS + 1];
    int letters = 0;
    bool lettersOnly = length <= SyllableDictionary::MAX_WORD_LETTERS;
    for (int k = start; k < start + length && lettersOnly; k++) {
        lettersOnly = IsAsciiLetter(result.text[static_cast<size_t>(k)]);
        word[letters++] = result.text[static_cast<size_t>(k)];
    }
    word[letters] = '\0';
    if (mElastic && lettersOnly && added > 0 && step != DivisionStep::LETTER_RULE)
        sung = mSyllables.Elastic().Of(word, added);
    result.shortest += sung.shortest;
    result.longest += sung.longest;
    if (sung.elastic < 0) return;
    if (sung.shortest < added) result.droppable.push_back(first + sung.elastic);
    else result.stretchable.push_back(first + sung.elastic);
}

std::string LineAnalyzer::RhymeKeyOf(const std::string& word) const {
    if (word.empty() || !mpRhymes) return "";
    Word* entry = mpRhymes->GetWord(word.c_str());
    if (!entry || entry->mAccentInd < 0) return "";
    std::string key;
    for (int i = entry->mAccentInd; i < entry->mNumSymbols; i++) {
        if (!key.empty()) key += ' ';
        key += PhoneList[entry->mpSymbols[i].mPhoneId].mName;
    }
    return key;
}
