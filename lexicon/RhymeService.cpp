#include "RhymeService.h"

#include "TerminalText.h"

#include <cstdio>
#include <cstdlib>

RhymeService::RhymeService(RhymeDictionary& dictionary, std::string frequencyPath)
    : mDictionary(dictionary), mFrequencyPath(std::move(frequencyPath)) {}

const RhymeFinder& RhymeService::Finder() {
    if (!mpFinder) {
        std::string error;
        if (mFrequencyPath.empty()) mFrequencyPath = WordFrequencies::DefaultPath();
        if (!mFrequencies.Load(mFrequencyPath, mDictionary, error))
            TerminalText::Tell("no word frequencies (" + error + "); rhymes keep the dictionary's order");
        else if (!error.empty())
            TerminalText::Tell("damaged word list: " + error);  // once: the service loads the list once
        mpFinder.reset(new RhymeFinder(mDictionary, &mFrequencies));
    }
    return *mpFinder;
}

const WordFrequencies& RhymeService::Frequencies() {
    Finder();
    return mFrequencies;
}

std::string RhymeService::Listing(Word& word, const std::string& header, const RhymeFinder::Options& options,
                                  const std::string& slotStress, std::vector<RhymeListing::Mark>* marks) {
    if (!options.commonWordsFirst && !options.nearRhymes) {
        List<Word*> rhymes;
        mDictionary.GetRhymes(&word, rhymes);
        char* text = mDictionary.GetFormattedRhymesListing(rhymes, header.c_str());
        std::string listing = text;
        free(text);
        return listing;
    }
    return RhymeListing::Format(header, Finder().Find(word, options), slotStress, marks);
}
