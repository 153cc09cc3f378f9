// Scores the rhyme-scheme letters against poems whose stanzas carry their
// rhyme scheme, annotated by hand: of the line pairs of a stanza, those that
// share a letter. Prints the precision and recall of the pairs the letters
// join, their F1, and the share of stanzas whose letters group the lines
// exactly as the annotation does. Not a test: a measure to improve.
//
// The corpus is a folder of text files (the Chicago Rhyming Poetry Corpus
// layout): "AUTHOR ..." and "TITLE ..." lines, then each stanza after a line
// "RHYME a b a b" giving its scheme ("RHYME-POEM ..." lines are passed
// over). A scheme ending in "*" repeats with new letters ("a a *" is aabbcc
// ...); such a stanza is judged unit by unit (couplet by couplet for
// "a a *"), as the annotation gives each unit new letters even where a
// sound comes back. A stanza whose line count differs from its scheme is
// left out and counted.
//
//   scheme_score [CORPUS_FOLDER_OR_FILE... [--data DATA_FOLDER] [-v]]
//
// Without a corpus, ../shared/data/rhyme-schemes-dev beside the source tree
// is read when it is there. -v lists every missed pair and false join.
#include "LineAnalyzer.h"
#include "RhymeDictionary.h"
#include "RhymeScheme.h"
#include "SyllableDictionary.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Stanza {
    std::string where;               // file and title, for -v
    std::vector<int> gold;           // each line's letter, as a number
    std::vector<int> unit;           // each line's unit: pairs across units are not judged
    std::vector<std::string> lines;  // the text
};

struct Scheme {
    std::vector<int> letters;
    bool repeats = false;
};

Scheme ReadScheme(const std::string& text) {
    Scheme scheme;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "*") scheme.repeats = true;
        else if (token.size() == 1 && token[0] >= 'a' && token[0] <= 'z') scheme.letters.push_back(token[0] - 'a');
        else scheme.letters.push_back(100 + token[0]);  // a letter out of the usual run still names a sound
    }
    return scheme;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Lays the scheme over the stanza's lines; false when they do not fit.
bool Apply(const Scheme& scheme, Stanza& stanza) {
    const size_t n = stanza.lines.size(), size = scheme.letters.size();
    if (size == 0 || (!scheme.repeats && n != size)) return false;
    for (size_t i = 0; i < n; i++) {
        const int round = static_cast<int>(i / size);
        stanza.gold.push_back(scheme.letters[i % size] + 1000 * round);
        stanza.unit.push_back(scheme.repeats ? round : 0);
    }
    return true;
}

void ReadFile(const std::string& path, std::vector<Stanza>& stanzas, int& unfit) {
    std::ifstream in(path);
    const std::string file = std::filesystem::path(path).filename().string();
    std::string line, title;
    Scheme scheme;
    Stanza current;
    bool open = false;  // a RHYME line was read and its lines are being gathered
    auto close = [&] {
        if (open && !current.lines.empty()) {
            if (Apply(scheme, current)) stanzas.push_back(current);
            else unfit++;
        }
        open = false;
        current = Stanza();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("AUTHOR ", 0) == 0 || line.rfind("TITLE ", 0) == 0) {
            close();
            if (line.rfind("TITLE ", 0) == 0) title = line.substr(6);
        } else if (line.rfind("RHYME-POEM", 0) == 0) {
            continue;
        } else if (line.rfind("RHYME ", 0) == 0) {
            close();
            scheme = ReadScheme(line.substr(6));
            current.where = file + ": " + title;
            open = true;
        } else if (IsBlank(line)) {
            if (open && !current.lines.empty()) close();
        } else if (open) {
            current.lines.push_back(line);
        }
    }
    close();
}

struct Tally {
    long goldPairs = 0, joinedPairs = 0, rightPairs = 0;
    long stanzas = 0, exact = 0, lines = 0;
    void Print(const char* name) const {
        const double precision = joinedPairs ? static_cast<double>(rightPairs) / static_cast<double>(joinedPairs) : 0;
        const double recall = goldPairs ? static_cast<double>(rightPairs) / static_cast<double>(goldPairs) : 0;
        const double f1 = precision + recall > 0 ? 2 * precision * recall / (precision + recall) : 0;
        printf("%-14s %5ld stanzas %6ld lines  precision %.3f  recall %.3f  F1 %.3f  exact %.1f%%\n", name, stanzas,
               lines, precision, recall, f1,
               stanzas ? 100.0 * static_cast<double>(exact) / static_cast<double>(stanzas) : 0);
    }
};

void Score(LineAnalyzer& analyzer, const Stanza& stanza, bool verbose, Tally& tally) {
    std::vector<LineAnalysis> original, parody;
    for (const std::string& text : stanza.lines) original.push_back(analyzer.Analyze(text));
    std::vector<SchemeMark> marks, parodyMarks;
    RhymeScheme::MarkAll(original, parody, marks, parodyMarks);
    bool exact = true;
    const size_t n = stanza.lines.size();
    for (size_t i = 0; i < n; i++)
        for (size_t j = i + 1; j < n; j++) {
            if (stanza.unit[i] != stanza.unit[j]) continue;
            const bool rhyme = stanza.gold[i] == stanza.gold[j];
            const bool joined = marks[i].letter && marks[i].letter == marks[j].letter;
            tally.goldPairs += rhyme;
            tally.joinedPairs += joined;
            tally.rightPairs += rhyme && joined;
            if (rhyme != joined) {
                exact = false;
                if (verbose)
                    printf("%s: %s / %s  (%s)\n", rhyme ? "missed" : "false join", original[i].lastWord.c_str(),
                           original[j].lastWord.c_str(), stanza.where.c_str());
            }
        }
    tally.stanzas++;
    tally.lines += static_cast<long>(n);
    tally.exact += exact;
}

std::vector<std::string> CorpusFiles(const std::vector<std::string>& given) {
    std::vector<std::string> files;
    for (const std::string& path : given) {
        if (!std::filesystem::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".txt" && name.rfind("README", 0) != 0) files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> given;
    std::string data = std::string(QUORVA_SOURCE_DIR) + "/data";
    bool verbose = false;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "-v") verbose = true;
        else if (arg == "--data" && i + 1 < argc) data = argv[++i];
        else given.push_back(arg);
    }
    if (given.empty()) {
        const std::string beside = std::string(QUORVA_SOURCE_DIR) + "/../shared/data/rhyme-schemes-dev";
        if (!std::filesystem::is_directory(beside)) {
            fprintf(stderr, "scheme_score: no corpus named and none at %s\n", beside.c_str());
            return 1;
        }
        given.push_back(beside);
    }
    SyllableDictionary syllables((data + "/websters.txt").c_str());
    RhymeDictionary rhymes((data + "/cmudict.0.7a").c_str());
    LineAnalyzer analyzer(syllables, &rhymes);
    Tally all;
    int unfit = 0;
    for (const std::string& file : CorpusFiles(given)) {
        std::vector<Stanza> stanzas;
        ReadFile(file, stanzas, unfit);
        Tally tally;
        for (const Stanza& stanza : stanzas) Score(analyzer, stanza, verbose, tally);
        tally.Print(std::filesystem::path(file).stem().c_str());
        all.goldPairs += tally.goldPairs, all.joinedPairs += tally.joinedPairs, all.rightPairs += tally.rightPairs;
        all.stanzas += tally.stanzas, all.exact += tally.exact, all.lines += tally.lines;
    }
    if (all.stanzas == 0) {
        fprintf(stderr, "scheme_score: no annotated stanzas read\n");
        return 1;
    }
    all.Print("all");
    if (unfit) printf("(%d stanzas left out: their line count differs from their scheme)\n", unfit);
    return 0;
}
