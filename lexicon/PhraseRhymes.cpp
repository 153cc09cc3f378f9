#include "PhraseRhymes.h"

#include "LetterNames.h"
#include "PhoneLookup.h"
#include "RhymeMatch.h"
#include "WordFrequencies.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

namespace {

// At most this many words of each part are paired, the most common ones.
const size_t kPartsPerSplit = 12;

int Id(const char* phone) {
    for (int i = 0; i < PhoneLookup::NUM_PHONES; i++)
        if (strcmp(PhoneList[i].mName, phone) == 0) return i;
    return -1;
}

char Byte(int id) { return static_cast<char>('0' + id); }

bool IsVowel(const Symbol& s) { return PhoneList[s.mPhoneId].mClass == 0; }

// A vowel of the rest of a phrase: AH and IH are one weak vowel there.
char RestByte(int id) {
    static const int ah = Id("AH"), ih = Id("IH");
    return Byte(id == ih ? ah : id);
}

std::string RestFrom(const Word& word, int from) {
    std::string key;
    for (int i = from; i < word.mNumSymbols; i++) key += RestByte(word.mpSymbols[i].mPhoneId);
    return key;
}

int FirstVowel(const Word& word) {
    for (int i = 0; i < word.mNumSymbols; i++)
        if (IsVowel(word.mpSymbols[i])) return i;
    return -1;
}

// A phrase leans on its first word, which carries the stress: a function
// word or an interjection there makes no phrase (for hinge, oh it).
std::string Name(const Word& w) {
    std::string name;
    for (const char* p = w.mName; *p && *p != '('; p++)
        name += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p);
    return name;
}

bool IsFiller(const std::string& name) {
    for (const char* filler : {"ah", "eh", "er", "err", "ho", "hmm", "huh", "oh", "ow", "uh", "um", "whoa", "yo"})
        if (name == filler) return true;
    return false;
}

bool CanLead(const Word& w) {
    const std::string name = Name(w);
    for (const char* filler :
         {"anymore", "before", "ago", "hello", "hey", "no", "okay", "re", "so", "though", "yeah", "yes"})
        if (name == filler) return false;
    return !IsFiller(name) && !RhymeMatch::IsFunctionWord(name);
}

// Nor does an interjection or an article end one (rev er, wind oh, pick an).
bool CanEnd(const Word& w) {
    const std::string name = Name(w);
    return !IsFiller(name) && name != "a" && name != "an" && name != "the";
}

}  // namespace

PhraseRhymes::PhraseRhymes(const RhymeDictionary& dictionary, const WordFrequencies& frequencies)
    : mDictionary(dictionary), mFrequencies(frequencies) {
    std::vector<std::pair<int, int>> common;  // rank, entry
    for (int i = 0; i < dictionary.mWords.mCount; i++) {
        const int rank = frequencies.Rank(i);
        const Word& w = *dictionary.mWords.mpItems[i];
        if (rank > 0 && rank <= kCommonRank && frequencies.Of(i) == WordFrequencies::kOrdinary &&
            !LetterNames::IsSpokenAsLetters(w) && w.mAccentInd >= 0)
            common.push_back({rank, i});
    }
    std::sort(common.begin(), common.end());
    mByTail.reserve(common.size());
    mByVowels.reserve(common.size());
    for (const auto& [rank, i] : common) {
        const Word& w = *dictionary.mWords.mpItems[i];
        std::string tail;
        for (int p = w.mAccentInd; p < w.mNumSymbols; p++) tail += Byte(w.mpSymbols[p].mPhoneId);
        if (CanLead(w)) mByTail[tail].push_back(i);
        const int vowel = FirstVowel(w);
        std::string onset;
        for (int p = 0; p < vowel; p++) onset += Byte(w.mpSymbols[p].mPhoneId);
        if (CanEnd(w)) mByVowels[RestFrom(w, vowel)].push_back({i, onset});
    }
}

bool PhraseRhymes::CanHavePhrases(const Word& word) {
    int vowels = 0;
    for (int i = std::max(word.mAccentInd, 0); i < word.mNumSymbols; i++) vowels += IsVowel(word.mpSymbols[i]);
    return word.mAccentInd >= 0 && vowels >= 2;
}

std::vector<PhraseRhymes::Phrase> PhraseRhymes::Find(const Word& word, size_t limit) const {
    std::vector<Phrase> found;
    if (word.mAccentInd < 0) return found;
    std::vector<int> vowels;  // places of the tail's vowels
    for (int i = word.mAccentInd; i < word.mNumSymbols; i++)
        if (IsVowel(word.mpSymbols[i])) vowels.push_back(i);
    static const std::string h(1, Byte(Id("HH")));
    // Split between each pair of neighbouring vowels; the consonants between
    // them go to the first word, the second, or part to each.
    for (size_t k = 0; k + 1 < vowels.size(); k++) {
        const int a = vowels[k], b = vowels[k + 1];
        auto seconds = mByVowels.find(RestFrom(word, b));
        if (seconds == mByVowels.end()) continue;
        for (int c = a + 1; c <= b; c++) {
            std::string head, onset;
            for (int p = word.mAccentInd; p < c; p++) head += Byte(word.mpSymbols[p].mPhoneId);
            for (int p = c; p < b; p++) onset += Byte(word.mpSymbols[p].mPhoneId);
            auto firsts = mByTail.find(head);
            if (firsts == mByTail.end()) continue;
            std::vector<int> fitting;
            for (const Second& s : seconds->second) {
                if (s.onset == onset || (onset.empty() && c > a + 1 && s.onset == h)) fitting.push_back(s.index);
                if (fitting.size() == kPartsPerSplit) break;
            }
            const size_t firstCount = std::min(kPartsPerSplit, firsts->second.size());
            for (size_t f = 0; f < firstCount; f++)
                for (int second : fitting) {
                    const int first = firsts->second[f];
                    found.push_back({first, second, std::max(mFrequencies.Rank(first), mFrequencies.Rank(second))});
                }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Phrase& x, const Phrase& y) { return x.rank < y.rank; });
    // One phrase a pair of names (alternate pronunciations give the same words).
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<Phrase> result;
    for (const Phrase& p : found) {
        auto base = [this](int index) {
            std::string name = mDictionary.mWords.mpItems[index]->mName;
            return name.substr(0, name.find('('));
        };
        if (!seen.insert({base(p.first), base(p.second)}).second) continue;
        result.push_back(p);
        if (result.size() == limit) break;
    }
    return result;
}
