/*
 * Settles on A4 or Letter from a typed name or from a locale's territory code. FromEnvironment
 * picks the locale name and hands it to ForLocale, which cuts out the territory and looks it up in
 * the Letter table. What is not listed there gets A4, so these two always yield a paper; FromName
 * alone can refuse.
 */
#include "PaperSize.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Territories whose locales print on Letter in the C library's locale data.
const char* const kLetterTerritories[] = {"US", "CA", "MX", "PR", "PH", "CL", "CO", "CR",
                                          "GT", "NI", "PA", "SV", "VE", "DO", "BZ", "PE"};

// "en_US.UTF-8@euro" gives "US"; "C" gives "".
std::string Territory(const std::string& locale) {
    size_t start = locale.find('_');
    if (start == std::string::npos) return "";
    // Encoding and modifier may each be absent: in "es_MX@euro" start is 2 and end is 5, so two
    // characters, "MX", are taken.
    size_t end = locale.find_first_of(".@", start + 1);
    return locale.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

bool SameLetters(const std::string& a, const char* b) {
    if (a.size() != strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

PaperSize PaperSize::A4() { return {"A4", 595.276, 841.89}; }

PaperSize PaperSize::Letter() { return {"Letter", 612, 792}; }

// On false, `paper` keeps the value it had.
bool PaperSize::FromName(const std::string& name, PaperSize& paper) {
    if (SameLetters(name, "a4")) paper = A4();
    else if (SameLetters(name, "letter")) paper = Letter();
    else return false;
    return true;
}

PaperSize PaperSize::ForLocale(const std::string& locale) {
    const std::string territory = Territory(locale);
    for (const char* letter : kLetterTerritories)
        if (territory == letter) return Letter();
    return A4();
}

PaperSize PaperSize::FromEnvironment() {
    // The first one set and not empty wins, as for setlocale(LC_PAPER, "").
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = getenv(variable);
        if (value && *value) return ForLocale(value);
    }
    return A4();
}
