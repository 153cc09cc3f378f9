// ApostropheForms: divides a word form written with apostrophes as it is
// sung. The whole form is looked up first ("o'er", "y'all", "'tis"); an
// unlisted form goes through the apostrophe rules:
//   - a dropped g ("singin'") keeps the syllables of the "-ing" word;
//   - "'er" after a vowel ("ne'er") adds no syllable;
//   - "'s" after a hissing ending (s, z, x, ch, sh, or a silent e after c,
//     g, s, z: "James's", "church's", "Alice's") adds a syllable.
// Anything else (the contraction tails n't, 'll, 're, 've, 'd, 'm and an
// "'s" that adds nothing) is left to the caller, which divides the pieces
// between the apostrophes one by one.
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
    bool SibilantS(const char* form, int length, int* starts, int& count, int& accent);
    // Divides form[0 .. length - 1] (letters only) through the whole word
    // division; false when it counts no syllable.
    bool DivideStem(const char* form, int length, int* starts, int& count, int& accent);
    bool LookUp(const char* form, int* starts, int& count, int& accent);

    SyllableDictionary& mDictionary;
};

#endif
