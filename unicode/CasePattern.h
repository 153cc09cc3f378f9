// CasePattern: the case a replacement takes from the word it replaces, as
// editors do it. A word is Capitalised (its first letter upper case, no
// other), UPPER (two letters or more, none lower case) or lower (no upper
// case letter); anything else ("McCartney", "iPod") is Mixed. A replacement
// typed without capitals follows the pattern of what it replaces ("Sparkle"
// replaced by "glimmer" gives "Glimmer"); one with a capital of its own, or
// one replacing a Mixed word, goes in as typed. Letters of every script
// follow their simple case mapping; other characters are left as they are.
#ifndef QUORVA_CASEPATTERN_H
#define QUORVA_CASEPATTERN_H

#include <string>

class CasePattern {
public:
    enum Kind { kLower, kCapitalised, kUpper, kMixed };

    static Kind Of(const std::string& word);
    // `replacement` in the case pattern of `replaced` (see above).
    static std::string Follow(const std::string& replaced, const std::string& replacement);
};

#endif
