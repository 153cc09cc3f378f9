// RelatedCommand: `quorva --related WORD [--theme WORDS] [--json]` and
// `quorva --rhymes WORD --theme WORDS [--json]`. The first prints the words
// related to WORD (with a theme: those related to WORD, the ones also
// related to the theme first), one a line with syllables and stress; the
// second prints the rhymes of WORD related to the theme first, marked,
// then the rhyme listing as --rhymes prints it. JSON: the --rhymes
// document with a "theme" section first. Needs no display.
#ifndef QUORVA_RELATEDCOMMAND_H
#define QUORVA_RELATEDCOMMAND_H

#include "RelatedWords.h"
#include "ThemedRhymes.h"

#include <ostream>
#include <string>
#include <vector>

class RelatedCommand {
public:
    // Words listed by --related.
    static constexpr size_t kMaxRelated = 100;

    // 0 done; 1 when the thesaurus cannot be read or WORD (or every theme
    // word) is unknown, told in one line on `err`.
    static int RunRelated(const std::string& word, const std::string& theme, bool json, std::ostream& out,
                          std::ostream& err);
    static int RunThemedRhymes(const std::string& word, const std::string& theme, bool json, std::ostream& out,
                               std::ostream& err);

    // The related words of `word`, ranked with the theme's scores added.
    static std::vector<RelatedWords::Entry> Related(const RelatedWords& related, const std::string& word,
                                                    const std::vector<std::string>& theme, size_t limit);

    static std::string RelatedText(const std::string& word, const std::vector<RelatedWords::Entry>& entries);
    static std::string RelatedJson(const std::string& word, const std::vector<std::string>& theme,
                                   const std::vector<RelatedWords::Entry>& entries);
    static std::string ThemedText(const std::vector<ThemedRhymes::Entry>& themed);
    // The --rhymes JSON text `rhymesJson` with the themed section put first.
    static std::string ThemedJson(const std::string& rhymesJson, const std::vector<std::string>& theme,
                                  const std::vector<ThemedRhymes::Entry>& themed);
};

#endif
