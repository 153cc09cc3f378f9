#include "EyeRhyme.h"

#include "PhoneLookup.h"
#include "RhymeMatch.h"
#include "Word.h"

#include <cstring>
#include <vector>

namespace {

bool IsVowelLetter(const std::string& w, size_t i) {
    const char c = w[i];
    if (strchr("aeiou", c)) return true;
    return c == 'y' && i > 0;  // y opens a word as a consonant (you, yet)
}

bool IsVowelPhone(const Symbol& s) { return PhoneList[s.mPhoneId].mClass == 0; }

// Weak endings too common to carry a rhyme: lighted / bed, lower / her,
// omen / when, fighting / king are no rhymes.
bool IsCommonSuffix(const std::string& tail) { return tail == "ed" || tail == "er" || tail == "en" || tail == "ing"; }

}  // namespace

std::string EyeRhyme::Tail(const std::string& spelled, int k, int& groups) {
    groups = 0;
    if (spelled.empty()) return "";
    for (char c : spelled)
        if (c < 'a' || c > 'z') return "";
    // A final e after a consonant is silent when a vowel comes before it (one, love; not he).
    size_t core = spelled.size();
    if (core >= 3 && spelled.back() == 'e' && !IsVowelLetter(spelled, core - 2)) {
        for (size_t i = 0; i + 2 < core; i++)
            if (IsVowelLetter(spelled, i)) {
                core--;
                break;
            }
    }
    std::vector<size_t> starts;
    for (size_t i = 0; i < core; i++)
        if (IsVowelLetter(spelled, i) && (i == 0 || !IsVowelLetter(spelled, i - 1))) starts.push_back(i);
    groups = static_cast<int>(starts.size());
    if (k < 1 || k > groups) return "";
    std::string tail;
    for (size_t i = starts[starts.size() - static_cast<size_t>(k)]; i < spelled.size(); i++)
        if (tail.empty() || spelled[i] != tail.back() || IsVowelLetter(spelled, i)) tail += spelled[i];
    return tail;
}

EyeRhyme::Keys EyeRhyme::Of(const std::string& spelled, const Word& pronunciation) {
    Keys keys;
    int vowels = 0, fromStress = 0;
    bool lastWeak = false;
    for (int i = 0; i < pronunciation.mNumSymbols; i++) {
        if (!IsVowelPhone(pronunciation.mpSymbols[i])) continue;
        vowels++;
        if (i >= pronunciation.mAccentInd) fromStress++;
        lastWeak = pronunciation.mpSymbols[i].mAccent == 0;
    }
    // A function word ending in a vowel (the, to, he) rhymes as it sounds:
    // the / he and to / go are no rhymes.
    if (spelled.empty() || (RhymeMatch::IsFunctionWord(spelled) && IsVowelLetter(spelled, spelled.size() - 1)))
        return keys;
    int groups = 0;
    Tail(spelled, 1, groups);
    if (groups == 0 || groups != vowels) return keys;
    if (fromStress >= 1 && fromStress <= 2) keys.stressed = "E" + Tail(spelled, fromStress, groups);
    if (lastWeak && !RhymeMatch::IsFunctionWord(spelled)) {
        const std::string tail = Tail(spelled, 1, groups);
        if (!IsCommonSuffix(tail)) keys.weak = "W" + tail;
    }
    return keys;
}
