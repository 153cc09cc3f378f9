// RhymesCommand: `quorva --rhymes WORD [--json] [--strong-language]`. Prints the rhymes of a
// word as the rhyme panel lists them with its default settings (ranked,
// near rhymes on), or as JSON: the word, then the sections in display
// order, each with its type and its entries (word, syllables, stress
// pattern, frequency rank or null, ordinary). Needs no display. Bytes of
// the word that are not UTF-8 come out in JSON as U+FFFD.
#ifndef QUORVA_RHYMESCOMMAND_H
#define QUORVA_RHYMESCOMMAND_H

#include "RhymeFinder.h"

#include <ostream>
#include <string>
#include <vector>

class RhymesCommand {
public:
    // Loads the word lists of the program's data folder (as --report does;
    // those in `dataFolder` when given) and prints; 0 done, 1 for a word
    // that is not in the dictionary or no word lists (told on `err`).
    // `strongLanguage`: crude words listed too (--strong-language).
    static int Run(const std::string& word, bool json, std::ostream& out, std::ostream& err,
                   const std::string& dataFolder = "", bool strongLanguage = false);

    // The JSON text for the sections found for `word`.
    static std::string ToJson(const std::string& word, const std::vector<RhymeFinder::Section>& sections);
};

#endif
