// SchemeMark: a line's place in the rhyme scheme of its stanza.
#ifndef QUORVA_SCHEMEMARK_H
#define QUORVA_SCHEMEMARK_H

enum class RhymeType;  // RhymeFinder.h

struct SchemeMark {
    char letter = 0;       // 'A', 'B', ... within the original's stanza; 0 = none
    bool broken = false;   // parody only: rhymes with none of the parody's other lines of its letter
    int partner = -1;      // a line (index from 0) of the same letter to rhyme with; -1 = none
    bool near = false;     // joined to its partner by a near rhyme (no perfect one in the stanza)
    RhymeType nearType{};  // the near rhyme's family when `near`
};

#endif
