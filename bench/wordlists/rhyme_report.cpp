// Prints how useful the rhyme panel is to a songwriter, before and after
// ranking and near rhymes, for the 1,000 most frequent ordinary words of
// data/wordfreq.txt:
//   - the share of the first ten perfect rhymes shown that are ordinary words;
//   - how many of the words get fewer than three ordinary rhymes (before:
//     perfect rhymes, the only ones listed; after: perfect or near);
//   - the first screen: of the first ten entries the ranked listing shows,
//     section after section (a folded section shows none), the share that are
//     ordinary dictionary words; an entry spoken as letters (a, cd) is none.
// "Before" is the plain listing (file order, grouped by syllable count,
// the word itself and alternates included); "after" the ranked listing with
// near rhymes, as the panel shows it by default.
//
//   rhyme_report [DATA_FOLDER [COUNT]]
#include "LetterNames.h"
#include "RhymeDictionary.h"
#include "RhymeFinder.h"
#include "WordFrequencies.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Tally {
    long shown = 0, ordinaryShown = 0, fewerThanThree = 0;
    std::vector<std::string> fewExamples;
    void Add(int shownNow, int ordinaryNow, int ordinaryRhymes, const std::string& word) {
        shown += shownNow;
        ordinaryShown += ordinaryNow;
        if (ordinaryRhymes < 3) {
            fewerThanThree++;
            if (fewExamples.size() < 8) fewExamples.push_back(word);
        }
    }
    void Print(const char* name, size_t words) const {
        printf("%-7s first ten perfect rhymes shown that are ordinary words: %.1f%% (%ld of %ld)\n", name,
               shown ? 100.0 * static_cast<double>(ordinaryShown) / static_cast<double>(shown) : 0.0, ordinaryShown,
               shown);
        printf("%-7s words with fewer than three ordinary rhymes: %ld of %zu (", name, fewerThanThree, words);
        for (size_t i = 0; i < fewExamples.size(); i++) printf("%s%s", i ? ", " : "", fewExamples[i].c_str());
        printf("%s)\n", fewerThanThree > static_cast<long>(fewExamples.size()) ? ", ..." : "");
    }
};

std::string Base(const Word* w) {
    std::string name = w->mName;
    size_t bracket = name.find('(');
    return bracket == std::string::npos || bracket == 0 ? name : name.substr(0, bracket);
}

// The entries of the listing in the order shown: section after section, each
// grouped by syllable count; names and rare words only when nothing else is.
std::vector<RhymeFinder::Entry> Shown(const std::vector<RhymeFinder::Section>& sections) {
    bool others = false;
    for (const RhymeFinder::Section& s : sections)
        others = others || (!s.entries.empty() && std::string(RhymeFinder::TypeName(s.type)) != "rare");
    std::vector<RhymeFinder::Entry> shown;
    for (const RhymeFinder::Section& s : sections) {
        if (others && std::string(RhymeFinder::TypeName(s.type)) == "rare") continue;
        std::vector<RhymeFinder::Entry> entries = s.entries;
        std::stable_sort(entries.begin(), entries.end(), [](const RhymeFinder::Entry& a, const RhymeFinder::Entry& b) {
            return a.syllables < b.syllables;
        });
        shown.insert(shown.end(), entries.begin(), entries.end());
    }
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = argc > 1 ? argv[1] : std::string(QUORVA_SOURCE_DIR) + "/data";
    int count = argc > 2 ? atoi(argv[2]) : 1000;
    RhymeDictionary dictionary((data + "/cmudict.0.7a").c_str());
    WordFrequencies frequencies;
    std::string error;
    if (!frequencies.Load(data + "/wordfreq.txt", dictionary, error)) {
        fprintf(stderr, "rhyme_report: %s\n", error.c_str());
        return 1;
    }
    std::unordered_map<const Word*, int> indexOf;
    for (int i = 0; i < dictionary.mWords.mCount; i++) indexOf[dictionary.mWords.mpItems[i]] = i;
    RhymeFinder finder(dictionary, &frequencies);

    std::vector<std::string> words = WordFrequencies::MostCommon(data + "/wordfreq.txt", count);
    Tally before, after;
    long screen = 0, screenOrdinary = 0;
    std::vector<std::string> odd;  // examples of entries on a first screen that are no ordinary words
    size_t found = 0;
    for (const std::string& text : words) {
        Word* word = dictionary.GetWord(text.c_str());
        if (!word) continue;
        found++;

        // Before: the plain list in the order the listing shows it.
        List<Word*> rhymes;
        dictionary.GetRhymes(word, rhymes);
        std::vector<Word*> shown(rhymes.mpItems, rhymes.mpItems + rhymes.mCount);
        std::stable_sort(shown.begin(), shown.end(),
                         [](Word* a, Word* b) { return a->mNumSyllables < b->mNumSyllables; });
        int firstTen = std::min<int>(10, static_cast<int>(shown.size())), ordinaryTen = 0;
        for (int i = 0; i < firstTen; i++)
            ordinaryTen += frequencies.IsOrdinary(indexOf[shown[static_cast<size_t>(i)]]);
        std::set<std::string> ordinaryRhymes;
        for (Word* w : shown)
            if (frequencies.IsOrdinary(indexOf[w]) && Base(w) != Base(word)) ordinaryRhymes.insert(Base(w));
        before.Add(firstTen, ordinaryTen, static_cast<int>(ordinaryRhymes.size()), text);

        // After: the ranked sections, perfect rhymes grouped by syllable count.
        RhymeFinder::Options options;
        options.firstScreen = options.longRhymes = true;  // as the panel shows them
        std::vector<RhymeFinder::Section> sections = finder.Find(*word, options);
        std::vector<RhymeFinder::Entry> perfect = sections[0].entries;
        std::stable_sort(perfect.begin(), perfect.end(), [](const RhymeFinder::Entry& a, const RhymeFinder::Entry& b) {
            return a.syllables < b.syllables;
        });
        firstTen = std::min<int>(10, static_cast<int>(perfect.size()));
        ordinaryTen = 0;
        for (int i = 0; i < firstTen; i++) ordinaryTen += perfect[static_cast<size_t>(i)].ordinary;
        int ordinaryAll = 0;
        for (const RhymeFinder::Section& s : sections)
            for (const RhymeFinder::Entry& e : s.entries) ordinaryAll += e.ordinary;
        after.Add(firstTen, ordinaryTen, ordinaryAll, text);

        std::vector<RhymeFinder::Entry> shownNow = Shown(sections);
        for (size_t i = 0; i < shownNow.size() && i < 10; i++) {
            const RhymeFinder::Entry& e = shownNow[i];
            const bool ordinary = e.ordinary && !LetterNames::IsSpokenAsLetters(*e.word);
            screen++;
            screenOrdinary += ordinary;
            if (!ordinary && odd.size() < 12) odd.push_back(text + ": " + e.name);
        }
    }
    printf("%zu most frequent ordinary words of %s/wordfreq.txt (%zu in the pronouncing dictionary)\n", words.size(),
           data.c_str(), found);
    before.Print("before:", found);
    after.Print("after:", found);
    printf("first screen: of the first ten entries shown, ordinary words: %.1f%% (%ld of %ld); others such as",
           screen ? 100.0 * static_cast<double>(screenOrdinary) / static_cast<double>(screen) : 0.0, screenOrdinary,
           screen);
    for (size_t i = 0; i < odd.size(); i++) printf("%s %s", i ? "," : "", odd[i].c_str());
    printf("\n");
    return 0;
}
