#include "MultisyllabicRhymes.h"

#include "RhymeMatch.h"

namespace {

// The last `count` vowels of an entry with their stress (stressed or not),
// hashed; 0 when it has fewer vowels.
uint32_t LastVowelsKey(const Word& word, int count) {
    uint32_t key = 2166136261u;
    int found = 0;
    for (int i = word.mNumSymbols - 1; i >= 0 && found < count; i--) {
        const Symbol& s = word.mpSymbols[i];
        if (!s.IsVowel()) continue;
        key = (key ^ static_cast<uint32_t>(s.mPhoneId * 2 + (s.mAccent != 0))) * 16777619u;
        found++;
    }
    return found == count ? key | 1u : 0u;
}

}  // namespace

MultisyllabicRhymes::MultisyllabicRhymes(const RhymeDictionary& dictionary) : mDictionary(dictionary) {
    const int n = dictionary.mWords.mCount;
    mLastTwo.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        mLastTwo[static_cast<size_t>(i)] = LastVowelsKey(*dictionary.mWords.mpItems[i], 2);
    }
}

std::vector<MultisyllabicRhymes::Match> MultisyllabicRhymes::Find(const Word& word) const {
    std::vector<Match> found;
    const uint32_t two = LastVowelsKey(word, 2);
    if (!two) return found;
    for (size_t i = 0; i < mLastTwo.size(); i++) {
        if (mLastTwo[i] != two) continue;  // the last three matching means the last two do
        const int syllables = RhymeMatch::MultisyllabicMatch(word, *mDictionary.mWords.mpItems[i]);
        if (syllables) found.push_back({static_cast<int>(i), syllables});
    }
    return found;
}
