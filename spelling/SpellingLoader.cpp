/*
 * Opens a dictionary and checks its files on a worker thread, then hands the result over after a
 * join.
 */
#include "SpellingLoader.h"

#include "DictionaryDamage.h"

#include <hunspell.hxx>

SpellingLoader::SpellingLoader(const SpellChecker::Dictionary& dictionary)
    : mDictionary(dictionary), mThread([this] {
          mpHunspell = SpellChecker::Open(mDictionary);
          if (mpHunspell) mDamage = DictionaryDamage::Of(mDictionary.aff, mDictionary.dic);
          // Stored last with release, so whoever sees Ready() true also sees mpHunspell and
          // mDamage.
          mReady.store(true, std::memory_order_release);
      }) {}

SpellingLoader::~SpellingLoader() {
    if (mThread.joinable()) mThread.join();
}

bool SpellingLoader::InstallInto(SpellChecker& checker) {
    if (mThread.joinable()) mThread.join();
    return checker.Use(std::move(mpHunspell), mDictionary.language);
}
