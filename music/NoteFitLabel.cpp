/*
 * Turns a LineFit into text from its counts alone; nothing is measured again here. Each function
 * gives "" when hasNotes is false, and tooMany is tested before tooFew, so one direction is
 * reported at a time.
 */
#include "NoteFitLabel.h"

namespace {

const char* const kNote = "\xe2\x99\xaa";   // ♪
const char* const kMinus = "\xe2\x88\x92";  // −, as wide as the plus
const char* const kDash = "\xe2\x80\x93";   // –

// Adds "s" for any count but 1, so 0 gives "0 notes". It serves regular plurals only, which is why
// Describe spells out "beat clashes" itself.
std::string Plural(int count, const char* word) { return std::to_string(count) + " " + word + (count == 1 ? "" : "s"); }

}  // namespace

std::string NoteFitLabel::Notes(const LineFit& fit) {
    if (!fit.hasNotes) return "";
    std::string label = kNote + std::to_string(fit.fewest);
    if (fit.most != fit.fewest) label += kDash + std::to_string(fit.most);
    return label;
}

std::string NoteFitLabel::Misfit(const LineFit& fit) {
    if (!fit.hasNotes || fit.fits) return "";
    return fit.tooMany ? "+" + std::to_string(fit.tooMany) : kMinus + std::to_string(fit.tooFew);
}

std::string NoteFitLabel::Describe(const LineFit& fit) {
    if (!fit.hasNotes) return "";
    std::string text = fit.most == fit.fewest ? Plural(fit.most, "note")
                                              : Plural(fit.fewest, "sung syllable") + " on " + Plural(fit.most, "note");
    if (fit.tooMany) text += "; the parody has " + Plural(fit.tooMany, "syllable") + " too many";
    else if (fit.tooFew) text += "; the parody has " + Plural(fit.tooFew, "syllable") + " too few";
    const size_t clashes = fit.clashes.size();
    if (clashes) text += "; " + std::to_string(clashes) + (clashes == 1 ? " beat clash" : " beat clashes");
    return text + ".";
}
