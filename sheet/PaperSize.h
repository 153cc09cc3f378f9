// PaperSize: the page a printed lyric sheet is laid out on, A4 or US Letter.
// The default follows the user's locale as the C library reads it for
// paper (LC_ALL, then LC_PAPER, then LANG): Letter in the countries whose
// locales print on Letter, A4 everywhere else and for "C" and "POSIX".
#ifndef QUORVA_PAPERSIZE_H
#define QUORVA_PAPERSIZE_H

#include <string>

struct PaperSize {
    const char* name;  // "A4" or "Letter", as the user is shown it
    double width;      // in points (1/72 inch)
    double height;

    static PaperSize A4();
    static PaperSize Letter();
    // "a4" or "letter" in any case; false for any other name.
    static bool FromName(const std::string& name, PaperSize& paper);
    // The paper of a locale name such as "en_US.UTF-8" or "es_MX@euro".
    static PaperSize ForLocale(const std::string& locale);
    // The paper of the user's locale, from the environment.
    static PaperSize FromEnvironment();
};

#endif
