// RhymeSpelling: the spelling a line's last word rhymes by when the
// pronouncing dictionary lacks it as written. Verse spells words as they
// were said (hurl'd, o'er, opprest, heav'n) or in British ways (offence,
// rigour), and uses words a modern dictionary leaves out (clime, swains).
// In order, the first spelling the dictionary knows:
//   - "o'er" and "e'er" endings (o'er, ne'er, where'er) rhyme as "ore" and "air";
//   - "y'd" is "ied" (spy'd, supply'd); a leading "o'er" is "over"
//     (o'ercast) and a leading "t'" is "to" (t'advance: advance);
//   - each apostrophe stands for an "e" (hurl'd, heav'n, pow'r, wand'ring),
//     or for nothing ('tis);
//   - an old past tense in "st" after a vowel is "ssed" (opprest, tost);
//   - British endings in American spelling: "our" as "or", "ence" as
//     "ense", "ise" and "ize" either way;
//   - an old "ie" ending is "y" (jealousie); a doubled last consonant
//     other than s and l is written once (whirr);
//   - else the longest ending of the word, of three letters or more, that
//     is itself a word (clime: lime, swains: wains, reprove: prove), as a
//     word rhymes like the words it ends with.
#ifndef QUORVA_RHYMESPELLING_H
#define QUORVA_RHYMESPELLING_H

#include <string>
#include <vector>

class RhymeDictionary;

class RhymeSpelling {
public:
    // The respellings to try for `word` (lower case), in order, before the
    // ending rule; the word itself is not among them.
    static std::vector<std::string> Respellings(const std::string& word);
    // The first spelling of `word` the dictionary knows: the word itself,
    // a respelling, or its longest known ending; empty when none.
    static std::string Find(RhymeDictionary& dictionary, const std::string& word);
    // A word whose sound `word` also had in older verse, which rhymes on it
    // as well as on its own: were as where (were / there), been as bean
    // (been / seen); null for most words.
    static const char* OlderSound(const std::string& word);
};

#endif
