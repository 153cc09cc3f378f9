#include "RelatedService.h"

RelatedService::RelatedService(RhymeDictionary& dictionary, RhymeService& rhymes, std::string path)
    : mDictionary(dictionary), mRhymes(rhymes), mPath(std::move(path)) {}

RelatedService::~RelatedService() {
    if (mRead.valid()) mRead.wait();
}

void RelatedService::SetPath(const std::string& path) {
    if (!mStarted) mPath = path;
}

void RelatedService::StartLoading() {
    if (mStarted) return;
    mStarted = true;
    if (mPath.empty()) mPath = Thesaurus::DefaultPath();  // here: the worker reads nothing but its own
    mRead = std::async(std::launch::async, [this] { return mThesaurus.Load(mPath, mError); });
}

const RelatedWords* RelatedService::Related() {
    if (!mFinished) {
        StartLoading();
        mFinished = true;
        // The frequencies rank the related words; without them the words keep their order.
        if (mRead.get()) mpRelated = std::make_unique<RelatedWords>(mThesaurus, mDictionary, &mRhymes.Frequencies());
    }
    return mpRelated.get();
}
