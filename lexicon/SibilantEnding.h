// SibilantEnding: whether a written word ends in a hissing sound (s, z, sh,
// zh, ch, j), so that an "'s" after it is said as a syllable of its own
// ("James's", "church's", "Alice's", "Taj's"). Decided from the letters:
//   - s, z, x, sh and a j after a vowel hiss; a "ch" hisses unless it is
//     said "k" (after a single a, e or o: "tech", "Bach"; after "ei":
//     "Reich"; the German "-lich" and the Greek "-arch" of "monarch"), and
//     the "c" of a Slavic "-ovic" or "-evic" is said "ch" ("Milosevic");
//   - an "x" after two vowel letters ("Croix", "Bordeaux") and an "s" after
//     "oi" ("Illinois") are silent, as in French;
//   - a final e is silent after c, g, s, z, ch or sh (the consonant before
//     it hisses: "Alice", "George", "Roche"), unless the word's last
//     syllable holds no other vowel ("Jesse", "José", "Apache": the e is
//     said, and the word ends in a vowel).
#ifndef QUORVA_SIBILANTENDING_H
#define QUORVA_SIBILANTENDING_H

class SibilantEnding {
public:
    // `word` is letters only, `length` ≥ 1; `lastSyllable` is where the
    // word's division starts its last syllable (0 when unknown).
    static bool Hisses(const char* word, int length, int lastSyllable);
};

#endif
