#include "ApostropheForms.h"

#include "Apostrophe.h"
#include "LetterNames.h"
#include "SyllableDictionary.h"

#include <cstring>
#include <strings.h>

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsVowelLetter(char c) {
    c = Lower(c);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The apostrophes of form[0 .. length - 1].
int CountApostrophes(const char* form, int length) {
    int n = 0;
    for (int i = 0; i < length; i++) n += form[i] == Apostrophe::kNormal;
    return n;
}

// True when form[0 .. length - 1] ends in `tail` ignoring case, the tail
// holds the form's only apostrophe and at least one letter comes before it.
bool EndsInTail(const char* form, int length, const char* tail) {
    int n = static_cast<int>(strlen(tail));
    return length > n && strncasecmp(form + length - n, tail, static_cast<size_t>(n)) == 0 &&
           CountApostrophes(form, length) == 1;
}

// True when the "ch" ending stem[0 .. length - 1] is said "k": after a
// single a, e or o (tech, Bach, Bloch, Murdoch); after a vowel pair (each,
// coach), another letter (bench, match) or i and u (rich, much) it hisses.
bool ChSaidK(const char* stem, int length) {
    if (length < 4) return false;
    char vowel = Lower(stem[length - 3]);
    return (vowel == 'a' || vowel == 'e' || vowel == 'o') && !IsVowelLetter(stem[length - 4]);
}

// A stem whose "'s" is said as a syllable of its own: after s, z, x, sh, a
// hissing ch, and after a silent e that follows c, g, s, z, ch or sh
// (Alice's, George's, Roche's; not "she's").
bool EndsInSibilant(const char* stem, int length) {
    char last = Lower(stem[length - 1]);
    char before = length > 1 ? Lower(stem[length - 2]) : '\0';
    if (last == 's' || last == 'z' || last == 'x') return true;
    if (last == 'h') return before == 's' || (before == 'c' && !ChSaidK(stem, length));
    if (last != 'e') return false;
    if (before == 'h') return length >= 4 && (Lower(stem[length - 3]) == 'c' || Lower(stem[length - 3]) == 's');
    return before == 'c' || before == 'g' || before == 's' || before == 'z';
}

// A stem that ends in a consonant sound, so that a contraction tail after it
// ("'ve", "'ll", "'d") is sung with a vowel of its own: a consonant letter
// ("could", "it", "which"), or a silent e after one ("one", "anytime"). Not
// a vowel letter, "y" ("they", "company"), "w" ("how"), "r" ("there",
// "where": the r colours the vowel before it and the tail joins it) nor an
// "h" after a vowel ("oh").
bool EndsInConsonantSound(const char* stem, int length) {
    char last = Lower(stem[length - 1]);
    char before = length > 1 ? Lower(stem[length - 2]) : '\0';
    char third = length > 2 ? Lower(stem[length - 3]) : '\0';
    if (last == 'y' || last == 'w' || last == 'r') return false;
    if (last == 'h') return before == 'c' || before == 's' || before == 't' || before == 'p';
    if (last == 'e')  // silent after a single consonant that follows a vowel
        return before != '\0' && !IsVowelLetter(before) && before != 'r' && before != 'y' && before != 'w' &&
               before != 'h' && IsVowelLetter(third);
    return !IsVowelLetter(last);
}

}  // namespace

DivisionStep ApostropheForms::Divide(const char* form, int* starts, int& count, int& accent) {
    if (LookUp(form, starts, count, accent)) return DivisionStep::WHOLE_FORM;
    // An opening quotation mark before the form ("'o'er"), when the rest
    // still holds an apostrophe; a form with none left is an ordinary word.
    int lead = 0;
    while (form[lead] == Apostrophe::kNormal) lead++;
    if (lead == 0) return ByRule(form, starts, count, accent);
    const char* core = form + lead;
    if (!strchr(core, Apostrophe::kNormal)) return DivisionStep::NONE;
    DivisionStep step = DivisionStep::WHOLE_FORM;
    if (!LookUp(core, starts, count, accent)) step = ByRule(core, starts, count, accent);
    if (step != DivisionStep::NONE)
        for (int i = 0; i < count && i < SyllableDictionary::MAX_WORD_SYLLABLES; i++) starts[i] += lead;
    return step;
}

bool ApostropheForms::LookUp(const char* form, int* starts, int& count, int& accent) {
    WordSyllable* entry = mDictionary.GetWord(form);
    if (!entry) return false;
    count = entry->GetSyllables(starts);
    accent = entry->mAccent;
    return true;
}

DivisionStep ApostropheForms::ByRule(const char* form, int* starts, int& count, int& accent) {
    int length = static_cast<int>(strlen(form));
    if (DroppedG(form, length, starts, count, accent)) return DivisionStep::DROPPED_G;
    if (ElidedEr(form, length, starts, count, accent)) return DivisionStep::ELIDED_ER;
    if (LetterS(form, length, starts, count, accent)) return DivisionStep::LETTER_NAME;
    if (SibilantS(form, length, starts, count, accent)) return DivisionStep::SIBILANT_S;
    if (SyllabicTail(form, length, starts, count, accent)) return DivisionStep::SYLLABIC_TAIL;
    return DivisionStep::NONE;
}

bool ApostropheForms::DroppedG(const char* form, int length, int* starts, int& count, int& accent) {
    if (!EndsInTail(form, length, "in'")) return false;
    // The "-ing" word has the form's letters with the apostrophe as "g", so
    // its syllable starts fit the form.
    char word[SyllableDictionary::MAX_WORD_LETTERS + 1];
    if (length > SyllableDictionary::MAX_WORD_LETTERS) return false;
    memcpy(word, form, static_cast<size_t>(length));
    word[length - 1] = form[length - 2] == 'N' ? 'G' : 'g';
    word[length] = '\0';
    int wordCount = 0, wordAccent = -1;
    int wordStarts[SyllableDictionary::MAX_WORD_SYLLABLES];
    mDictionary.GetSyllableDivisions(word, wordStarts, wordCount, wordAccent);
    if (wordCount < 1) return false;
    memcpy(starts, wordStarts, sizeof wordStarts);
    count = wordCount;
    accent = wordAccent;
    return true;
}

bool ApostropheForms::ElidedEr(const char* form, int length, int* starts, int& count, int& accent) {
    if (!EndsInTail(form, length, "'er") || !IsVowelLetter(form[length - 4])) return false;
    return DivideStem(form, length - 3, starts, count, accent);
}

bool ApostropheForms::LetterS(const char* form, int length, int* starts, int& count, int& accent) {
    if (length != 3 || !EndsInTail(form, length, "'s") || IsVowelLetter(form[0]) || mDictionary.GetWord(form) ||
        LetterNames::Syllables(form[0]) == 0)
        return false;
    count = LetterNames::Divide(form[0], starts, accent);
    if (LetterNames::EndsInHiss(form[0])) starts[count++] = 1;  // at the apostrophe
    return true;
}

bool ApostropheForms::SibilantS(const char* form, int length, int* starts, int& count, int& accent) {
    if (!EndsInTail(form, length, "'s") || !EndsInSibilant(form, length - 2)) return false;
    if (!DivideStem(form, length - 2, starts, count, accent)) return false;
    if (count < SyllableDictionary::MAX_WORD_SYLLABLES) starts[count++] = length - 2;  // at the apostrophe
    return true;
}

bool ApostropheForms::SyllabicTail(const char* form, int length, int* starts, int& count, int& accent) {
    int tail = 0;
    for (const char* t : {"'ve", "'ll", "'re", "'d"})
        if (EndsInTail(form, length, t)) tail = static_cast<int>(strlen(t));
    if (tail == 0 || !EndsInConsonantSound(form, length - tail)) return false;
    // "'d" is also a past tense with its e dropped ("walk'd", one syllable):
    // only after t or d, where "-ed" is a syllable too, do both readings add.
    const char stemEnd = Lower(form[length - tail - 1]);
    if (tail == 2 && stemEnd != 't' && stemEnd != 'd') return false;
    if (!DivideStem(form, length - tail, starts, count, accent)) return false;
    if (count < SyllableDictionary::MAX_WORD_SYLLABLES) starts[count++] = length - tail;  // at the apostrophe
    return true;
}

bool ApostropheForms::DivideStem(const char* form, int length, int* starts, int& count, int& accent) {
    char stem[SyllableDictionary::MAX_WORD_LETTERS + 1];
    if (length < 1 || length > SyllableDictionary::MAX_WORD_LETTERS) return false;
    memcpy(stem, form, static_cast<size_t>(length));
    stem[length] = '\0';
    int stemCount = 0, stemAccent = -1;
    int stemStarts[SyllableDictionary::MAX_WORD_SYLLABLES];
    mDictionary.GetSyllableDivisions(stem, stemStarts, stemCount, stemAccent);
    if (stemCount < 1) return false;
    memcpy(starts, stemStarts, sizeof stemStarts);
    count = stemCount;
    accent = stemAccent;
    return true;
}
