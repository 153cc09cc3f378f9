// RhymeService: the rhyme lists the program shows, for the window's panels
// and the command line alike. It keeps the rhyme finder over the pronouncing
// dictionary and reads the word frequencies on first use (start-up does not
// wait for them; a missing file is reported once and ranking keeps the
// file order). With ranking and near rhymes both off the listing is the
// dictionary's plain one, less the words never listed (slurs, and crude
// words unless asked for).
#ifndef QUORVA_RHYMESERVICE_H
#define QUORVA_RHYMESERVICE_H

#include "RhymeDictionary.h"
#include "RhymeFinder.h"
#include "RhymeListing.h"
#include "WordFrequencies.h"

#include <memory>
#include <string>
#include <vector>

class RhymeService {
public:
    // `frequencyPath` empty: WordFrequencies::DefaultPath().
    explicit RhymeService(RhymeDictionary& dictionary, std::string frequencyPath = "");

    const RhymeFinder& Finder();
    const WordFrequencies& Frequencies();

    // The text of a rhyme panel for `word` under `header`, and in `marks`
    // the words whose stress pattern is `slotStress`. Both options off: the
    // plain listing (GetFormattedRhymesListing) and no marks.
    std::string Listing(Word& word, const std::string& header, const RhymeFinder::Options& options,
                        const std::string& slotStress, std::vector<RhymeListing::Mark>* marks);

private:
    // Takes slurs, and crude words unless `strongLanguage`, out of a plain listing.
    void HideWords(List<Word*>& rhymes, bool strongLanguage);

    RhymeDictionary& mDictionary;
    std::string mFrequencyPath;
    WordFrequencies mFrequencies;
    std::unique_ptr<RhymeFinder> mpFinder;
};

#endif
