// ApostropheForms: divides a word form written with apostrophes as it is
// sung. The whole form is looked up first ("o'er", "y'all", "'tis"); an
// unlisted form goes through the apostrophe rules:
//   - a dropped g ("singin'") keeps the syllables of the "-ing" word;
//   - "'er" after a vowel ("ne'er") adds no syllable;
//   - a consonant letter with "'s" or "'d" ("P's", "F'd") is the letter's
//     name, with a syllable more after a hissing name ("X's");
//   - "'s" after a hissing ending ("James's", "church's", "Alice's"; see
//     SibilantEnding) adds a syllable;
//   - "'ve", "'ll" and "'d" after a consonant sound ("could've", "it'll")
//     add a syllable, as the schwa before them is sung, "'d" only after t
//     or d ("it'd", "that'd"; "walk'd" is a past tense); so does "'ll"
//     after an r ("there'll") or an unstressed vowel ("company'll"), and
//     "'re" after any word but the pronouns "are" belongs to ("who're",
//     "there're"; not "you're", "we're", "they're"). After a vowel sound
//     ("I've", "you'll", "they'd", "there'd") they add none.
// Anything else (the contraction tail n't, 'm, the vowel-sound cases
// above and an "'s" that adds nothing) is left to the caller, which divides
// the pieces between the apostrophes one by one.
#ifndef QUORVA_APOSTROPHEFORMS_H
#define QUORVA_APOSTROPHEFORMS_H

#include "DivisionStep.h"

class SyllableDictionary;

class ApostropheForms {
public:
    explicit ApostropheForms(SyllableDictionary& dictionary) : mDictionary(dictionary) {}

    // `form` holds letters and Apostrophe::kNormal only. Returns the step
    // that divided it (starts index into `form`), or DivisionStep::NONE and
    // leaves the outputs alone.
    DivisionStep Divide(const char* form, int* starts, int& count, int& accent);

private:
    DivisionStep ByRule(const char* form, int* starts, int& count, int& accent);
    bool DroppedG(const char* form, int length, int* starts, int& count, int& accent);
    bool ElidedEr(const char* form, int length, int* starts, int& count, int& accent);
    bool LetterS(const char* form, int length, int* starts, int& count, int& accent);
    bool SibilantS(const char* form, int length, int* starts, int& count, int& accent);
    bool SyllabicTail(const char* form, int length, int* starts, int& count, int& accent);
    // Divides form[0 .. length - 1] (letters only; its last letter made
    // `last` unless that is 0) through the whole word division; false when
    // it counts no syllable.
    bool DivideStem(const char* form, int length, int* starts, int& count, int& accent, char last = '\0');
    bool LookUp(const char* form, int* starts, int& count, int& accent);

    SyllableDictionary& mDictionary;
};

#endif
