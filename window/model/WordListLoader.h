// WordListLoader: reads the window's word lists (the syllable list with its
// elastic and common words, and the pronouncing dictionary) on a thread of
// its own, so that the window can be shown before they are in memory. The
// window asks Ready() from its own thread and then moves the lists into its
// dictionaries with TakeInto. GUI-free.
//
// A damaged list is read all the same, without its damaged lines; the
// dictionaries tell of them (Damage), and the window says so once.
//
// Trying the loading state by hand: QUORVA_WORDLIST_DELAY_MS=N makes the
// thread wait N milliseconds before reading. Tests hold it instead (Hold).
#ifndef QUORVA_WORDLISTLOADER_H
#define QUORVA_WORDLISTLOADER_H

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class RhymeDictionary;
class SyllableDictionary;

class WordListLoader {
public:
    // Starts reading the lists of the program's data folder.
    WordListLoader();
    // Waits for the thread.
    ~WordListLoader();
    WordListLoader(const WordListLoader&) = delete;
    WordListLoader& operator=(const WordListLoader&) = delete;

    // True once the lists are read.
    bool Ready() const { return mReady.load(std::memory_order_acquire); }
    // Waits until the lists are read and moves them into the given
    // dictionaries (their user entries stay).
    void TakeInto(SyllableDictionary& syllables, RhymeDictionary& rhymes);

    // Tests: loaders started while held wait before reading until Release.
    static void Hold();
    static void Release();

private:
    void Run();

    std::unique_ptr<SyllableDictionary> mpSyllables;
    std::unique_ptr<RhymeDictionary> mpRhymes;
    std::atomic<bool> mReady{false};
    std::thread mThread;
};

#endif
