/*
 * Keeps the credits in one table and renders them, in table order, as an HTML page with a
 * paragraph for each.
 */
#include "AboutCredits.h"

const std::vector<AboutCredits::Credit>& AboutCredits::List() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The fields are pointers to string literals: nothing has to be freed, and text built
    // at run time would need storage of its own.
    static const std::vector<Credit> credits = {
        {"FLTK, the Fast Light Toolkit (www.fltk.org)", "the windows, buttons and menus",
         "LGPL-2.0 with the FLTK exceptions"},
        {"CMU Pronouncing Dictionary 0.7a, Carnegie Mellon University", "pronunciations, stress and rhymes",
         "BSD-2-Clause"},
        {"Moby Hyphenator II by Grady Ward", "syllable breaks (data/websters.txt)", "public domain"},
        {"SUBTLEXus word frequencies, Brysbaert and New (2009)", "how common each word is (data/wordfreq.txt)", "ISC"},
        {"SCOWL word lists by Kevin Atkinson", "which words are common in lower case", "SCOWL licence (MIT-like)"},
        {"Hunspell en_US dictionary and wamerican (SCOWL)", "which words a rhyme list offers (data/lyricwords.txt)",
         "SCOWL licence (MIT-like)"},
        {"WordNet 3.0, Princeton University", "words related to a theme (data/thesaurus.txt)", "WordNet 3.0 licence"},
        {"WordNet 3.0, Princeton University", "phrase rhymes (data/phrases.txt)", "WordNet 3.0 licence"},
        {"Hunspell and the system's Hunspell dictionaries", "spelling",
         "Hunspell: GPL/LGPL/MPL; each dictionary its own (en_US: SCOWL licence)"},
        {"Tango Desktop Project icons", "the tool bar's icons", "public domain"},
        {"Cairo and Pango", "the PDF lyric sheet", "LGPL-2.1 / MPL-1.1"},
        {"FluidSynth (www.fluidsynth.org)", "the tune played aloud", "LGPL-2.1+"},
        {"TimGM6mb sound font by Tim Brechbill, from MuseScore (timgm6mb-soundfont)", "the tune's instrument", "GPL-2"},
        {"FluidR3 GM sound font by Frank Wen, when installed (fluid-soundfont-gm)", "the tune's instrument, fuller",
         "MIT"},
    };
    return credits;
}

std::string AboutCredits::Html() {
    std::string html = "<html><body>";
    // The texts go in unescaped, so an entry holding "<" or "&" would be read as markup; keep them
    // plain. A paragraph reads as the name in bold, then on the next line "spelling; licence: ..."
    // from mUse and mLicence.
    for (const Credit& credit : List()) {
        html += "<p><b>";
        html += credit.mName;
        html += "</b><br>";
        html += credit.mUse;
        html += "; licence: ";
        html += credit.mLicence;
        html += "</p>";
    }
    return html + "</body></html>";
}
