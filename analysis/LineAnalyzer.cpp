#include "LineAnalyzer.h"

#include "AsciiLetters.h"
#include "NumberWords.h"
#include "PhoneLookup.h"
#include "RhymeDictionary.h"
#include "RhymeMatch.h"
#include "SyllableDictionary.h"
#include "WordFolding.h"
#include "WordTokens.h"

#include <cstring>

namespace {

using AsciiLetters::IsLetter;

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
    size_t at = 0, start = 0, lastStart = 0, lastEnd = 0;
    while (WordTokens::Next(text.c_str(), text.size(), at, start)) {
        AddToken(static_cast<int>(start), static_cast<int>(at - start), result);
        if (WordTokens::HoldsWord(text.c_str(), start, at)) result.words++;
        lastStart = start, lastEnd = at;
    }
    result.lastWord = WordTokens::LastLetterWord(text);
    // A line that ends in a numeral rhymes on its last spoken word.
    const std::vector<std::string> spoken = NumberWords::Speak(text.c_str() + lastStart, lastEnd - lastStart);
    if (!spoken.empty()) result.lastWord = WordTokens::LastLetterWord(spoken.back());
    for (int& start : result.starts) start = folded.OriginalOffset(start);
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
    // The song is analysed line by line: the division's trace stays quiet
    // unless this analyzer divides the current lines (SetQuiet).
    const bool trace = mSyllables.Trace();
    if (mQuiet) mSyllables.SetTrace(false);
    const DivisionStep step =
        mSyllables.GetSyllableDivisionsInToken(result.text.c_str(), start, length, positions, count, accents);
    mSyllables.SetTrace(trace);
    const int first = result.syllables;
    for (int j = 0; j < count; j++) {
        result.starts.push_back(positions[j]);
        result.accents.push_back(accents[j]);
        result.stress += accents[j] == ACCENT_PRIMARY ? 'S' : accents[j] == ACCENT_SINGLE ? 's' : 'u';
        result.syllables++;
    }
    AddSungRange(start, length, first, result.syllables - first, step, result);
    if (step != DivisionStep::LETTER_RULE) return;
    std::string word;  // letters and apostrophes, as the pronouncing dictionary writes them
    for (int k = start; k < start + length; k++)
        if (IsLetter(result.text[static_cast<size_t>(k)]) || result.text[static_cast<size_t>(k)] == '\'')
            word += result.text[static_cast<size_t>(k)];
    while (!word.empty() && word.back() == '\'') word.pop_back();
    while (!word.empty() && word.front() == '\'') word.erase(0, 1);
    if (word.empty() || (mpRhymes && mpRhymes->GetWord(word.c_str()))) return;
    result.unknown.push_back(word);
    result.unknownSpans.emplace_back(start, length);
}

void LineAnalyzer::AddSungRange(int start, int length, int first, int added, DivisionStep step, LineAnalysis& result) {
    ElasticWords::Sung sung{added, added, -1};
    // A word of letters only: a form with apostrophes is already written
    // as it is sung ("heav'n", "ev'ry").
    char word[SyllableDictionary::MAX_WORD_LETTERS + 1];
    int letters = 0;
    bool lettersOnly = length <= SyllableDictionary::MAX_WORD_LETTERS;
    for (int k = start; k < start + length && lettersOnly; k++) {
        lettersOnly = IsLetter(result.text[static_cast<size_t>(k)]);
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
