// RhymeMatch: whether two words rhyme and how, as songwriters hear it. Any
// pronunciation of one may rhyme with any of the other (live: L IH V, L AY V).
// Perfect: the same phones from the last primary stress on, read with the
// dictionary's own slips evened out (hear HH IY R, fear F IH R; an
// unstressed AH and IH are one sound). Secondary: a word whose last stress is
// secondary, after its primary one, rhymes on that syllable too
// (prognosticate, date; daffodils, hills), and so does one whose last two
// syllables are weak, on the last (immortality, me). Near: one of the families of
// RhymeFinder (family, additive, subtractive, assonance, consonance).
// Multisyllabic: the last two or three vowels the same, stress and all, the
// consonants from the first of them on the same or of one family.
// Free of any window: the scheme letters, the rhyme lists and colours share it.
#ifndef QUORVA_RHYMEMATCH_H
#define QUORVA_RHYMEMATCH_H

#include "RhymeFinder.h"
#include "Word.h"

#include <string>
#include <vector>

class RhymeDictionary;

enum class RhymeKind {
    Perfect,        // same tail from the primary stress
    Secondary,      // same tail from the last stress, primary or secondary, of either word
    Multisyllabic,  // last two or three vowels the same, consonants by family
    Near,           // a near rhyme of RhymeFinder (see `near`)
    None,
};

class RhymeMatch {
public:
    struct Result {
        RhymeKind kind = RhymeKind::None;
        RhymeType near = RhymeType::None;  // the family of a near rhyme
        int syllables = 0;                 // matched vowels of a multisyllabic rhyme
        bool samePlace = false;            // near: both stressed vowels front ones, or neither
    };

    // How `b` rhymes with `a`, one pronunciation each: the first kind in
    // RhymeKind's order that holds.
    static Result Between(const Word& a, const Word& b);
    // The best of Between over every pair of pronunciations.
    static Result Best(const std::vector<const Word*>& a, const std::vector<const Word*>& b);
    // Both words looked up with all their pronunciations; None when either is unknown.
    static Result OfWords(RhymeDictionary& dictionary, const char* a, const char* b);

    // The sound a perfect rhyme keeps: the tail from the primary stress,
    // evened out as above, one byte a phone. Equal keys rhyme perfectly.
    static std::string PerfectKey(const Word& word);
    // The tail from the last stressed vowel when that is a secondary stress
    // after the primary one; or from the last vowel when two weak syllables
    // follow the last stress, as verse gives the last of them a beat
    // (immortality, me); empty otherwise.
    static std::string SecondaryKey(const Word& word);
    // Every key a line ending on a word with these pronunciations rhymes
    // on: each one's perfect and secondary keys, without repeats.
    static std::vector<std::string> Keys(const std::vector<const Word*>& pronunciations);
    // Keys on which near rhymes meet: the vowels of the tail ("V..."), and the
    // consonants of the tail after its stressed vowel ("C...", when it has
    // any). Two words of a near rhyme share one of them.
    static std::vector<std::string> NearKeys(const Word& word);

    // The number of final vowels (2 or 3, the most that match; 0 for fewer)
    // that rhyme vowel for vowel with the same stress, the consonants from
    // the first of them on the same or of one family.
    static int MultisyllabicMatch(const Word& a, const Word& b);

    // Articles, pronouns, prepositions and conjunctions (the, a, of, to,
    // and, in, I, you, me ...): a line ending on one joins others only by
    // perfect rhyme. `word` in lower case.
    static bool IsFunctionWord(const std::string& word);

    // "perfect", "secondary stress", "multisyllabic", or the near family's name.
    static std::string Describe(const Result& result);
};

#endif
