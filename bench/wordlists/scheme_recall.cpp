// Prints how well the rhyme-scheme letters read rhyming poems: of the line
// pairs that rhyme in a poem's own scheme (two lines of one stanza with the
// same letter), the share the letters join (recall); and the pairs of lines
// that do not rhyme in the poem but get one letter (false joins).
// The corpus is bench/scheme/poems.txt (its header gives the format).
//
//   scheme_recall [POEMS [DATA_FOLDER [-v]]]   "" for a default; -v lists every miss and false join
#include "LineAnalyzer.h"
#include "RhymeDictionary.h"
#include "RhymeScheme.h"
#include "SyllableDictionary.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Stanza {
    std::string poem;
    std::vector<char> letters;  // the poem's own
    std::vector<std::string> lines;
};

std::vector<Stanza> ReadPoems(const std::string& path) {
    std::vector<Stanza> stanzas;
    std::ifstream in(path);
    std::string line, poem;
    bool open = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#') continue;
        if (line.rfind("== ", 0) == 0) poem = line.substr(3);
        if (line.empty() || line.rfind("== ", 0) == 0) {
            open = false;
            continue;
        }
        if (line.size() < 3 || line[1] != ' ') continue;
        if (!open) stanzas.push_back({poem, {}, {}});
        open = true;
        stanzas.back().letters.push_back(line[0]);
        stanzas.back().lines.push_back(line.substr(2));
    }
    return stanzas;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string poems =
        argc > 1 && argv[1][0] ? argv[1] : std::string(QUORVA_SOURCE_DIR) + "/bench/scheme/poems.txt";
    const std::string data = argc > 2 && argv[2][0] ? argv[2] : std::string(QUORVA_SOURCE_DIR) + "/data";
    const bool verbose = argc > 3 && std::string(argv[3]) == "-v";
    SyllableDictionary syllables((data + "/websters.txt").c_str());
    RhymeDictionary rhymes((data + "/cmudict.0.7a").c_str());
    LineAnalyzer analyzer(syllables, &rhymes);
    const std::vector<Stanza> stanzas = ReadPoems(poems);
    if (stanzas.empty()) {
        fprintf(stderr, "scheme_recall: no poems in %s\n", poems.c_str());
        return 1;
    }
    long pairs = 0, found = 0, falseJoins = 0, lines = 0;
    for (const Stanza& stanza : stanzas) {
        std::vector<LineAnalysis> original, parody;
        for (const std::string& text : stanza.lines) original.push_back(analyzer.Analyze(text));
        std::vector<SchemeMark> marks, parodyMarks;
        RhymeScheme::MarkAll(original, parody, marks, parodyMarks);
        const size_t n = stanza.lines.size();
        lines += static_cast<long>(n);
        for (size_t i = 0; i < n; i++)
            for (size_t j = i + 1; j < n; j++) {
                const bool rhyme = stanza.letters[i] == stanza.letters[j];
                const bool joined = marks[i].letter && marks[i].letter == marks[j].letter;
                pairs += rhyme;
                found += rhyme && joined;
                falseJoins += !rhyme && joined;
                if (verbose && rhyme != joined)
                    printf("%s: %s / %s (%s)\n", rhyme ? "missed" : "false join", original[i].lastWord.c_str(),
                           original[j].lastWord.c_str(), stanza.poem.c_str());
            }
    }
    printf("%zu stanzas, %ld lines: rhyming pairs joined %ld of %ld (%.1f%%), false joins %ld\n", stanzas.size(), lines,
           found, pairs, pairs ? 100.0 * static_cast<double>(found) / static_cast<double>(pairs) : 0.0, falseJoins);
    return 0;
}
