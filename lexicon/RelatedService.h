// RelatedService: the thesaurus and the related words for the window. The
// thesaurus is read on a worker thread, started when a theme first appears
// or at first need, so the window's first frame never waits for it; the
// related words are built from it on the caller's thread once it is read.
// A missing or damaged file leaves the service without words and one
// message (Error) saying why; rhymes and everything else go on without it.
#ifndef QUORVA_RELATEDSERVICE_H
#define QUORVA_RELATEDSERVICE_H

#include "RelatedWords.h"
#include "RhymeService.h"
#include "Thesaurus.h"

#include <future>
#include <memory>
#include <string>

class RelatedService {
public:
    // `path` empty: Thesaurus::DefaultPath().
    RelatedService(RhymeDictionary& dictionary, RhymeService& rhymes, std::string path = "");
    ~RelatedService();  // waits for a read under way
    RelatedService(const RelatedService&) = delete;
    RelatedService& operator=(const RelatedService&) = delete;

    // Another file to read; only before the read has started (tests).
    void SetPath(const std::string& path);
    // Starts reading on a worker thread; once.
    void StartLoading();
    // The related words, waiting for the read; null when the thesaurus
    // cannot be used, Error() then saying why in one line.
    const RelatedWords* Related();
    const std::string& Error() const { return mError; }

private:
    RhymeDictionary& mDictionary;
    RhymeService& mRhymes;
    std::string mPath;
    Thesaurus mThesaurus;
    std::future<bool> mRead;
    bool mStarted = false;
    bool mFinished = false;
    std::string mError;
    std::unique_ptr<RelatedWords> mpRelated;
};

#endif
