#include "ApostropheForms.h"

#include "AsciiLetters.h"
#include "Apostrophe.h"
#include "LetterNames.h"
#include "SibilantEnding.h"
#include "SyllableDictionary.h"

#include <cstring>
#include <strings.h>

namespace {

using AsciiLetters::Lower;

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

// A stem that ends in an r sound: an r, or an r with a silent e ("there").
bool EndsInR(const char* stem, int length) {
    char last = Lower(stem[length - 1]);
    return last == 'r' || (last == 'e' && length > 1 && Lower(stem[length - 2]) == 'r');
}

// The pronouns whose "'re" is sung in their own syllable ("you're", "we're",
// "they're"); after any other word it is a syllable ("who're", "there're").
bool IsArePronoun(const char* stem, int length) {
    for (const char* pronoun : {"we", "you", "they", "ye"})
        if (static_cast<int>(strlen(pronoun)) == length && strncasecmp(stem, pronoun, static_cast<size_t>(length)) == 0)
            return true;
    return false;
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
    return DivideStem(form, length, starts, count, accent, form[length - 2] == 'N' ? 'G' : 'g');
}

bool ApostropheForms::ElidedEr(const char* form, int length, int* starts, int& count, int& accent) {
    if (!EndsInTail(form, length, "'er") || !IsVowelLetter(form[length - 4])) return false;
    return DivideStem(form, length - 3, starts, count, accent);
}

bool ApostropheForms::LetterS(const char* form, int length, int* starts, int& count, int& accent) {
    const bool s = EndsInTail(form, length, "'s");
    if (length != 3 || !(s || EndsInTail(form, length, "'d")) || IsVowelLetter(form[0]) || mDictionary.GetWord(form) ||
        LetterNames::Syllables(form[0]) == 0)
        return false;
    count = LetterNames::Divide(form[0], starts, accent);
    if (s && LetterNames::EndsInHiss(form[0])) starts[count++] = 1;  // at the apostrophe
    return true;
}

bool ApostropheForms::SibilantS(const char* form, int length, int* starts, int& count, int& accent) {
    const int stem = length - 2;
    if (!EndsInTail(form, length, "'s") || !SibilantEnding::Hisses(form, stem, 0)) return false;
    int stemStarts[SyllableDictionary::MAX_WORD_SYLLABLES];
    int stemCount = 0, stemAccent = -1;
    if (!DivideStem(form, stem, stemStarts, stemCount, stemAccent)) return false;
    // A final e that the division gives a syllable of its own is said
    // ("Jesse"), and the "'s" joins it.
    if (!SibilantEnding::Hisses(form, stem, stemStarts[stemCount - 1])) return false;
    memcpy(starts, stemStarts, sizeof stemStarts);
    count = stemCount;
    accent = stemAccent;
    if (count < SyllableDictionary::MAX_WORD_SYLLABLES) starts[count++] = stem;  // at the apostrophe
    return true;
}

bool ApostropheForms::SyllabicTail(const char* form, int length, int* starts, int& count, int& accent) {
    int tail = 0;
    for (const char* t : {"'ve", "'ll", "'re", "'d"})
        if (EndsInTail(form, length, t)) tail = static_cast<int>(strlen(t));
    if (tail == 0) return false;
    const int stem = length - tail;
    const char kind = Lower(form[stem + 1]);  // v, l, r or d
    const char stemEnd = Lower(form[stem - 1]);
    const bool consonant = EndsInConsonantSound(form, stem);
    bool onlyAfterUnstressed = false;
    if (kind == 'v' && !consonant) return false;
    // "'d" is also a past tense with its e dropped ("walk'd", one syllable):
    // only after t or d, where "-ed" is a syllable too, do both readings add.
    if (kind == 'd' && (!consonant || (stemEnd != 't' && stemEnd != 'd'))) return false;
    // "'re" is "are", which only its own pronouns take into their syllable.
    if (kind == 'r' && IsArePronoun(form, stem)) return false;
    // An "l" cannot follow an r without a vowel ("there'll"); after a vowel
    // it joins a stressed syllable ("he'll", "today'll") but not an
    // unstressed one ("company'll").
    if (kind == 'l' && !consonant && !EndsInR(form, stem)) onlyAfterUnstressed = true;

    int stemStarts[SyllableDictionary::MAX_WORD_SYLLABLES];
    int stemCount = 0, stemAccent = -1;
    if (!DivideStem(form, stem, stemStarts, stemCount, stemAccent)) return false;
    if (onlyAfterUnstressed && (stemCount < 2 || stemAccent == stemCount - 1)) return false;
    memcpy(starts, stemStarts, sizeof stemStarts);
    count = stemCount;
    accent = stemAccent;
    if (count < SyllableDictionary::MAX_WORD_SYLLABLES) starts[count++] = stem;  // at the apostrophe
    return true;
}

bool ApostropheForms::DivideStem(const char* form, int length, int* starts, int& count, int& accent, char last) {
    char stem[SyllableDictionary::MAX_WORD_LETTERS + 1];
    if (length < 1 || length > SyllableDictionary::MAX_WORD_LETTERS) return false;
    memcpy(stem, form, static_cast<size_t>(length));
    if (last) stem[length - 1] = last;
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
