#include "LineAnalyzer.h"

#include "AsciiLetters.h"
#include "FunctionWords.h"
#include "LineBeat.h"
#include "NumberWords.h"
#include "PhoneLookup.h"
#include "RhymeDictionary.h"
#include "RhymeMatch.h"
#include "RhymeSpelling.h"
#include "SyllableDictionary.h"
#include "WordFolding.h"
#include "WordTokens.h"

#include <utility>

#include <cstring>

namespace {

using AsciiLetters::IsLetter;

// A syllable's letter in LineAnalysis::stress.
char StressLetter(AccentType accent) { return accent == ACCENT_PRIMARY ? 'S' : accent == ACCENT_SINGLE ? 's' : 'u'; }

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
    // Room for a line's syllables at once: a line of lyrics has a dozen or so.
    const size_t room = text.size() / 2 + 4;
    result.starts.reserve(room);
    result.accents.reserve(room);
    result.stress.reserve(room);
    const bool remembering = !Tracing();
    if (remembering) mMemo.UseSources(Sources());
    size_t at = 0, start = 0, lastStart = 0, lastEnd = 0;
    while (WordTokens::Next(text.c_str(), text.size(), at, start)) {
        const int length = static_cast<int>(at - start);
        if (remembering && WordAnalysisMemo::TakesToken(text.c_str() + start, length))
            AddRememberedToken(static_cast<int>(start), length, result);
        else AddToken(static_cast<int>(start), length, result);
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
    if (mWeighing) result.weights = LineBeat::Settle(result.wordWeights);
    AddRhyming(result);
    return result;
}

void LineAnalyzer::AddRhyming(LineAnalysis& result) {
    const std::string& word = result.lastWord;
    if (word.empty() || !mpRhymes) return;
    if (const WordAnalysisMemo::Rhyming* known = Tracing() ? nullptr : mMemo.FindRhyming(word)) {
        result.rhymeKey = known->rhymeKey;
        result.lastWordEntry = known->entry;
        result.lastWordEntries = known->entries;
        result.rhymeKeys = known->keys;
        return;
    }
    // A word the dictionary lacks as written (hurl'd, o'er, clime) rhymes by
    // the spelling it stands for.
    const std::string spelling = RhymeSpelling::Find(*mpRhymes, word);
    result.rhymeKey = RhymeKeyOf(spelling);
    if (!result.rhymeKey.empty()) {
        result.lastWordEntry = mpRhymes->GetWord(spelling.c_str());
        result.lastWordEntries = mpRhymes->Pronunciations(spelling.c_str());
        // were / there, been / seen: sounds older verse rhymes on.
        if (const char* older = RhymeSpelling::OlderSound(spelling))
            for (const Word* w : mpRhymes->Pronunciations(older)) result.lastWordEntries.push_back(w);
        result.rhymeKeys = RhymeMatch::Keys(result.lastWordEntries);
    }
    if (!Tracing())
        mMemo.RememberRhyming(word, {result.rhymeKey, result.lastWordEntry, result.lastWordEntries, result.rhymeKeys});
}

bool LineAnalyzer::Tracing() const { return !mQuiet && mSyllables.Trace(); }

WordAnalysisMemo::Sources LineAnalyzer::Sources() const {
    WordAnalysisMemo::Sources sources;
    sources.syllables = mSyllables.Version();
    sources.elastic = mSyllables.Elastic().Version();
    sources.rhymes = mpRhymes ? mpRhymes->Version() : 0;
    sources.elasticOn = mElastic;
    sources.weighing = mWeighing;
    return sources;
}

// The token's parts come from the memo, or from AddToken and go into it:
// what AddToken appended to the line is cut out again as the word's parts.
void LineAnalyzer::AddRememberedToken(int start, int length, LineAnalysis& result) {
    const std::string token = result.text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
    const WordAnalysisMemo::Divided* known = mMemo.FindDivided(token);
    if (!known) {
        const size_t first = result.starts.size(), dropped = result.droppable.size(),
                     stretched = result.stretchable.size(), unknown = result.unknown.size();
        const int shortest = result.shortest, longest = result.longest;
        AddToken(start, length, result);
        WordAnalysisMemo::Divided parts;
        for (size_t i = first; i < result.starts.size(); i++) {
            parts.starts.push_back(result.starts[i] - start);
            parts.accents.push_back(result.accents[i]);
        }
        if (mWeighing) parts.wordWeights = result.wordWeights.substr(first);
        parts.shortest = result.shortest - shortest;
        parts.longest = result.longest - longest;
        parts.droppable = result.droppable.size() > dropped;
        if (parts.droppable) parts.elastic = result.droppable.back() - static_cast<int>(first);
        else if (result.stretchable.size() > stretched)
            parts.elastic = result.stretchable.back() - static_cast<int>(first);
        parts.unknown = result.unknown.size() > unknown;
        mMemo.RememberDivided(token, std::move(parts));
        return;
    }
    const int first = result.syllables;
    for (size_t i = 0; i < known->starts.size(); i++) {
        const AccentType accent = known->accents[i];
        result.starts.push_back(start + known->starts[i]);
        result.accents.push_back(accent);
        result.stress += StressLetter(accent);
        result.syllables++;
    }
    result.wordWeights += known->wordWeights;
    result.shortest += known->shortest;
    result.longest += known->longest;
    if (known->elastic >= 0)
        (known->droppable ? result.droppable : result.stretchable).push_back(first + known->elastic);
    if (known->unknown) {
        result.unknown.push_back(token);
        result.unknownSpans.emplace_back(start, length);
    }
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
        result.stress += StressLetter(accents[j]);
        result.syllables++;
    }
    if (mWeighing) AddWordWeights(start, length, static_cast<size_t>(first), result);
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

// A one-syllable token leans as FunctionWords says; a longer one keeps its
// stress, and a syllable the pronouncing dictionary gives a secondary
// stress may go either way.
void LineAnalyzer::AddWordWeights(int start, int length, size_t first, LineAnalysis& result) {
    const size_t count = result.accents.size() - first;
    if (count == 1) {
        const char* token = result.text.c_str() + start;
        size_t from = 0, to = static_cast<size_t>(length);
        while (from < to && token[from] == '\'') from++;
        while (to > from && token[to - 1] == '\'') to--;
        const bool clipped = from > 0 && FunctionWords::Of(token, to) == WordWeight::kFunction;  // 'em, 'tis
        result.wordWeights +=
            static_cast<char>(clipped ? WordWeight::kFunction : FunctionWords::Of(token + from, to - from));
        return;
    }
    size_t stressed = 0;
    for (size_t i = first; i < result.accents.size(); i++) {
        stressed += result.accents[i] != ACCENT_NONE;
        result.wordWeights +=
            static_cast<char>(result.accents[i] == ACCENT_NONE ? WordWeight::kUnstressed : WordWeight::kStressed);
    }
    // The division could not place the stress, or divided the token's
    // pieces as words of their own ("o'clock", "rock'n'roll").
    if (stressed != 1) {
        result.wordWeights.replace(first, count, count, static_cast<char>(WordWeight::kEither));
        return;
    }
    // A syllable two or four away from the stress may take a beat of its
    // own ("ped-es-tal", "in-fi-nite-ly").
    size_t stress = first;
    while (result.accents[stress] == ACCENT_NONE) stress++;
    for (size_t i = first; i < result.accents.size(); i++) {
        const size_t away = i > stress ? i - stress : stress - i;
        if (away >= 2 && away % 2 == 0) result.wordWeights[i] = static_cast<char>(WordWeight::kEither);
    }
    if (!mpRhymes || length > SyllableDictionary::MAX_WORD_LETTERS) return;
    const Word* entry =
        mpRhymes->GetWord(result.text.substr(static_cast<size_t>(start), static_cast<size_t>(length)).c_str());
    if (!entry || entry->mNumSyllables != static_cast<int>(count)) return;
    size_t syllable = first;
    for (int k = 0; k < entry->mNumSymbols; k++) {
        const Symbol& phone = entry->mpSymbols[k];
        if (!phone.IsVowel()) continue;
        if (phone.mAccent == 2 && result.wordWeights[syllable] == static_cast<char>(WordWeight::kUnstressed))
            result.wordWeights[syllable] = static_cast<char>(WordWeight::kEither);
        syllable++;
    }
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
