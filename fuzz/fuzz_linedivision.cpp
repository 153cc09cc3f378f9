// Dividing any line into syllables with the program's own syllable list.
// Every eighth entry of it is taken: the whole list loads slowly under the
// sanitizers, and a sorted part of it exercises the same lookups. The line's
// analysis by an analyzer that remembers the words of every earlier input
// must be the one a fresh analyzer gives.
#include "DivisionChecks.h"
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "LineAnalyzer.h"

#include <fstream>
#include <string>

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
