// AboutCredits: what the program is built with and the data it ships, each
// with its source and licence, as the About window lists them (the same
// sources packaging/copyright records).
#ifndef QUORVA_ABOUTCREDITS_H
#define QUORVA_ABOUTCREDITS_H

#include <string>
#include <vector>

class AboutCredits {
public:
    struct Credit {
        const char* mName;     // "CMU Pronouncing Dictionary"
        const char* mUse;      // what the program takes from it
        const char* mLicence;  // "BSD-2-Clause"
    };
    static const std::vector<Credit>& List();
    // The list as simple HTML for FLTK's help view: one paragraph each.
    static std::string Html();
};

#endif
