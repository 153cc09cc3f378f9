/*
 * Checks the three texts that describe how a line fits its notes: the note count, the number of
 * syllables too many or too few, and a full sentence. The LineFit values are filled in by hand, so
 * no tune or word list is needed.
 */
#include "NoteFitLabel.h"

#include <gtest/gtest.h>

namespace {

// A line fits when neither count is off; clashes do not change that. The clashes are left at their
// defaults, as only their number matters here.
LineFit Fit(int fewest, int most, int tooMany, int tooFew, int clashes = 0) {
    LineFit fit;
    fit.hasNotes = true;
    fit.fewest = fewest;
    fit.most = most;
    fit.tooMany = tooMany;
    fit.tooFew = tooFew;
    fit.fits = !tooMany && !tooFew;
    fit.clashes.resize(static_cast<size_t>(clashes));
    return fit;
}

TEST(NoteFitLabelTest, TheGutterSaysNotesAndHowFarAParodyIsOff) {
    const struct {
        LineFit fit;
        const char *notes, *misfit, *describe;
    } cases[] = {
        {Fit(9, 9, 0, 0), "♪9", "", "9 notes."},
        {Fit(14, 16, 0, 0, 1), "♪14–16", "", "14 sung syllables on 16 notes; 1 beat clash."},
        {Fit(7, 7, 2, 0), "♪7", "+2", "7 notes; the parody has 2 syllables too many."},
        {Fit(7, 8, 0, 1, 2), "♪7–8", "−1",
         "7 sung syllables on 8 notes; the parody has 1 syllable too few; 2 beat clashes."},
        {LineFit(), "", "", ""},
    };
    // Equal ends give one number and different ones a range. The range's dash and the minus sign
    // are not ASCII hyphens, and the comparison is exact. A LineFit left at its defaults gives
    // three empty texts.
    for (const auto& c : cases) {
        EXPECT_EQ(NoteFitLabel::Notes(c.fit), c.notes);
        EXPECT_EQ(NoteFitLabel::Misfit(c.fit), c.misfit);
        EXPECT_EQ(NoteFitLabel::Describe(c.fit), c.describe);
    }
}

}  // namespace
