// Which word-list lines the loaders take, and which end the program.
// A malformed line of a word list is a broken installation: the program
// reports it and stops. The harnesses keep such lines away from the parsers
// (that stop is tested on its own) and check everything else they build.
#ifndef QUORVA_LEXICONLINES_H
#define QUORVA_LEXICONLINES_H

#include "FileManip.h"
#include "PhoneLookup.h"
#include "Word.h"
#include "WordFolding.h"
#include "WordSyllable.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace lexicon_lines {

// The pronouncing dictionary's loader takes lines that begin with a letter.
inline bool StartsWithLetter(const char* line) {
    unsigned char c = static_cast<unsigned char>(line[0]);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A phone token as the entry reads it: at most 7 characters; three of them
// are a two-letter phone and its stress digit.
inline bool ReadPhone(const char* token, int& accent) {
    std::string name = std::string(token).substr(0, 7);
    accent = 0;
    if (name.size() == 3) {
        accent = atoi(name.c_str() + 2);
        name.resize(2);
    }
    return PhoneLookup::GetId(name.c_str()) >= 0;
}

// The blank-separated tokens of a line.
inline std::vector<std::string> Tokens(const char* line) {
    std::vector<std::string> tokens;
    for (const char* p = line; *p;) {
        while (*p == ' ') p++;
        size_t n = strcspn(p, " ");
        if (n) tokens.emplace_back(p, n);
        p += n;
    }
    return tokens;
}

// True when a pronunciation line (not oversized) parses without ending the
// program: a name, known phones only, and a primary stress among them.
inline bool IsWellFormedPronunciation(const char* line) {
    std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty()) return false;
    bool stressed = false;
    for (size_t i = 1; i < tokens.size(); i++) {
        int accent = 0;
        if (!ReadPhone(tokens[i].c_str(), accent)) return false;
        if (accent == 1) stressed = true;
    }
    return stressed;
}

// True when a syllable-list line parses without ending the program.
inline bool IsWellFormedSyllableLine(const char* line) {
    int blanks = 0;
    for (const char* p = line; *p; p++) blanks += *p == ' ';
    return blanks == 2;
}

// Lookups fold accents and curly apostrophes, as the word lists spell in
// ASCII: an entry spelt with them cannot be found by its own name, and is
// not expected to be. Only a name that is its own folding is.
inline bool IsFoundByItsName(const std::string& name) { return WordFolding(name.c_str()).Text() == name; }

// The lines of a file as the loaders get them (FileManip::LoadFile with the
// line ends removed). Lines of 254 bytes or more are left out: the loader
// cuts them into pieces, and a piece on its own is no line of the file.
inline std::vector<std::string> LoaderLines(const char* path) {
    List<char*> lines;
    FileManip::LoadFile(path, lines, true);
    std::vector<std::string> out;
    for (int i = 0; i < lines.mCount; i++) {
        if (strlen(lines.mpItems[i]) < 254) out.emplace_back(lines.mpItems[i]);
        free(lines.mpItems[i]);
    }
    return out;
}

}  // namespace lexicon_lines

#endif
