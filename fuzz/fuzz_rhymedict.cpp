// A whole small pronouncing dictionary through the loader: one entry per
// taken line in file order, every entry found when the file is sorted,
// every entry among its own rhymes, and a listing that names them all.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "LexiconLines.h"
#include "LetterNames.h"
#include "MultisyllabicRhymes.h"
#include "RhymeDictionary.h"
#include "RhymeFinder.h"
#include "RhymeMatch.h"

#include <cctype>
#include <string>
#include <strings.h>

using namespace lexicon_lines;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

void CheckRhymes(RhymeDictionary& dictionary, Word* word) {
    List<Word*> rhymes;
    dictionary.GetRhymes(word, rhymes);
    bool self = false;
    for (int i = 0; i < rhymes.mCount; i++) {
        self |= rhymes.mpItems[i] == word;
        FUZZ_CHECK(dictionary.DoesRhyme(rhymes.mpItems[i], word) && dictionary.DoesRhyme(word, rhymes.mpItems[i]));
    }
    FUZZ_CHECK(self);
    char* listing = dictionary.GetFormattedRhymesListing(rhymes, word->mName);
    std::string text = listing;
    free(listing);
    FUZZ_CHECK(text == Lower(text));
    // Groups run from one syllable up: an entry whose stress mark sits on a
    // consonant (no vowel, no syllable) is not listed.
    for (int i = 0; i < rhymes.mCount; i++)
        if (rhymes.mpItems[i]->mNumSyllables > 0)
            FUZZ_CHECK(text.find(Lower(rhymes.mpItems[i]->mName)) != std::string::npos);
}

// How two entries rhyme does not depend on their order, and an entry rhymes
// perfectly with itself; the finder's sections and the multisyllabic search
// run on any entries.
void CheckMatches(RhymeDictionary& dictionary, const MultisyllabicRhymes& multisyllabic, const RhymeFinder& finder,
                  Word* word, Word* other) {
    FUZZ_CHECK(RhymeMatch::Between(*word, *word).kind == RhymeKind::Perfect);
    const RhymeMatch::Result there = RhymeMatch::Between(*word, *other), back = RhymeMatch::Between(*other, *word);
    FUZZ_CHECK(there.kind == back.kind);
    FUZZ_CHECK(RhymeMatch::MultisyllabicMatch(*word, *other) == RhymeMatch::MultisyllabicMatch(*other, *word));
    FUZZ_CHECK(!RhymeMatch::Keys({word}).empty());
    for (const Word* found : dictionary.Pronunciations(word->mName)) FUZZ_CHECK(found != nullptr);
    RhymeMatch::NearKeys(*word);
    LetterNames::IsSpokenAsLetters(*word);
    for (const MultisyllabicRhymes::Match& m : multisyllabic.Find(*word))
        FUZZ_CHECK(m.syllables >= 2 && m.syllables <= 3 && m.index >= 0 && m.index < dictionary.mWords.mCount);
    RhymeFinder::Options options;
    options.firstScreen = options.longRhymes = true;
    FUZZ_CHECK(!finder.Find(*word, options).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFile raw(data, size);
    if (!raw.ok()) return 0;
    std::string kept;
    std::vector<std::string> names;
    for (const std::string& line : LoaderLines(raw.path())) {
        bool taken = StartsWithLetter(line.c_str()) && !Word::IsOversized(line.c_str());
        if (taken && !IsWellFormedPronunciation(line.c_str())) continue;
        kept += line + "\n";
        if (taken) names.push_back(Tokens(line.c_str())[0]);
    }
    FuzzFile file(reinterpret_cast<const uint8_t*>(kept.data()), kept.size());
    if (!file.ok()) return 0;
    RhymeDictionary dictionary(file.path());

    FUZZ_CHECK(dictionary.mWords.mCount == static_cast<int>(names.size()));
    bool sorted = true;
    for (size_t i = 0; i < names.size(); i++) {
        FUZZ_CHECK(names[i] == dictionary.mWords.mpItems[i]->mName);
        if (i > 0 && strcasecmp(names[i - 1].c_str(), names[i].c_str()) > 0) sorted = false;
    }
    for (size_t i = 0; i < names.size(); i++) {
        Word* found = dictionary.GetWord(names[i].c_str());
        if (sorted && IsFoundByItsName(names[i])) FUZZ_CHECK(found && strcasecmp(found->mName, names[i].c_str()) == 0);
        if (i < 8) CheckRhymes(dictionary, dictionary.mWords.mpItems[i]);
    }
    if (dictionary.mWords.mCount == 0) return 0;
    const MultisyllabicRhymes multisyllabic(dictionary);
    const RhymeFinder finder(dictionary, nullptr);
    for (int i = 0; i < dictionary.mWords.mCount && i < 8; i++)
        CheckMatches(dictionary, multisyllabic, finder, dictionary.mWords.mpItems[i],
                     dictionary.mWords.mpItems[(i + 1) % dictionary.mWords.mCount]);
    return 0;
}
