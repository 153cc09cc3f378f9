// Prints how well the syllable weights agree with hand-scanned verse. The
// corpus has one syllable a row (tab-separated: number, syllable, '+' or
// '-', a position code, part of speech, the syllable's index within its
// word, 0 for a one-syllable word, then the meter) and an empty row between
// lines. Each line is rebuilt from its words, analysed as the song is, and
// each word's syllables compared with the scansion where the division gives
// the word as many syllables; the rest of its syllables count as wrong.
// Printed: lines whose syllable count is right; the share of syllables
// whose weight agrees, with 'x' (either) agreeing with neither, and the
// share left either; the same for today's stress string ('S' and 'u' only,
// a one-syllable word unmarked), one-syllable words and longer ones apart.
// The corpus is research data, kept outside the repository.
//
//   scansion_score [CORPUS [DATA_FOLDER]] [-v|-a]   "" for a default; -v prints each line that has a miss,
//                                                  -a every line
#include "LineAnalyzer.h"
#include "RhymeDictionary.h"
#include "SyllableDictionary.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Syllable {
    std::string text;
    bool stressed = false;
    int index = 0;  // within its word: 0 alone, else from 1
};

struct ScannedWord {
    std::string text;
    std::vector<bool> stressed;
    size_t start = 0;  // in the rebuilt line
};

std::vector<std::vector<Syllable>> ReadCorpus(const std::string& path) {
    std::vector<std::vector<Syllable>> lines(1);
    std::ifstream in(path);
    std::string row;
    while (std::getline(in, row)) {
        std::vector<std::string> fields;
        std::stringstream cells(row);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        if (fields.size() < 6) {
            if (!lines.back().empty()) lines.emplace_back();
            continue;
        }
        lines.back().push_back({fields[1], fields[2] == "+", atoi(fields[5].c_str())});
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<ScannedWord> WordsOf(const std::vector<Syllable>& line, std::string& text) {
    std::vector<ScannedWord> words;
    for (const Syllable& s : line) {
        if (s.index <= 1 || words.empty()) words.push_back({});
        words.back().text += s.text;
        words.back().stressed.push_back(s.stressed);
    }
    for (ScannedWord& w : words) {
        if (!text.empty()) text += ' ';
        w.start = text.size();
        text += w.text;
    }
    return words;
}

struct Tally {
    long syllables = 0, agree = 0, either = 0;
    void Add(bool stressed, char weight) {
        syllables++;
        if (weight == 'x') either++;
        else if ((weight == 'S') == stressed) agree++;
    }
    void Print(const char* name) const {
        printf("  %-34s %6ld syllables, %5.1f %% agree, %5.1f %% either\n", name, syllables,
               syllables ? 100.0 * agree / syllables : 0.0, syllables ? 100.0 * either / syllables : 0.0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    bool verbose = false, every = false;
    for (int i = 1; i < argc; i++) {
        if (std::string(argv[i]) == "-v") verbose = true;
        else if (std::string(argv[i]) == "-a") verbose = every = true;
        else args.push_back(argv[i]);
    }
    const std::string corpus = args.size() > 0 && !args[0].empty()
                                   ? args[0]
                                   : std::string(QUORVA_SOURCE_DIR) + "/../shared/data/scansion-dev/train.txt";
    const std::string data = args.size() > 1 && !args[1].empty() ? args[1] : std::string(QUORVA_SOURCE_DIR) + "/data";
    const std::vector<std::vector<Syllable>> lines = ReadCorpus(corpus);
    if (lines.empty()) {
        fprintf(stderr, "scansion_score: no scanned lines in %s\n", corpus.c_str());
        return 1;
    }
    SyllableDictionary syllables((data + "/websters.txt").c_str());
    RhymeDictionary rhymes((data + "/cmudict.0.7a").c_str());
    syllables.SetTrace(false);
    LineAnalyzer analyzer(syllables, &rhymes);
    long countRight = 0, miscounted = 0;
    Tally all, single, longer, today, todaySingle;
    for (const std::vector<Syllable>& line : lines) {
        std::string text;
        const std::vector<ScannedWord> words = WordsOf(line, text);
        const LineAnalysis analysis = analyzer.Analyze(text);
        if (analysis.syllables == static_cast<int>(line.size())) countRight++;
        // Each syllable goes to the word its start lies in.
        std::vector<std::vector<int>> of(words.size());
        size_t w = 0;
        for (int i = 0; i < analysis.syllables; i++) {
            const size_t at = static_cast<size_t>(std::max(analysis.starts[static_cast<size_t>(i)] + 1, 0));
            while (w + 1 < words.size() && words[w + 1].start < at) w++;
            of[w].push_back(i);
        }
        std::string gold, mine, stress;
        for (size_t k = 0; k < words.size(); k++) {
            const ScannedWord& word = words[k];
            const bool same = of[k].size() == word.stressed.size();
            if (!same) miscounted += static_cast<long>(word.stressed.size());
            for (size_t j = 0; j < word.stressed.size(); j++) {
                const int i = same ? of[k][j] : -1;
                const char weight = i < 0 ? '?' : analysis.weights[static_cast<size_t>(i)];
                const char mark = i < 0 ? '?' : analysis.stress[static_cast<size_t>(i)];
                const char old = mark == 'S' ? 'S' : mark == 'u' ? 'w' : 'x';
                all.Add(word.stressed[j], weight);
                (word.stressed.size() == 1 ? single : longer).Add(word.stressed[j], weight);
                today.Add(word.stressed[j], i < 0 ? '?' : old);
                if (word.stressed.size() == 1) todaySingle.Add(word.stressed[j], i < 0 ? '?' : old);
                gold += word.stressed[j] ? 'S' : 'w';
                mine += weight;
                stress += i < 0 ? '?' : analysis.wordWeights[static_cast<size_t>(i)];
            }
        }
        if (verbose && (gold != mine || every))
            printf("%s\n  scanned %s\n  weights %s\n  words   %s\n", text.c_str(), gold.c_str(), mine.c_str(),
                   stress.c_str());
    }
    printf("%zu lines, %ld with the syllable count right (%.1f %%)\n", lines.size(), countRight,
           100.0 * countRight / lines.size());
    printf("%ld syllables (%.1f %%) lie in words divided into another count\n", miscounted,
           100.0 * miscounted / all.syllables);
    printf("weights:\n");
    all.Print("all syllables");
    single.Print("one-syllable words");
    longer.Print("longer words");
    printf("today's stress marks:\n");
    today.Print("all syllables");
    todaySingle.Print("one-syllable words");
    return 0;
}
