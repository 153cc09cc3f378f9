// Prints how useful the rhyme panel is to a songwriter, before and after
// ranking and near rhymes, for the 1,000 most frequent ordinary words of
// data/wordfreq.txt:
//   - the share of the first ten perfect rhymes shown that are ordinary words;
//   - how many of the words get fewer than three ordinary rhymes (before:
//     perfect rhymes, the only ones listed; after: perfect or near).
// "Before" is the plain listing (file order, grouped by syllable count,
// the word itself and alternates included); "after" the ranked listing with
// near rhymes, as the panel shows it by default.
//
//   rhyme_report [DATA_FOLDER [COUNT]]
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
        for (int i = 0; i < firstTen; i++) ordinaryTen += frequencies.IsOrdinary(indexOf[shown[static_cast<size_t>(i)]]);
        std::set<std::string> ordinaryRhymes;
        for (Word* w : shown)
            if (frequencies.IsOrdinary(indexOf[w]) && Base(w) != Base(word)) ordinaryRhymes.insert(Base(w));
        before.Add(firstTen, ordinaryTen, static_cast<int>(ordinaryRhymes.size()), text);

        // After: the ranked sections, perfect rhymes grouped by syllable count.
        std::vector<RhymeFinder::Section> sections = finder.Find(*word, RhymeFinder::Options());
        std::vector<RhymeFinder::Entry> perfect = sections[0].entries;
        std::stable_sort(perfect.begin(), perfect.end(),
                         [](const RhymeFinder::Entry& a, const RhymeFinder::Entry& b) { return a.syllables < b.syllables; });
        firstTen = std::min<int>(10, static_cast<int>(perfect.size()));
        ordinaryTen = 0;
        for (int i = 0; i < firstTen; i++) ordinaryTen += perfect[static_cast<size_t>(i)].ordinary;
        int ordinaryAll = 0;
        for (const RhymeFinder::Section& s : sections)
            for (const RhymeFinder::Entry& e : s.entries) ordinaryAll += e.ordinary;
        after.Add(firstTen, ordinaryTen, ordinaryAll, text);
    }
    printf("%zu most frequent ordinary words of %s/wordfreq.txt (%zu in the pronouncing dictionary)\n", words.size(),
           data.c_str(), found);
    before.Print("before:", found);
    after.Print("after:", found);
    return 0;
}
