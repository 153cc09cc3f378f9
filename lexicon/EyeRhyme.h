// EyeRhyme: the rhymes of older verse that the spelling keeps and today's
// speech lost: love / move, one / alone, care / are, is / this, blood /
// good, word / sword, lover / over; and the "wrenched" rhyme that puts a
// beat on a weak last syllable spelt like a stressed one (passion / on,
// recital / all, limits / its).
//
// A word's spelled tail is its letters from the vowel group of a syllable
// to the end, a doubled consonant written once (miss: "is", matter:
// "ater"). It is read only when the word's vowel groups match its
// pronunciation's syllables one for one (a final e after a consonant is
// silent: one has one group, as it has one syllable), so that the group of
// the stressed syllable is known. Two words eye-rhyme when the tails from
// their stressed syllables, the last or the one before, are the same; a
// word with a weak last syllable rhymes on that syllable's tail with a word
// stressed there, never with another weak one (happy / lady is no rhyme),
// unless it is a function word or the tail a common ending (-ed, -er, -en,
// -ing: lighted / bed, lower / her are no rhymes). A function word that ends
// in a vowel letter (the, to, he) has no eye rhyme: the / he, to / go.
#ifndef QUORVA_EYERHYME_H
#define QUORVA_EYERHYME_H

#include <string>

class Word;

class EyeRhyme {
public:
    struct Keys {
        std::string stressed;  // "E" + the tail from the stressed syllable; empty when none
        std::string weak;      // "W" + the tail of a weak last syllable; empty when none
        // The key under which a word stressed on `weak`'s tail finds this one.
        std::string WeakAsStressed() const { return weak.empty() ? "" : "E" + weak.substr(1); }
        std::string StressedAsWeak() const { return stressed.empty() ? "" : "W" + stressed.substr(1); }
    };

    // `spelled`: the word as written, lower case; `pronunciation`: its entry.
    static Keys Of(const std::string& spelled, const Word& pronunciation);
    // The spelled tail from the `k`-th vowel group from the end (1 = the
    // last), with the count of vowel groups; empty for a word of other
    // than the letters a-z, or with fewer groups.
    static std::string Tail(const std::string& spelled, int k, int& groups);
};

#endif
