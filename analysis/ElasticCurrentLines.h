// ElasticCurrentLines: the current lines of both panes, analysed for their
// elastic words and laid out against each other (SungPair), for the window's
// syllable styling and band. With the setting off it lays out nothing and
// the window styles the lines as it always did.
#ifndef QUORVA_ELASTICCURRENTLINES_H
#define QUORVA_ELASTICCURRENTLINES_H

#include "LineAnalyzer.h"
#include "SungPair.h"

#include <vector>

class SyllableDictionary;

class ElasticCurrentLines {
public:
    explicit ElasticCurrentLines(SyllableDictionary& syllables) : mAnalyzer(syllables, nullptr) {}

    void SetOn(bool on);
    bool On() const { return mOn; }

    // Both current lines (null: none) as they are now.
    void Update(const char* original, const char* parody);

    // The layout of one line, when it has `syllables` syllables as the
    // window divided it; null when off, or when neither line has an elastic
    // word (then nothing differs from the plain styling).
    const std::vector<SungPair::Syllable>* Line(bool original, int syllables) const;

private:
    LineAnalyzer mAnalyzer;
    SungPair mPair;
    bool mOn = true;
    bool mElastic = false;  // either line has an elastic syllable
};

#endif
