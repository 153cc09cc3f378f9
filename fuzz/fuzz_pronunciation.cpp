// One line of the pronouncing dictionary, as its loader hands it over:
// the entry built from it is consistent with the line.
#include "FuzzCheck.h"
#include "BlockAllocator.h"
#include "LexiconLines.h"

#include <string>

using namespace lexicon_lines;

namespace {

void CheckEntry(const Word& word, const std::vector<std::string>& tokens) {
    FUZZ_CHECK(word.mName == tokens[0]);
    FUZZ_CHECK(word.mNumSymbols == static_cast<int>(tokens.size()) - 1);
    FUZZ_CHECK(word.mNumSymbols >= 1 && word.mNumSymbols <= Word::MAX_SYMBOLS);
    FUZZ_CHECK(word.mAccentInd >= 0 && word.mAccentInd < word.mNumSymbols);
    FUZZ_CHECK(word.GetSymbol(word.mAccentInd)->GetAccent() == 1);
    int vowels = 0;
    int lastStress = -1;
    for (int i = 0; i < word.mNumSymbols; i++) {
        const Symbol* s = word.GetSymbol(i);
        FUZZ_CHECK(s && s->mPhoneId >= 0 && s->mPhoneId < PhoneLookup::NUM_PHONES);
        vowels += s->IsVowel();
        if (s->mAccent == 1) lastStress = i;
    }
    FUZZ_CHECK(word.mAccentInd == lastStress);
    FUZZ_CHECK(word.mNumSyllables == vowels);
    FUZZ_CHECK(word.GetSymbol(-1) == nullptr && word.GetSymbol(word.mNumSymbols) == nullptr);
    char name[Word::MAX_NAME + 1];
    word.GetName(name);
    FUZZ_CHECK(tokens[0] == name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A loader line: at most 254 bytes, no NUL, no line end.
    std::string line(reinterpret_cast<const char*>(data), size < 254 ? size : 254);
    line = line.substr(0, line.find_first_of(std::string("\n\0", 2)));
    if (!StartsWithLetter(line.c_str()) || Word::IsOversized(line.c_str())) return 0;
    if (!IsWellFormedPronunciation(line.c_str())) return 0;
    std::vector<std::string> tokens = Tokens(line.c_str());

    std::string onHeap = line;  // the entry cuts its line into tokens
    Word heapWord(&onHeap[0]);
    CheckEntry(heapWord, tokens);

    BlockAllocator pool(64);
    std::string inPool = line;
    Word poolWord(&inPool[0], &pool);
    CheckEntry(poolWord, tokens);
    return 0;
}
