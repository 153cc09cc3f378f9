/*
 * Builds the rhyme finder on the first call that needs it and turns its results, or the
 * dictionary's own rhymes, into panel text. Both routes of Listing reach Finder, the plain one
 * through HideWords and Frequencies, so the load of the word frequencies is tried before words are
 * filtered or ranked. That one finder serves the later calls.
 */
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
        // Made even when the load failed, so that the next call does not try the load and report
        // it again.
        mpFinder.reset(new RhymeFinder(mDictionary, &mFrequencies));
        mpFinder->SetPhrasePath(PhraseList::PathBeside(mFrequencyPath));
    }
    return *mpFinder;
}

const WordFrequencies& RhymeService::Frequencies() {
    Finder();
    return mFrequencies;
}

void RhymeService::HideWords(List<Word*>& rhymes, bool strongLanguage) {
    const WordFrequencies& frequencies = Frequencies();
    if (!frequencies.IsLoaded()) return;
    int kept = 0;
    for (int i = 0; i < rhymes.mCount; i++) {
        const int entry = mDictionary.BinarySearch(rhymes.mpItems[i]->mName, 0, mDictionary.mWords.mCount - 1);
        // Compacts in place: kept never passes i, so no unread item is overwritten. A word the
        // search does not find stays in.
        if (entry < 0 || !frequencies.IsHidden(entry, strongLanguage)) rhymes.mpItems[kept++] = rhymes.mpItems[i];
    }
    rhymes.mCount = kept;
}

std::string RhymeService::Listing(Word& word, const std::string& header, const RhymeFinder::Options& options,
                                  const std::string& slotStress, std::vector<RhymeListing::Mark>* marks) {
    if (!options.commonWordsFirst && !options.nearRhymes) {
        List<Word*> rhymes;
        mDictionary.GetRhymes(&word, rhymes);
        HideWords(rhymes, options.strongLanguage);
        char* text = mDictionary.GetFormattedRhymesListing(rhymes, header.c_str());
        // Copied first, because the listing is a malloc buffer that is freed here.
        std::string listing = text;
        free(text);
        return listing;
    }
    return RhymeListing::Format(header, Finder().Find(word, options), slotStress, marks);
}
