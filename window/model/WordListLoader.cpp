/*
 * Builds both dictionaries on a worker thread, then hands their lists to the caller's. Run fills
 * the two pointers and TakeInto joins the thread before touching them, so they need no lock. The
 * hold flag is shared by all loaders.
 */
#include "WordListLoader.h"

#include "RhymeDictionary.h"
#include "SyllableDictionary.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>

namespace {

std::mutex sHoldLock;
std::condition_variable sHoldChanged;
bool sHeld = false;

void WaitWhileHeld() {
    std::unique_lock<std::mutex> lock(sHoldLock);
    sHoldChanged.wait(lock, [] { return !sHeld; });
}

// QUORVA_WORDLIST_DELAY_MS, bounded to a minute.
void DelayAsAsked() {
    const char* value = getenv("QUORVA_WORDLIST_DELAY_MS");
    if (!value || !*value) return;
    const long ms = strtol(value, nullptr, 10);
    // 90000 sleeps 60000 ms; text without a leading number parses as 0 and skips the wait.
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms < 60000 ? ms : 60000));
}

}  // namespace

// mThread is declared last, so the pointers and mReady are initialized before Run can use them.
WordListLoader::WordListLoader() : mThread(&WordListLoader::Run, this) {}

WordListLoader::~WordListLoader() {
    // Blocks while held, so Release must come first.
    if (mThread.joinable()) mThread.join();
}

void WordListLoader::Run() {
    WaitWhileHeld();
    DelayAsAsked();
    mpSyllables = std::make_unique<SyllableDictionary>();
    mpRhymes = std::make_unique<RhymeDictionary>();
    // Stored last: pairs with the acquire load in Ready.
    mReady.store(true, std::memory_order_release);
}

void WordListLoader::TakeInto(SyllableDictionary& syllables, RhymeDictionary& rhymes) {
    // A second call finds nothing to join and null pointers, and moves nothing.
    if (mThread.joinable()) mThread.join();
    if (mpSyllables) syllables.TakeListFrom(*mpSyllables);
    if (mpRhymes) rhymes.TakeListFrom(*mpRhymes);
    mpSyllables.reset();
    mpRhymes.reset();
}

void WordListLoader::Hold() {
    std::lock_guard<std::mutex> lock(sHoldLock);
    sHeld = true;
}

void WordListLoader::Release() {
    {
        std::lock_guard<std::mutex> lock(sHoldLock);
        sHeld = false;
    }
    sHoldChanged.notify_all();
}
