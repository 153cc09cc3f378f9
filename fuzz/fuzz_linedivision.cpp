// Dividing any line into syllables with the program's own syllable list.
// Every eighth entry of it is taken: the whole list loads slowly under the
// sanitizers, and a sorted part of it exercises the same lookups. The line's
// analysis by an analyzer that remembers the words of every earlier input
// must be the one a fresh analyzer gives. Each syllable is weighed: one
// weight a syllable, the same without weighing but for the weights, and
// the line against its own halves as original and parody clashes only where
// a strong syllable meets a weak one.
#include "DivisionChecks.h"
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "LineAnalyzer.h"
#include "LineBeat.h"
#include "PairComparison.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {
SyllableDictionary* sDictionary;
LineAnalyzer* sWarmAnalyzer;  // remembers words across inputs

void CheckRememberedAnalysis(const std::string& line) {
    LineAnalyzer fresh(*sDictionary, nullptr);
    const LineAnalysis a = sWarmAnalyzer->Analyze(line), b = fresh.Analyze(line);
    FUZZ_CHECK(a.syllables == b.syllables && a.starts == b.starts && a.accents == b.accents && a.stress == b.stress);
    FUZZ_CHECK(a.shortest == b.shortest && a.longest == b.longest);
    FUZZ_CHECK(a.droppable == b.droppable && a.stretchable == b.stretchable);
    FUZZ_CHECK(a.unknown == b.unknown && a.unknownSpans == b.unknownSpans && a.words == b.words);
    FUZZ_CHECK(a.wordWeights == b.wordWeights && a.weights == b.weights);
}

bool OnlyOf(const std::string& text, const char* letters) {
    return text.find_first_not_of(letters) == std::string::npos;
}

void CheckWeights(const std::string& line) {
    LineAnalyzer weighing(*sDictionary, nullptr), plain(*sDictionary, nullptr);
    plain.SetWeighing(false);
    const LineAnalysis a = weighing.Analyze(line), b = plain.Analyze(line);
    FUZZ_CHECK(a.weights.size() == static_cast<size_t>(a.syllables) && a.wordWeights.size() == a.weights.size());
    FUZZ_CHECK(OnlyOf(a.weights, "Swx") && OnlyOf(a.wordWeights, "Swcfx"));
    FUZZ_CHECK(b.weights.empty() && b.wordWeights.empty() && b.stress == a.stress && b.starts == a.starts);
    for (size_t i = 0; i < a.weights.size(); i++)  // a longer word's stress stays
        if (a.wordWeights[i] == 'S' || a.wordWeights[i] == 'w') FUZZ_CHECK(a.weights[i] == a.wordWeights[i]);
    // The line's halves sung against each other.
    const LineAnalysis o = weighing.Analyze(line.substr(0, line.size() / 2)),
                       p = weighing.Analyze(line.substr(line.size() / 2));
    const std::string sung = PairComparison::SungWeights(o, p);
    FUZZ_CHECK(sung.size() == static_cast<size_t>(p.syllables) && OnlyOf(sung, "Swx"));
    const PairComparison weighed = PairComparison::Compare(o, p, PairComparison::By::kWeights);
    const PairComparison stressed = PairComparison::Compare(o, p);
    FUZZ_CHECK(weighed.countDifference == stressed.countDifference && weighed.fits == stressed.fits);
    for (size_t k = 0; k < weighed.clashes.size(); k++) {
        FUZZ_CHECK(weighed.clashes[k] >= 0 && (k == 0 || weighed.clashes[k] > weighed.clashes[k - 1]));
        FUZZ_CHECK(weighed.clashes[k] < std::max(o.longest, p.longest) + 1 + std::max(o.syllables, p.syllables));
    }
    const std::vector<bool> red = PairComparison::RedSyllables(p, o, false, PairComparison::By::kWeights);
    FUZZ_CHECK(red.size() == static_cast<size_t>(p.syllables));
    // Any word weights at all: one weight each.
    std::string words;
    for (char c : line) words += "Swcfx"[static_cast<unsigned char>(c) % 5];
    FUZZ_CHECK(LineBeat::Settle(words).size() == words.size());
    FUZZ_CHECK(LineBeat::Settle(words, line).size() == words.size());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::ifstream whole(QUORVA_SOURCE_DIR "/data/websters.txt");
    std::string part, line;
    for (int i = 0; std::getline(whole, line); i++)
        if (i % 8 == 0) part += line + "\n";
    FuzzFile file(reinterpret_cast<const uint8_t*>(part.data()), part.size());
    sDictionary = new SyllableDictionary(file.path());
    sDictionary->SetTrace(false);
    FUZZ_CHECK(sDictionary->mWords.mCount > 1000);
    sWarmAnalyzer = new LineAnalyzer(*sDictionary, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.c_str();  // the editor hands over a C string
    CheckLineDivision(*sDictionary, line.c_str(), true);
    CheckRememberedAnalysis(line);
    CheckWeights(line);

    // Every letter-only run of the line as a word of its own.
    std::string word;
    for (size_t i = 0; i <= line.size(); i++) {
        char c = i < line.size() ? line[i] : ' ';
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += c;
        } else if (!word.empty()) {
            CheckWordDivision(*sDictionary, word.substr(0, SyllableDictionary::MAX_WORD_LETTERS).c_str(), true);
            word.clear();
        }
    }
    return 0;
}
