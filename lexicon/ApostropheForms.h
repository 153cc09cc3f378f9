// ApostropheForms: divides a word form written with apostrophes as it is
// sung. The whole form is looked up first ("o'er", "y'all", "'tis"); an
// unlisted form goes through the apostrophe rules:
//   - a dropped g ("singin'") keeps the syllables of the "-ing" word;
//   - "'er" after a vowel ("ne'er") adds no syllable;
//   - a consonant letter with "'s" ("P's") is the letter's name, with a
//     syllable more after a hissing name ("X's");
//   - "'s" after a hissing ending (s, z, x, sh, a ch not said "k", or a
//     silent e after c, g, s, z, ch, sh: "James's", "church's", "Alice's")
//     adds a syllable;
//   - "'ve", "'ll", "'re" after a consonant sound ("could've", "it'll",
//     "what're") and "'d" after t or d ("it'd", "that'd") add a syllable, as
//     the schwa before them is sung; after a vowel sound ("I've", "you'll",
//     "they'd", "there'd") they add none, nor does a "'d" past tense
//     ("walk'd").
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
    // Divides form[0 .. length - 1] (letters only) through the whole word
    // division; false when it counts no syllable.
    bool DivideStem(const char* form, int length, int* starts, int& count, int& accent);
    bool LookUp(const char* form, int* starts, int& count, int& accent);

    SyllableDictionary& mDictionary;
};

#endif
