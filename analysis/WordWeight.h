// WordWeight: the weight a word gives each of its syllables before the
// line's beat is heard (LineBeat settles the line from these). A longer
// word's stresses come from the word lists and are kept; a one-syllable
// word leans one way (FunctionWords) and yields to the beat where the line
// needs it to.
#ifndef QUORVA_WORDWEIGHT_H
#define QUORVA_WORDWEIGHT_H

enum class WordWeight : char {
    kStressed = 'S',    // the stressed syllable of a longer word
    kUnstressed = 'w',  // an unstressed syllable of a longer word
    kContent = 'c',     // a one-syllable content word: strong unless the beat needs it weak
    kFunction = 'f',    // a one-syllable function word: weak unless the beat needs it strong
    kEither = 'x',      // secondary stress, or a one-syllable word that goes either way
};

#endif
