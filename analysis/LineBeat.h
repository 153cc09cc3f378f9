// LineBeat: the weight of every syllable of a line, from the weights its
// words give them (WordWeight letters, one a syllable) and the line's beat.
// The beat is a row of strong syllables; the rules, each a sentence:
//   1. Between two strong syllables lie one weak one, or two at a little
//      cost; two strong side by side cost more than overriding a
//      one-syllable content word.
//   2. The beat keeps to one spacing: each change between one and two weak
//      syllables costs as much as overriding a function word twice.
//   3. A line starts on one weak syllable: starting strong costs as much as
//      a change of spacing, two weak ones less, three more; at most two
//      weak syllables come after the last strong one.
//   4. The line takes the beat that costs least: overriding a longer word's
//      stress costs most, then a one-syllable content word taken weak, then
//      a function word taken strong; an either syllable costs nothing.
//   5. A function word that ends the line goes either way (it carries the
//      line's rhyme as often as not: "for me", "thou and I").
//   6. A longer word's stressed and unstressed syllables keep their weight;
//      every other syllable takes the weight it has in the cheapest beat,
//      and where two cheapest beats disagree, keeps its own lean (an either
//      syllable stays either).
//   7. A parody line sung to an original: its either syllables first take
//      the weight the original has at the same place (the tune is the
//      template), then the beat settles the rest.
// The result is a weights string (SyllableWeight letters: S, w, x).
#ifndef QUORVA_LINEBEAT_H
#define QUORVA_LINEBEAT_H

#include <string>

class LineBeat {
public:
    // The weights of a line heard alone.
    static std::string Settle(const std::string& wordWeights);
    // The weights of a line sung where `sungWith` holds, for each of its
    // syllables, the weight of the other line's syllable sung at its place
    // ('S', 'w' or 'x'; shorter than the line or empty for none).
    static std::string Settle(const std::string& wordWeights, const std::string& sungWith);
};

#endif
