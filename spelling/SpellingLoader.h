// SpellingLoader: reads a Hunspell dictionary on a thread of its own. The
// en_US dictionary takes tens of milliseconds to read, which the window
// need not wait for: it asks Ready() from its own thread now and then and
// hands the dictionary to its SpellChecker with InstallInto. The files are
// checked for damage on the same thread, which Hunspell would not tell.
// GUI-free.
#ifndef QUORVA_SPELLINGLOADER_H
#define QUORVA_SPELLINGLOADER_H

#include "SpellChecker.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class SpellingLoader {
public:
    // Starts reading the dictionary's files.
    explicit SpellingLoader(const SpellChecker::Dictionary& dictionary);
    // Waits for the thread.
    ~SpellingLoader();
    SpellingLoader(const SpellingLoader&) = delete;
    SpellingLoader& operator=(const SpellingLoader&) = delete;

    // True once the files are read (or found unreadable).
    bool Ready() const { return mReady.load(std::memory_order_acquire); }
    // Waits until the files are read and gives the dictionary to `checker`,
    // as SpellChecker::Load would; false when it could not be read.
    bool InstallInto(SpellChecker& checker);
    // After InstallInto: what is wrong with the dictionary's files
    // (DictionaryDamage), "" when they look whole.
    const std::string& Damage() const { return mDamage; }

private:
    SpellChecker::Dictionary mDictionary;
    std::unique_ptr<Hunspell> mpHunspell;
    std::string mDamage;
    std::atomic<bool> mReady{false};
    std::thread mThread;
};

#endif
