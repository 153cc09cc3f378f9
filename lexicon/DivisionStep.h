// DivisionStep: which step of the syllable division decided a word or a
// token. The division reports it so that its figures can be measured per
// step (bench/wordlists/wordlist_report.cpp).
#ifndef QUORVA_DIVISIONSTEP_H
#define QUORVA_DIVISIONSTEP_H

enum class DivisionStep {
    NONE,               // nothing decided (an empty word, or a step that did not apply)
    LIST,               // the word is in the list
    WHOLE_FORM,         // a form with apostrophes is in the list whole ("o'er")
    DROPPED_G,          // "-in'" divided as its "-ing" word
    ELIDED_ER,          // "'er" after a vowel, no syllable of its own
    LETTER_NAME,        // a consonant letter sung as its name: with "'s" or "'d", or an initial ("B.")
    SIBILANT_S,         // "'s" after a hissing ending, a syllable of its own
    SYLLABIC_TAIL,      // "'ve", "'ll", "'re", "'d" sung as a syllable of its own ("could've", "who're")
    CONTRACTION_SPLIT,  // split at the apostrophes, each piece divided alone
    SUFFIX,             // a listed stem with "-ing", "-er", "-ed" or "-ly"
    PLURAL,             // a listed stem with "-s"
    COMPOUND,           // two or three listed words
    LETTER_RULE,        // the letter-pattern rule
    NUMERAL,            // a numeral, in the words it is spoken as
};

inline const char* DivisionStepName(DivisionStep step) {
    switch (step) {
        case DivisionStep::NONE:
            return "none";
        case DivisionStep::LIST:
            return "list";
        case DivisionStep::WHOLE_FORM:
            return "whole form";
        case DivisionStep::DROPPED_G:
            return "dropped g";
        case DivisionStep::ELIDED_ER:
            return "'er after a vowel";
        case DivisionStep::LETTER_NAME:
            return "letter name";
        case DivisionStep::SIBILANT_S:
            return "'s after a sibilant";
        case DivisionStep::SYLLABIC_TAIL:
            return "'ve 'll 're 'd sung";
        case DivisionStep::CONTRACTION_SPLIT:
            return "split at apostrophes";
        case DivisionStep::SUFFIX:
            return "suffix";
        case DivisionStep::PLURAL:
            return "plural";
        case DivisionStep::COMPOUND:
            return "compound";
        case DivisionStep::LETTER_RULE:
            return "letter rule";
        case DivisionStep::NUMERAL:
            return "numeral";
    }
    return "?";
}

#endif
